// The modes that answer on standard output: no window, no display.
#include "cli/CommandLine.h"

#include "cli/ColorOutput.h"
#include "formats/PastedColor.h"
#include "os/StandardStreams.h"
#include "recent/RecentColorStore.h"

#include "contrast/ContrastReport.h"
#include "contrast/Inspection.h"
#include "formats/Formats.h"
#include "os/NativePath.h"
#include "os/RegularFileRead.h"
#include "recent/RecentColorLines.h"
#include "settings/UserFormatOptions.h"
#include "swatches/Shades.h"
#include "swatches/SwatchExport.h"
#include "swatches/SwatchImport.h"
#include "swatches/SwatchStore.h"
#include "version/VersionInfo.h"

#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <optional>

namespace tintora
{

namespace
{

// #3A7BD5, the colour the manual's examples use.
constexpr qint32 kExampleColor = 0xD57B3A;

// The last line gets its newline too, so more output can follow directly; an empty list gives an
// empty text.
QString Lines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// --recent: the recent colours' list, in the window's notation or the
// format given.
void PrintRecent(const CommandLine &line, const QString &settingsFile, OutputStyle style,
                 CommandOutput &output)
{
    // The texts and the colors come from two separate calls, so the loop ends with the shorter
    // list and neither index can run past its end.
    const QStringList texts = RecentColorLines(settingsFile);
    const QList<qint32> colors = RecentColorsRead(settingsFile).colors();
    for (qsizetype i = 0; i < colors.size() && i < texts.size(); ++i) {
        const qint32 color = colors[i];
        // Without --format the line is taken as RecentColorLines made it; with it, the text is
        // written anew from the color's value.
        const QString text = line.formats.isEmpty() ? texts[i] : line.formats.first().write(color);
        if (line.json) {
            QJsonObject o = ColorJson(color);
            // Counted from 1, so the first color in the list has position 1.
            o.insert(QStringLiteral("position"), int(i + 1));
            o.insert(QStringLiteral("text"), text);
            output.out += JsonLine(o);
        } else {
            // The swatch goes into plain text only; its escape codes would break the JSON lines.
            output.out += (style.swatches ? TerminalSwatch(color) : QString()) + text + QLatin1Char('\n');
        }
    }
}

// Needs two entries in `line.colors`, which ParseCommandLine sees to. The report is written in
// full even when the pair misses the required level; status 1 comes on top of it.
void PrintContrast(const CommandLine &line, CommandOutput &output)
{
    // The text's color is first and the background's second, and the two inputs handed to
    // ContrastJson keep that order. Swapping one pair and not the other would label the literals
    // wrongly.
    const ContrastSummary summary = SummarizeContrast(line.colors.at(0), line.colors.at(1));
    if (line.json) {
        QJsonObject o = ContrastJson(summary, line.inputs.value(0), line.inputs.value(1));
        // Both keys are there only with --require. "meetsRequired" comes from the same Meets call
        // as the exit status, so the two agree.
        if (line.required) {
            o.insert(QStringLiteral("required"), ContrastLevelKey(*line.required));
            o.insert(QStringLiteral("meetsRequired"), summary.Meets(*line.required));
        }
        output.out = JsonLine(o);
    } else {
        output.out = Lines(ContrastReportLines(summary));
    }
    // --require: the exit status says whether the pair meets the level.
    if (line.required && !summary.Meets(*line.required))
        output.status = 1;
}

// Replaces what `output.err` held, so it suits checks made before anything else is written. It
// returns nothing, which lets a caller leave with "return Refuse(...)". The status is the one for
// a command line that cannot be followed; a file or store that fails gives 1 instead.
void Refuse(const QString &program, const QString &why, CommandOutput &output)
{
    output.err = program + QStringLiteral(": ") + why + QLatin1Char('\n');
    output.status = kUsageErrorStatus;
}

// A list of words in lines of at most 80 characters, each indented by two.
QString Wrapped(const QString &words)
{
    // Each line starts as one space and each word brings another in front of it, which makes the
    // indent of two.
    QStringList lines{QStringLiteral(" ")};
    for (const QString &word : words.split(QLatin1Char(' '))) {
        // The 1 counts the space before the word: a line of 70 characters takes a word of 9 (80 in
        // all), while a word of 10 would make 81 and starts a new line. Words are never split, so
        // one of more than 78 characters runs past the limit.
        if (lines.last().size() + 1 + word.size() > 80)
            lines << QStringLiteral(" ");
        lines.last() += QLatin1Char(' ') + word;
    }
    return lines.join(QLatin1Char('\n'));
}

// --swatches: the sets' names, one a line; a damaged set's note on
// standard error.
void ListSwatches(const QString &program, const QString &folder, CommandOutput &output)
{
    // A set with a problem is still listed by name and leaves the status at 0. Names and notes go
    // to different streams, so a script reading the names does not meet the notes.
    for (const StoredSet &stored : SwatchStore(folder).List()) {
        output.out += stored.set.name + QLatin1Char('\n');
        if (!stored.problem.isEmpty())
            output.err += program + QStringLiteral(": ") + stored.problem + QLatin1Char('\n');
    }
}

// --export FORMAT SET
void ExportSet(const CommandLine &line, const QString &program, const QString &settingsFile,
               const QString &folder, CommandOutput &output)
{
    // Built-in formats come first, so a user format with the same name is not reached, and the
    // settings file is read only when no built-in format matches.
    const SwatchExportFormat *format = FindSwatchExportFormat(line.exportFormat);
    std::optional<UserColorFormat> user;
    if (!format) {
        // Case does not matter in the name. The loop runs to the end, so of several matching names
        // the last one is used.
        for (const UserColorFormat &candidate : UserFormatsIn(settingsFile))
            if (candidate.name.compare(line.exportFormat, Qt::CaseInsensitive) == 0)
                user = candidate;
        if (!user)
            return Refuse(program,
                          QStringLiteral("no swatch format named '%1' (formats: %2, or one of [UserFormats])")
                              .arg(line.exportFormat, SwatchExportFormatKeys()),
                          output);
    }
    // Looked up after the format, so when both names are wrong the format is the one reported.
    const StoredSet stored = SwatchStore(folder).Find(line.swatchSet);
    if (!stored.found)
        return Refuse(program,
                      QStringLiteral("no set named '%1' (tintora --swatches lists them)").arg(line.swatchSet),
                      output);
    // A problem is a note and not a refusal: the export goes on with the swatches that were read,
    // and the status stays 0.
    if (!stored.problem.isEmpty())
        output.err = program + QStringLiteral(": ") + stored.problem + QLatin1Char('\n');
    // When `format` is null `user` holds a value, since the case with neither has returned above.
    const QByteArray bytes =
        format ? ExportSwatches(*format, stored.set) : ExportSwatchesAs(*user, stored.set);
    // Binary data must not pass through QString, because bytes that are not valid UTF-8 would be
    // replaced on the way. Text formats, and the user's own, go out as `out`.
    if (format && format->binary)
        output.bytes = bytes;
    else
        output.out = QString::fromUtf8(bytes);
}

// --import FILE [--into SET]: what was taken, one line a swatch.
void ImportFile(const CommandLine &line, const QString &program, const QString &folder, CommandOutput &output)
{
    // NativePath is used for opening only; messages show the path as the user typed it. At most
    // kMaxImportBytes are asked for.
    const RegularFileContent content = ReadRegularFile(NativePath(line.file), kMaxImportBytes);
    if (content.state == FileReadState::Missing || content.state == FileReadState::Unusable) {
        output.err = program + QStringLiteral(": %1 cannot be read\n").arg(line.file);
        output.status = 1;
        return;
    }
    // A file that was cut at the limit is still imported; the flag tells ImportSwatches that the
    // end is missing.
    SwatchImport import = ImportSwatches(content.bytes, content.state == FileReadState::Cut);
    // Written before `ok` is tested, so the notes also appear when the import fails, ahead of the
    // error.
    for (const QString &note : import.notes)
        output.err +=
            program + QStringLiteral(": ") + line.file + QStringLiteral(": ") + note + QLatin1Char('\n');
    if (!import.ok) {
        output.err += program + QStringLiteral(": ") + line.file + QStringLiteral(": ") + import.error +
                      QLatin1Char('\n');
        output.status = 1;
        return;
    }
    SwatchStore store(folder);
    StoreOutcome outcome;
    QList<Swatch> taken = import.set.swatches;
    // --into adds to a set that exists. A name that is not found is no error: the other branch
    // creates a set with that name.
    if (!line.swatchSet.isEmpty() && store.Find(line.swatchSet).found) {
        const StoredSet into = store.Find(line.swatchSet);
        // Taken before the merge, to tell the old swatches from the new ones afterwards.
        const qsizetype before = into.set.swatches.size();
        // The lambda reports whether the merge added a swatch, and Change works on the set by the
        // file it was found in.
        outcome = store.Change(into.file,
                               [&](SwatchSet &set) { return MergeSwatches(set, import.set.swatches) > 0; });
        // Only the added swatches are reported: with 5 before and 8 after, mid(5) gives the last
        // 3. This relies on MergeSwatches adding at the end. qMin keeps the start within the list
        // if the returned set is shorter than before.
        taken = outcome.stored.set.swatches.mid(qMin(before, outcome.stored.set.swatches.size()));
    } else {
        // The name comes from --into first, then from the imported file itself, then from the
        // file's name without its last suffix: "brand.v2.css" becomes "brand.v2".
        if (!line.swatchSet.isEmpty())
            import.set.name = line.swatchSet;
        else if (import.set.name.isEmpty())
            import.set.name = QFileInfo(line.file).completeBaseName();
        outcome = store.Create(import.set);
        // Taken from the stored set and not from the import, so the report shows what the store
        // returned.
        taken = outcome.stored.set.swatches;
    }
    // One check serves both branches. `output.err` is added to, which keeps the notes already
    // written.
    if (!outcome.ok) {
        output.err += program + QStringLiteral(": ") + outcome.error + QLatin1Char('\n');
        output.status = 1;
        return;
    }
    // The count is that of `taken`, so for an existing set it tells how many were added and not
    // how many the set now holds.
    output.out = QStringLiteral("%1 (%2): %3 color(s) into \"%4\"\n")
                     .arg(line.file, import.kind)
                     .arg(taken.size())
                     .arg(outcome.stored.set.name);
    for (const Swatch &swatch : taken)
        output.out += QStringLiteral("%1 %2\n").arg(HexOf(swatch.color), swatch.name);
}

} // namespace

QString HelpText(const QString &program)
{
    // Read from the table, so a new color set shows up in the help without a change to the text.
    QStringList sets;
    for (const ColorSetId set : kColorSets)
        sets << ColorSetKey(set);
    // The usage lines after the first repeat the name below it.
    const QString again = QString(7, QLatin1Char(' ')) + program + QLatin1Char(' ');
    // %1 is the program's name and %2 the start of a further usage line: seven spaces, the width
    // of "Usage: ", then the name. %3 lists the color sets and %4 the export formats. The full
    // stop is added before wrapping so that it counts towards the line width. Text lines that
    // describe a mode must be kept in step with ParseCommandLine by hand.
    return QStringLiteral("Usage: %1 [COLOR]\n"
                          "%2--print FORMAT[,FORMAT...] [COLOR... | -] [--json]\n"
                          "%2--list-formats\n"
                          "%2--contrast TEXT BACKGROUND [--require LEVEL] [--json]\n"
                          "%2--nearest SET COLOR... [--json]\n"
                          "%2--pick [--format FORMAT]\n"
                          "%2--recent [--format FORMAT] [--json]\n"
                          "%2--swatches\n"
                          "%2--export FORMAT SET\n"
                          "%2--import FILE [--into SET]\n"
                          "%2--shades COLOR [--format FORMAT]\n"
                          "%2--help | --version\n"
                          "\n"
                          "Compose a color and copy its hex value for web pages or program code.\n"
                          "\n"
                          "  COLOR                    open the window with this color selected, or\n"
                          "                            select it in the running window\n"
                          "  --print FORMAT COLOR...  write each color in FORMAT, one a line; several\n"
                          "                            formats (css-hex,css-oklch) are separated by a\n"
                          "                            tab; with no COLOR, or -, the colors come from\n"
                          "                            standard input, one a line, each written at once\n"
                          "  --list-formats            list the formats, each with an example\n"
                          "  --contrast TEXT BACKGROUND\n"
                          "                            the contrast of TEXT on BACKGROUND: the WCAG\n"
                          "                            ratio and levels, APCA, the nearest passing color\n"
                          "  --nearest SET COLOR...   the color of SET nearest to each COLOR, with\n"
                          "                            its CIEDE2000 difference\n"
                          "  --pick                    pick a color from the screen, copy it and print\n"
                          "                            it; the running window picks when there is one\n"
                          "  --require LEVEL           with --contrast: exit 1 unless the pair meets\n"
                          "                            LEVEL: AA, AA-large, AAA, AAA-large or non-text\n"
                          "  --format FORMAT           with --pick: copy in FORMAT, not the window's\n"
                          "                            hex notation; with --recent: list in FORMAT\n"
                          "  --recent                  list the recent colors in the window's notation\n"
                          "  --json                    one JSON object a color, numbers unrounded\n"
                          "  --swatches                list the swatch sets\n"
                          "  --export FORMAT SET       write the swatch set SET in FORMAT\n"
                          "  --import FILE             make a swatch set of the colors of FILE (a GIMP\n"
                          "                            palette, an Adobe swatch file, CSS, code...)\n"
                          "  --into SET                with --import: add them to SET instead\n"
                          "  --shades COLOR            the eleven shades 50 to 950 of COLOR; with\n"
                          "                            --format, written in that format\n"
                          "  -h, --help                show this summary\n"
                          "  -v, --version             show the version\n"
                          "\n"
                          "A COLOR is any color literal: #3A7BD5, &HD57B3A, 3A7BD5, rgb(58 123 213),\n"
                          "tomato, oklch(0.6 0.15 260), QColor(58, 123, 213), 0xFF3A7BD5, ...; quote\n"
                          "it for the shell. %1 --list-formats names the formats; your own formats\n"
                          "are named as the settings file names them.\n"
                          "Color sets for --nearest:\n  %3.\n"
                          "Formats for --export (or the name of one of the user's formats):\n%4\n"
                          "\n"
                          "Exit status: 0 done; 1 no display, a pick cancelled or not made, a pair\n"
                          "below --require's level, or standard output not writable; 2 a command\n"
                          "line that cannot be followed, or a line of input with no color.\n")
        .arg(program, again, sets.join(QStringLiteral(", ")),
             Wrapped(SwatchExportFormatKeys() + QLatin1Char('.')));
}

QString VersionLines()
{
    // All five texts go into a single arg() call, which replaces the markers in one pass, so a
    // percent sign inside one of them is not taken for a marker.
    const VersionInfo info = AppVersionInfo();
    return QStringLiteral("%1 %2 %3\n%4\n%5\n")
        .arg(info.title, VersionText(info.major, info.minor, info.revision), WordSizeText(BuildWordSize()),
             info.copyright, info.trademark);
}

// Goes through the built-in formats twice, first for the longest name and then to write the lines.
// The user's own formats are not listed, as no settings file is passed in.
QString FormatListText()
{
    // The examples start two columns after the longest name: if that has 12 characters, each name
    // is padded to 14. Byte counts serve as widths because fromLatin1 makes one character of each
    // byte.
    qsizetype width = 0;
    for (const ColorFormat &format : ColorFormats())
        width = std::max(width, qsizetype(qstrlen(format.name)));
    QString text;
    for (const ColorFormat &format : ColorFormats())
        text += QString::fromLatin1(format.name).leftJustified(width + 2) + format.write(kExampleColor) +
                QLatin1Char('\n');
    return text;
}

// Used for colors given as arguments and for those from standard input, so both paths write the
// same form.
QString PrintedColor(const CommandLine &line, const QString &input, qint32 color, OutputStyle style)
{
    if (line.json) {
        QJsonObject o = ColorJson(color);
        o.insert(QStringLiteral("input"), input);
        QJsonObject values;
        // The format's name is the key, so a name that occurs twice in `formats` leaves one entry
        // here, while the plain text below repeats it.
        for (const OutputFormat &f : line.formats)
            values.insert(f.name, f.write(color));
        o.insert(QStringLiteral("values"), values);
        return JsonLine(o);
    }
    QStringList texts;
    for (const OutputFormat &f : line.formats)
        texts << f.write(color);
    // One swatch a line, however many formats follow. The tab stands between texts only, so a
    // single format gives a line without tabs.
    return (style.swatches ? TerminalSwatch(color) : QString()) + texts.join(QLatin1Char('\t')) +
           QLatin1Char('\n');
}

int RunPrintFromInput(const CommandLine &line, const QString &program,
                      const std::function<bool(QByteArray &, bool &)> &readLine,
                      const std::function<bool(const QString &)> &write,
                      const std::function<void(const QString &)> &warn, OutputStyle style)
{
    // Once set to 2 it stays so; later good lines do not reset it.
    int status = 0;
    QByteArray bytes;
    bool cut = false;
    for (int number = 1; readLine(bytes, cut); ++number) {
        // Trimming also removes a line ending left in the bytes, and the trimmed text is what JSON
        // shows as "input".
        const QString text = QString::fromUtf8(bytes).trimmed();
        if (text.isEmpty())
            continue;
        // A cut line is refused before it is parsed, since its beginning alone might read as a
        // color that the whole line does not name.
        if (cut) {
            warn(QStringLiteral("%1: line %2 is longer than %3 bytes")
                     .arg(program)
                     .arg(number)
                     .arg(kMaxInputLine));
            status = kUsageErrorStatus;
            continue;
        }
        // `line.userFormats` was filled by ParseCommandLine for this path, so a line may also be
        // written in one of the user's formats.
        const PastedColor color = ReadPastedColor(text, line.userFormats);
        if (!color.ok) {
            warn(QStringLiteral("%1: line %2: %3").arg(program).arg(number).arg(color.error));
            status = kUsageErrorStatus;
            continue;
        }
        // A warning only: the color is still written and the status is not changed.
        if (color.color.hadAlpha && color.color.alpha < 1)
            warn(QStringLiteral("%1: line %2: alpha %3 dropped; Tintora's colors are opaque")
                     .arg(program)
                     .arg(number)
                     .arg(QString::number(color.color.alpha, 'g', 3)));
        // A failed write ends the loop at once with 1, even if an earlier bad line had set the
        // status to 2.
        if (!write(PrintedColor(line, text, color.color.value, style)))
            return 1;
    }
    return status;
}

// Expects a line that ParseCommandLine returned without an error, because the modes rely on its
// counts of colors. Neither `line.error` nor `line.notes` is read here, so the caller has to deal
// with both. All output is gathered in the result and nothing is written to a stream.
CommandOutput RunWindowless(const CommandLine &line, const QString &program, const QString &settingsFile,
                            OutputStyle style, const QString &swatchFolder)
{
    CommandOutput output;
    switch (line.mode) {
    // With `fromInput` set `colors` is empty and this writes nothing; that case belongs to
    // RunPrintFromInput.
    case CommandLine::Mode::Print:
        for (qsizetype i = 0; i < line.colors.size(); ++i)
            output.out += PrintedColor(line, line.inputs.value(i), line.colors[i], style);
        break;
    case CommandLine::Mode::ListFormats:
        output.out = FormatListText();
        break;
    case CommandLine::Mode::Contrast:
        PrintContrast(line, output);
        break;
    case CommandLine::Mode::Nearest:
        for (qsizetype i = 0; i < line.colors.size(); ++i) {
            // The swatch below shows the color found in the set, not the one asked about.
            const NearestColor nearest = NearestInSet(line.set, line.colors[i]);
            if (line.json)
                output.out += JsonLine(NearestJson(nearest, line.set, line.inputs.value(i), line.colors[i]));
            else
                output.out += (style.swatches ? TerminalSwatch(nearest.entry.color) : QString()) +
                              NearestReportLine(nearest) + QLatin1Char('\n');
        }
        break;
    case CommandLine::Mode::Recent:
        PrintRecent(line, settingsFile, style, output);
        break;
    case CommandLine::Mode::Swatches:
        ListSwatches(program, swatchFolder, output);
        break;
    case CommandLine::Mode::Export:
        ExportSet(line, program, settingsFile, swatchFolder, output);
        break;
    case CommandLine::Mode::Import:
        ImportFile(line, program, swatchFolder, output);
        break;
    case CommandLine::Mode::Shades:
        // Takes the single color that the parser made sure of. Each line is the step and the
        // color, in hex when no format was given; `style` has no effect here.
        for (const Shade &shade : MakeShades(line.colors.at(0)))
            output.out += QStringLiteral("%1 %2\n")
                              .arg(shade.step)
                              .arg(line.format ? line.format->write(shade.color) : HexOf(shade.color));
        break;
    case CommandLine::Mode::Help:
        output.out = HelpText(program);
        break;
    case CommandLine::Mode::Version:
        output.out = VersionLines();
        break;
    // The two modes for which NeedsWindow is true. A caller should ask it first; arriving here is
    // answered as a usage error.
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Pick:
        output.err = program + QStringLiteral(": this command line needs the window\n");
        output.status = kUsageErrorStatus;
        break;
    }
    return output;
}

} // namespace tintora
