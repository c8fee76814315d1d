#include "app/Main.h"

#include "errors/Guard.h"
#include "mainwindow/frmMain.h"
#include "settings/Options.h"
#include "windowutil/FRMS.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tintora
{

namespace
{

bool g_exiting = false;

} // namespace

bool AppExiting()
{
    return g_exiting;
}

void AppExit()
{
    Guard("TINTORA", "AppExit", [] {
        g_exiting = true;
        FormUnload(1);
    });
    // Leaving the event loop lets the application object go down in order,
    // which hands the clipboard to a clipboard manager where one runs.
    QCoreApplication::exit(0);
}

frmMain *Main(const std::function<frmMain *()> &createMainWindow)
{
    frmMain *window = nullptr;
    const bool ok = Guard("TINTORA", "Main", [&] {
        // No window yet whose caption could change: the second instance ends
        // before it has one.
        if (FormPreviousInstance(nullptr, true))
            return;
        const QFileInfo exe(QCoreApplication::applicationFilePath());
        IniFilePath = ComputeIniFilePath(exe.absolutePath(), exe.completeBaseName());
        window = createMainWindow();
        window->Show();
    });
    if (!ok || !window) {
        AppExit();
        return nullptr;
    }
    return window;
}

} // namespace tintora
