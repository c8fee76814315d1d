#include "app/LonePick.h"

#include "app/AppMain.h"
#include "clipboard/ClipboardText.h"
#include "formats/OutputFormat.h"
#include "instance/AppInstance.h"
#include "instance/SecondStart.h"
#include "instance/SingleInstance.h"
#include "mainwindow/ScreenPick.h"
#include "picker/PickSession.h"
#include "recent/RecentColorStore.h"
#include "settings/INI.h"
#include "settings/Options.h"
#include "settings/PickOptions.h"
#include "windowing/CopyInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace tintora
{

namespace
{

HexNotation StoredNotation()
{
    const QString notation = OptHexNotationGet();
    if (notation == QLatin1String("HTML"))
        return HexNotation::HTML;
    if (notation == QLatin1String("VB"))
        return HexNotation::VisualBasic;
    return HexNotation::None;
}

void PrintLine(std::FILE *stream, const QString &line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int RunLonePick(const QString &program, const OutputFormat *format)
{
    const auto complain = [&program](const QString &text) {
        PrintLine(stderr, program + QStringLiteral(": ") + text);
        return 1;
    };
    // One grab at a time: a second key press while the loupe shows is
    // turned away rather than fought over.
    if (!AppInstance().claimLonePick())
        return complain(QStringLiteral("a pick is already under way"));
    IniFilePath = ProgramSettingsFile();
    PickSettings settings;
    settings.notation = StoredNotation();
    settings.sample = OptPickSampleGet();
    RecentColorStore recent(IniFilePath);
    int status = 1;
    bool saidUncopied = false;
    // Each colour at once, on a line of its own: a reading script gets it
    // while the loupe still shows for the next.
    const auto take = [&](qint32 color) {
        const QString text = format ? format->write(color) : HexEntryText(color, settings.notation);
        // A pick without a window has had no input event to copy with. A
        // copy the compositor will refuse is not offered at all: Qt's Wayland
        // clipboard would keep the offer, and its data, past the end.
        const bool refused = CopyNeedsInput(QGuiApplication::platformName(), InputSeenForCopies());
        if (!refused)
            ClipboardCopyText(text);
        PrintLine(stdout, text);
        if (refused && !saidUncopied) {
            PrintLine(stderr, program + QStringLiteral(": ") + UncopiedPickText());
            saidUncopied = true;
        }
        recent.Add(color);
        status = 0;
    };
    PickSession *session = PickSession::Start(settings);
    QObject::connect(session, &PickSession::taken, session, take);
    QObject::connect(session, &PickSession::sampleChanged, session, [](int size) { OptPickSampleSet(size); });
    QObject::connect(session, &PickSession::finished, session, [&](const PickResult &result) {
        switch (result.status) {
        case PickResult::Status::Picked:
            take(result.color);
            break;
        case PickResult::Status::Cancelled:
            // Escape after colours taken with Shift keeps them.
            if (result.kept.isEmpty())
                complain(QStringLiteral("the pick was cancelled"));
            break;
        case PickResult::Status::Failed:
            complain(PickMessageLine(result.message));
            break;
        }
        session->deleteLater();
        QCoreApplication::exit(status);
    });
    QCoreApplication::exec();
    return status;
}

} // namespace tintora
