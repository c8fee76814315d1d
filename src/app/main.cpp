#include "app/AppMain.h"
#include "app/TintoraApplication.h"
#include "mainwindow/frmMain.h"
#include "os/SingleInstance.h"
#include "os/StartupTrace.h"
#include "os/TerminationSignals.h"
#include "windowing/StartupEnvironment.h"
#include "windowing/WindowManager.h"
#include "windowing/WindowingPlatform.h"
#include "windowutil/AppIcon.h"
#include "windowutil/AppInstance.h"
#include "windowutil/FRMS.h"
#include "windowutil/Fonts.h"
#include "windowutil/MessageBox.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace
{

// Runs an action once when the window is about to close, before its unload
// handling saves the settings.
class BeforeClose : public QObject
{
  public:
    BeforeClose(QWidget *window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close && action_)
            std::exchange(action_, nullptr)();
        return false;
    }

  private:
    std::function<void()> action_;
};

// The program with its window, on the platform and display checked before:
// one instance per user and display.
int RunWindowed(int argc, char **argv, const QString &display)
{
    tintora::SetAppInstanceKey(QStringLiteral("tintora-") + display);
    tintora::TintoraApplication app(argc, argv);
    tintora::InstallFontSubstitutes();
    tintora::InstallMessageBoxPresenter();
    tintora::SetAppTitle(QStringLiteral("Tintora"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setWindowIcon(tintora::AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));

    std::unique_ptr<tintora::frmMain> owner;
    tintora::frmMain::SetExitHandler(tintora::AppExit);
    tintora::frmMain *const window = tintora::Main([&owner] {
        owner = std::make_unique<tintora::frmMain>();
        return owner.get();
    });
    if (!window)
        return 0;
    QObject::connect(&tintora::AppInstance(), &tintora::SingleInstance::activationRequested, window,
                     [window] { tintora::BringToFront(window); });
    // Whatever descriptors peers took, and the one kept in reserve, are the
    // save's; a start from here on finds no instance and runs on its own.
    new BeforeClose(window, [] { tintora::AppInstance().stopServing(); });
    // Session end and termination signals close the window as the user would.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window, [window] { window->close(); });
    tintora::OnTerminationSignal([window] { window->close(); });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    tintora::StartupMark("main");
    // Modes that answer on the command line and show no window come first,
    // each returning here before anything asks for a display: they must
    // work where there is none.

    // Qt aborts when it cannot open its display; say plainly what is missing.
    const tintora::WindowingChoice windowing =
        tintora::ChooseWindowing(tintora::WindowingRequestFrom(argc, argv));
    if (!windowing.problem.isEmpty()) {
        const QString program = argc > 0 ? QFileInfo(QFile::decodeName(argv[0])).fileName() : QString();
        std::fprintf(stderr, "%s: %s\n", qPrintable(program.isEmpty() ? QStringLiteral("tintora") : program),
                     qPrintable(windowing.problem));
        return 1;
    }
    if (!windowing.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", windowing.platform);
    tintora::ChooseStartupEnvironment();
    return RunWindowed(argc, argv, windowing.identity);
}
