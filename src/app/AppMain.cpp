#include "app/AppMain.h"

#include "errors/Guard.h"
#include "mainwindow/frmMain.h"
#include "os/ExecutablePath.h"
#include "settings/INI.h"
#include "settings/Options.h"
#include "widgets/FRMS.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tintora
{

void AppExit()
{
    Guard("TINTORA", "AppExit", [] { FormUnload(1); });
    // Leaving the event loop lets the application object go down in order,
    // which hands the clipboard to a clipboard manager where one runs.
    QCoreApplication::exit(0);
}

QString ProgramSettingsFile()
{
    const QFileInfo exe(ExecutablePath());
    return ComputeIniFilePath(exe.absolutePath(), exe.completeBaseName());
}

frmMain *Main(const std::function<frmMain *()> &createMainWindow)
{
    frmMain *window = nullptr;
    const bool ok = Guard("TINTORA", "Main", [&] {
        // No window yet whose caption could change: the second instance ends
        // before it has one.
        if (FormPreviousInstance(nullptr, true))
            return;
        IniFilePath = ProgramSettingsFile();
        // What an earlier run, killed while it saved, left beside the file.
        IniRemoveStaleTemporaries(IniFilePath);
        window = createMainWindow();
        window->LoadAndShow();
    });
    if (!ok || !window) {
        AppExit();
        return nullptr;
    }
    return window;
}

} // namespace tintora
