// The modes that answer on standard output: no window, no display.
#include "cli/CommandLine.h"

#include "contrast/ContrastReport.h"
#include "contrast/Inspection.h"
#include "formats/Formats.h"
#include "recent/RecentColorLines.h"
#include "version/VersionInfo.h"

#include <algorithm>

namespace tintora
{

namespace
{

// #3A7BD5, the colour the manual's examples use.
constexpr qint32 kExampleColor = 0xD57B3A;

QString Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// --recent: the recent colours' list.
void PrintRecent(const QString &settingsFile, CommandOutput &output)
{
    output.out = Lines(RecentColorLines(settingsFile));
}

} // namespace

QString HelpText(const QString &program)
{
    QStringList sets;
    for (const ColorSetId set : kColorSets)
        sets << ColorSetKey(set);
    // The usage lines after the first repeat the name below it.
    const QString again = QString(7, QLatin1Char(' ')) + program + QLatin1Char(' ');
    return QStringLiteral("Usage: %1 [COLOUR]\n"
                          "%2--print FORMAT COLOUR...\n"
                          "%2--list-formats\n"
                          "%2--contrast TEXT BACKGROUND\n"
                          "%2--nearest SET COLOUR...\n"
                          "%2--pick [--format FORMAT]\n"
                          "%2--recent\n"
                          "%2--help | --version\n"
                          "\n"
                          "Compose a colour and copy its hex value for web pages or program code.\n"
                          "\n"
                          "  COLOUR                    open the window with this colour selected, or\n"
                          "                            select it in the running window\n"
                          "  --print FORMAT COLOUR...  write each colour in FORMAT, one a line\n"
                          "  --list-formats            list the formats, each with an example\n"
                          "  --contrast TEXT BACKGROUND\n"
                          "                            the contrast of TEXT on BACKGROUND: the WCAG\n"
                          "                            ratio and levels, APCA, the nearest passing colour\n"
                          "  --nearest SET COLOUR...   the colour of SET nearest to each COLOUR, with\n"
                          "                            its CIEDE2000 difference\n"
                          "  --pick                    pick a colour from the screen, copy it and print\n"
                          "                            it; the running window picks when there is one\n"
                          "  --format FORMAT           with --pick: copy in FORMAT, not the window's\n"
                          "                            hex notation\n"
                          "  --recent                  list the recent colours in the window's notation\n"
                          "  -h, --help                show this summary\n"
                          "  -v, --version             show the version\n"
                          "\n"
                          "A COLOUR is any colour literal: #3A7BD5, &HD57B3A, 3A7BD5, rgb(58 123 213),\n"
                          "tomato, oklch(0.6 0.15 260), QColor(58, 123, 213), 0xFF3A7BD5, ...; quote\n"
                          "it for the shell. %1 --list-formats names the formats.\n"
                          "Colour sets for --nearest:\n  %3.\n"
                          "\n"
                          "Exit status: 0 done; 1 no display, or a pick cancelled or not made; 2 a\n"
                          "command line that cannot be followed.\n")
        .arg(program, again, sets.join(QStringLiteral(", ")));
}

QString VersionLines()
{
    const VersionInfo info = AppVersionInfo();
    return QStringLiteral("%1 %2 %3\n%4\n%5\n")
        .arg(info.title, VersionText(info.major, info.minor, info.revision), WordSizeText(BuildWordSize()),
             info.copyright, info.trademark);
}

QString FormatListText()
{
    qsizetype width = 0;
    for (const ColorFormat &format : ColorFormats())
        width = std::max(width, qsizetype(qstrlen(format.name)));
    QString text;
    for (const ColorFormat &format : ColorFormats())
        text += QString::fromLatin1(format.name).leftJustified(width + 2) + format.write(kExampleColor) +
                QLatin1Char('\n');
    return text;
}

CommandOutput RunWindowless(const CommandLine &line, const QString &program, const QString &settingsFile)
{
    CommandOutput output;
    switch (line.mode) {
    case CommandLine::Mode::Print:
        for (const qint32 color : line.colors)
            output.out += line.format->write(color) + QLatin1Char('\n');
        break;
    case CommandLine::Mode::ListFormats:
        output.out = FormatListText();
        break;
    case CommandLine::Mode::Contrast:
        output.out = Lines(ContrastReportLines(SummarizeContrast(line.colors.at(0), line.colors.at(1))));
        break;
    case CommandLine::Mode::Nearest:
        for (const qint32 color : line.colors)
            output.out += NearestReportLine(NearestInSet(line.set, color)) + QLatin1Char('\n');
        break;
    case CommandLine::Mode::Recent:
        PrintRecent(settingsFile, output);
        break;
    case CommandLine::Mode::Help:
        output.out = HelpText(program);
        break;
    case CommandLine::Mode::Version:
        output.out = VersionLines();
        break;
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Pick:
        output.err = program + QStringLiteral(": this command line needs the window\n");
        output.status = kUsageErrorStatus;
        break;
    }
    return output;
}

} // namespace tintora
