#include "app/CommandLineRequests.h"

#include "clipboard/ClipboardText.h"
#include "formats/OutputFormat.h"
#include "instance/SecondStart.h"
#include "instance/SingleInstance.h"
#include "mainwindow/CopyTexts.h"
#include "mainwindow/ScreenPick.h"
#include "mainwindow/frmMain.h"
#include "windowing/CopyInput.h"
#include "windowing/WindowManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>

#include <cstdio>
#include <optional>

namespace tintora
{

namespace
{

// The format a pick copies in; none for the hex copy text.
using CopyFormat = std::optional<OutputFormat>;

// What a pick copies, and with it what it reports.
PickOptions CopyingPick(const CopyFormat &format)
{
    PickOptions options;
    options.copy = true;
    if (format)
        options.copyText = [format](qint32 color) { return format->write(color); };
    // The command line hears why a pick failed; nobody may be there to
    // close a box.
    options.showMessage = false;
    return options;
}

// Whether the copy just made went without an input event of ours, which a
// Wayland compositor refuses.
bool CopyRefused()
{
    return CopyNeedsInput(QGuiApplication::platformName(), InputSeenForCopies());
}

QString CopiedText(const frmMain &window, const CopyFormat &format, qint32 color)
{
    // Without a format the copy is the selected colour's hex copy text,
    // which the refresh that taking the colour ran has just written, as the
    // clipboard got it (one "&" of a label's "&&H").
    return format ? format->write(color) : ClipboardExportText(window.SelectedColorHexText());
}

void PrintLine(std::FILE *stream, const QString &line)
{
    // The line is flushed at once because the program goes on running with its window, and a
    // reader on a pipe would otherwise wait for the buffer.
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A built-in format by its name, or a user format's template: the asking
// start's own, which it prints with too.
void ServePick(SingleInstance &instance, frmMain &window, const QString &formatName, const QString &tmpl)
{
    CopyFormat format;
    if (!tmpl.isEmpty()) {
        format = OutputFormat{QString(), nullptr, tmpl};
    } else if (!formatName.isEmpty()) {
        const ColorFormat *builtIn = FindColorFormat(formatName);
        if (!builtIn) {
            instance.answerPick({InstanceAnswer::Kind::Failed, 0,
                                 QStringLiteral("no format named '%1' here").arg(formatName)});
            return;
        }
        format = OutputFormat{formatName, builtIn, QString()};
    }
    // A modal dialog owns the window's colour until it closes.
    if (ScreenPickRunning() || QApplication::activeModalWidget()) {
        instance.answerPick({InstanceAnswer::Kind::Busy, 0, {}});
        return;
    }
    QPointer<SingleInstance> asker(&instance);
    const bool started =
        StartScreenPick(window, CopyingPick(format), [asker, &window, format](const PickOutcome &outcome) {
            if (!asker)
                return;
            switch (outcome.status) {
            case PickOutcome::Status::Picked:
                asker->answerPick(
                    {CopyRefused() ? InstanceAnswer::Kind::Uncopied : InstanceAnswer::Kind::Picked,
                     outcome.color, CopiedText(window, format, outcome.color)});
                return;
            case PickOutcome::Status::Cancelled:
                // Escape after colours taken with Shift keeps them: the
                // start that asked hears of the last.
                if (!outcome.kept.isEmpty()) {
                    const qint32 last = outcome.kept.last();
                    asker->answerPick(
                        {CopyRefused() ? InstanceAnswer::Kind::Uncopied : InstanceAnswer::Kind::Picked, last,
                         CopiedText(window, format, last)});
                    return;
                }
                asker->answerPick({InstanceAnswer::Kind::Cancelled, 0, {}});
                return;
            case PickOutcome::Status::Failed:
                asker->answerPick({InstanceAnswer::Kind::Failed, 0, PickMessageLine(outcome.message)});
                return;
            }
        });
    if (!started)
        instance.answerPick({InstanceAnswer::Kind::Busy, 0, {}});
}

} // namespace

void ServeInstanceRequests(SingleInstance &instance, frmMain &window)
{
    WatchInputForCopies();
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     [&window] { BringToFront(&window); });
    QObject::connect(&instance, &SingleInstance::colorRequested, &window, [&window](qint32 color) {
        BringToFront(&window);
        window.SelectColor(color);
    });
    QObject::connect(&instance, &SingleInstance::pickRequested, &window,
                     [&instance, &window](const QString &format, const QString &tmpl) {
                         ServePick(instance, window, format, tmpl);
                     });
}

void StartCommandLinePick(frmMain &window, const OutputFormat *given)
{
    WatchInputForCopies();
    const CopyFormat format = given ? CopyFormat(*given) : std::nullopt;
    PickOptions options = CopyingPick(format);
    options.taken = [&window, format](qint32 color) { PrintLine(stdout, CopiedText(window, format, color)); };
    StartScreenPick(window, options, [&window, format](const PickOutcome &outcome) {
        if (outcome.status != PickOutcome::Status::Picked)
            return;
        PrintLine(stdout, CopiedText(window, format, outcome.color));
        if (CopyRefused())
            PrintLine(stderr, QStringLiteral("tintora: ") + UncopiedPickText());
    });
}

} // namespace tintora
