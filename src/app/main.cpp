#include "app/AppMain.h"
#include "app/CommandLineRequests.h"
#include "app/LonePick.h"
#include "app/TintoraApplication.h"
#include "cli/CommandLine.h"
#include "instance/AppInstance.h"
#include "instance/SecondStart.h"
#include "instance/SingleInstance.h"
#include "mainwindow/frmMain.h"
#include "os/StandardStreams.h"
#include "os/StartupTrace.h"
#include "os/TerminationSignals.h"
#include "settings/Options.h"
#include "settings/UserFormatOptions.h"
#include "swatches/SwatchStore.h"
#include "widgets/AppIcon.h"
#include "widgets/DeferredStyleIcons.h"
#include "widgets/FRMS.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBox.h"
#include "widgets/SteadyStyle.h"
#include "windowing/FontConfigurationAhead.h"
#include "windowing/ScaleFactor.h"
#include "windowing/StartupEnvironment.h"
#include "windowing/WindowManager.h"
#include "windowing/WindowingPlatform.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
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

void Print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// The program with its window, on the platform and display checked before:
// one instance per user and display. The application object gets the
// program's name alone: the command line is ours, read before, and Qt's own
// options are not taken from it.
int RunWindowed(char *programPath, const QString &program, const tintora::CommandLine &line,
                std::optional<tintora::FontConfigurationAhead> &fonts)
{
    int appArgc = 1;
    char fallback[] = "tintora";
    char *appArgv[] = {programPath ? programPath : fallback, nullptr};
    // A reader of our output that has gone must not take the window, and
    // the settings it saves at the end, with it.
    tintora::IgnoreBrokenPipes();
    tintora::TintoraApplication app(appArgc, appArgv);
    // Qt's font database goes down with the application object and releases
    // the configuration it finds then: the reader is done before, whichever
    // way the start ends, or what it read later would be left behind.
    const auto fontsRead = qScopeGuard([&fonts] { fonts.reset(); });
    tintora::SteadyStyle::Install();
    // Around the steady style, so that both are in the drawing.
    tintora::InstallDeferredStyleIcons();
    tintora::InstallFontSubstitutes();
    tintora::InstallMessageBoxPresenter();
    tintora::SetAppTitle(QStringLiteral("Tintora"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setWindowIcon(tintora::AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintora.Tintora"));

    // What to ask of an instance already running: the colour or the pick of
    // this command line, or just to come to the front.
    tintora::SetAppInstanceRequest(tintora::InstanceRequestFor(line));
    // A pick for the command line with no window to serve it is made on
    // its own and ends; the window is not opened for it.
    if (line.mode == tintora::CommandLine::Mode::Pick && !tintora::AppInstance().primaryRuns())
        return tintora::RunLonePick(program, line.formats.isEmpty() ? nullptr : &line.formats.first());
    std::unique_ptr<tintora::frmMain> owner;
    tintora::frmMain::SetExitHandler(tintora::AppExit);
    tintora::frmMain *const window = tintora::Main([&owner] {
        owner = std::make_unique<tintora::frmMain>();
        return owner.get();
    });
    if (!window) {
        const tintora::CommandOutput output =
            tintora::SecondStartOutput(program, tintora::AppInstanceExchanged());
        Print(stdout, output.out);
        Print(stderr, output.err);
        return output.status;
    }
    tintora::ServeInstanceRequests(tintora::AppInstance(), *window);
    if (line.color)
        window->SelectColor(*line.color);
    if (line.mode == tintora::CommandLine::Mode::Pick) {
        // Once the window has appeared, so that the still image shows it.
        const std::optional<tintora::OutputFormat> format =
            line.formats.isEmpty() ? std::nullopt : std::optional(line.formats.first());
        QTimer::singleShot(0, window, [window, format] {
            tintora::StartCommandLinePick(*window, format ? &*format : nullptr);
        });
    }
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
    // Before anything opens a file or a connection that could take their
    // numbers.
    tintora::ReopenClosedStandardStreams();
    tintora::StartupMark("main");
    QString program = argc > 0 && argv[0] ? QFileInfo(QFile::decodeName(argv[0])).fileName() : QString();
    if (program.isEmpty())
        program = QStringLiteral("tintora");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tintora::CommandLine line = tintora::ParseCommandLine(arguments, [] {
        tintora::IniFilePath = tintora::ProgramSettingsFile();
        return tintora::OptUserFormatsGet();
    });
    if (!line.error.isEmpty()) {
        Print(stderr, program + QStringLiteral(": ") + line.error + QLatin1Char('\n'));
        return tintora::kUsageErrorStatus;
    }
    for (const QString &note : line.notes)
        Print(stderr, program + QStringLiteral(": ") + note + QLatin1Char('\n'));

    // Modes that answer on the command line and show no window come first,
    // each returning here before anything asks for a display: they must
    // work where there is none.
    if (!tintora::NeedsWindow(line.mode)) {
        // A closed pipe is a write error to report, not a signal to die of.
        tintora::IgnoreBrokenPipes();
        tintora::OutputStyle style;
        style.swatches = tintora::StandardOutputIsTerminal() && qEnvironmentVariableIsEmpty("NO_COLOR");
        QString writeError;
        auto write = [&writeError](const QString &text) {
            return tintora::WriteStandardOutput(text.toUtf8(), writeError);
        };
        auto writeFailed = [&] {
            Print(stderr, program + QStringLiteral(": cannot write to standard output: ") + writeError +
                              QLatin1Char('\n'));
            return 1;
        };
        if (line.mode == tintora::CommandLine::Mode::Print && line.fromInput) {
            const int status = tintora::RunPrintFromInput(
                line, program, tintora::ReadStandardInputLine, write,
                [](const QString &warning) { Print(stderr, warning + QLatin1Char('\n')); }, style);
            return writeError.isEmpty() ? status : writeFailed();
        }
        using Mode = tintora::CommandLine::Mode;
        const bool settings = line.mode == Mode::Recent || line.mode == Mode::Export;
        const bool swatches =
            line.mode == Mode::Swatches || line.mode == Mode::Export || line.mode == Mode::Import;
        const tintora::CommandOutput output =
            tintora::RunWindowless(line, program, settings ? tintora::ProgramSettingsFile() : QString(),
                                   style, swatches ? tintora::SwatchStore::DefaultFolder() : QString());
        if (!write(output.out) || !tintora::WriteStandardOutput(output.bytes, writeError))
            return writeFailed();
        Print(stderr, output.err);
        return output.status;
    }

    // Qt aborts when it cannot open its display; say plainly what is missing.
    // The platform comes from QT_QPA_PLATFORM and the display from DISPLAY:
    // the command line names neither.
    const tintora::WindowingChoice windowing =
        tintora::ChooseWindowing(tintora::WindowingRequestFrom(argc > 0 ? 1 : 0, argv));
    if (!windowing.problem.isEmpty()) {
        Print(stderr, program + QStringLiteral(": ") + windowing.problem + QLatin1Char('\n'));
        return 1;
    }
    if (!windowing.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", windowing.platform);
    tintora::SetAppInstanceKey(QStringLiteral("tintora-") + windowing.identity);
    // A pick asked of the running window is handed over before this start
    // connects to the display or makes an application object: the window's
    // loupe shows that much sooner after the key is pressed.
    if (line.mode == tintora::CommandLine::Mode::Pick && tintora::AppInstanceRunsAlready()) {
        tintora::IgnoreBrokenPipes();
        tintora::SetAppInstanceRequest(tintora::InstanceRequestFor(line));
        tintora::AskRunningInstance(program);
        // No application object will take the guard down.
        tintora::DropAppInstance();
        const tintora::CommandOutput output =
            tintora::SecondStartOutput(program, tintora::AppInstanceExchanged());
        Print(stdout, output.out);
        Print(stderr, output.err);
        return output.status;
    }
    // The environment is settled before the font reader starts: it reads the
    // environment on its own thread, and a change under it crashes it.
    tintora::KeepScaleFactorsDrawable();
    tintora::ChooseStartupEnvironment();
    tintora::KeepPluginsToQtsOwnFolder();
    // The window's fonts' configuration is read while the application object
    // connects to the display. Only once the display is there: Qt, which
    // takes the configuration over, is what releases it at the end. A start
    // that finds an instance running will hand it its request and end, and
    // shows no text: it reads nothing ahead.
    std::optional<tintora::FontConfigurationAhead> fonts;
    if (!tintora::AppInstanceRunsAlready())
        fonts.emplace();
    return RunWindowed(argc > 0 ? argv[0] : nullptr, program, line, fonts);
}
