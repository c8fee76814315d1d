#include "app/Main.h"
#include "app/TintoraApplication.h"
#include "mainwindow/frmMain.h"
#include "windowutil/AppIcon.h"
#include "windowutil/Fonts.h"
#include "windowutil/MessageBox.h"
#include "os/SingleInstance.h"
#include "os/TerminationSignals.h"
#include "windowing/ScaleFactor.h"
#include "windowing/WindowManager.h"
#include "windowutil/AppInstance.h"
#include "windowutil/FRMS.h"
#include "windowutil/SteadyStyle.h"

#include <QtGlobal>

int main(int argc, char **argv)
{
    // Wayland lets no client place its own window or keep it on top.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    tintora::KeepScaleFactorsDrawable();

    tintora::TintoraApplication app(argc, argv);
    tintora::SteadyStyle::Install();
    tintora::InstallFontSubstitutes();
    tintora::InstallMessageBoxPresenter();
    tintora::SetAppTitle(QStringLiteral("Tintora"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setWindowIcon(tintora::AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));

    tintora::frmMain window;
    tintora::frmMain::SetExitHandler(tintora::AppExit);
    if (!tintora::Main(window))
        return 0;
    QObject::connect(&tintora::AppInstance(), &tintora::SingleInstance::activationRequested, &window,
                     [&window] { tintora::BringToFront(&window); });
    // Session end and termination signals close the window as the user would.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] { window.close(); });
    tintora::OnTerminationSignal([&window] { window.close(); });
    return app.exec();
}
