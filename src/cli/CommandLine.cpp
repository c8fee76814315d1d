/*
 * Turns the argument list into one CommandLine value without opening a window or writing anything.
 * Qt's parser splits the options; the code then settles the mode, checks the options that modify
 * it against that mode, and last reads the positional arguments, whose meaning depends on the
 * mode. Problems are returned in `error`, and parsing stops at the first one found, so the other
 * fields may be half filled when `error` is set. The user's own formats come through a callback
 * that is called only when a built-in name does not settle the matter or when colors will come
 * from standard input.
 */
#include "cli/CommandLine.h"

#include "formats/Formats.h"
#include "formats/LiteralParser.h"
#include "swatches/SwatchExport.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace tintora
{

namespace
{

// The options that choose a mode, in the order --help lists them.
struct ModeOption {
    // Without dashes: the same text registers the option with Qt and, through Dashed, names it in
    // messages.
    const char *name;
    CommandLine::Mode mode;
    const char *valueName; // nullptr: a switch
};
// The order also decides how a conflict is worded: "--pick --print css-hex" is reported as
// "--print and --pick". Window has no row, since it is the mode when no row matches.
constexpr std::array kModeOptions{
    ModeOption{"print", CommandLine::Mode::Print, "format"},
    ModeOption{"list-formats", CommandLine::Mode::ListFormats, nullptr},
    ModeOption{"contrast", CommandLine::Mode::Contrast, nullptr},
    ModeOption{"nearest", CommandLine::Mode::Nearest, "set"},
    ModeOption{"pick", CommandLine::Mode::Pick, nullptr},
    ModeOption{"recent", CommandLine::Mode::Recent, nullptr},
    ModeOption{"swatches", CommandLine::Mode::Swatches, nullptr},
    ModeOption{"export", CommandLine::Mode::Export, "format"},
    ModeOption{"import", CommandLine::Mode::Import, "file"},
    ModeOption{"shades", CommandLine::Mode::Shades, nullptr},
    ModeOption{"help", CommandLine::Mode::Help, nullptr},
    ModeOption{"version", CommandLine::Mode::Version, nullptr},
};
// Options that modify a mode and choose none. They are registered apart from the table, and
// ParseCommandLine checks each against the mode already chosen.
constexpr char kFormat[] = "format";
constexpr char kJson[] = "json";
constexpr char kRequire[] = "require";
constexpr char kInto[] = "into";

QString Dashed(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

// Built from kColorSets, so the messages that list the sets follow that table.
QString SetNames()
{
    QStringList names;
    for (const ColorSetId set : kColorSets)
        names << ColorSetKey(set);
    return names.join(QStringLiteral(", "));
}

// An option argument's name: "style" for "-style" and "--style=x"; empty
// for an argument that is no option.
QString OptionName(const QString &argument)
{
    // A lone "-" is no option: it must stay a positional argument, because --print takes it as
    // standard input.
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return QString();
    // "--" alone leaves nothing after the dashes, so it too gives an empty name.
    QString bare = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype equals = bare.indexOf(QLatin1Char('='));
    return equals >= 0 ? bare.left(equals) : bare;
}

// The option arguments before "--".
QStringList OptionArguments(const QStringList &arguments)
{
    // Stops at "--" because Qt takes what follows as positional, even when it starts with a dash.
    QStringList options;
    for (const QString &argument : arguments) {
        if (argument == QStringLiteral("--"))
            break;
        if (!OptionName(argument).isEmpty())
            options << argument;
    }
    return options;
}

// Must name the same options that ParseCommandLine registers with a value name. One left out here
// would, when its value is missing at the end, get Qt's general text in place of the one from
// MissingValue.
bool IsValueOption(const QString &name)
{
    return name == QStringLiteral("print") || name == QStringLiteral("nearest") ||
           name == QStringLiteral("export") || name == QStringLiteral("import") ||
           name == QLatin1String(kFormat) || name == QLatin1String(kRequire) || name == QLatin1String(kInto);
}

// The option `name` as it was written: "-style" for "style".
QString AsWritten(const QStringList &arguments, const QString &name)
{
    // Qt reports unknown names without their dashes, so the first argument with that name is
    // looked up to quote the user's own spelling. "--style=x" is quoted as "--style"; the value is
    // left out.
    for (const QString &argument : OptionArguments(arguments)) {
        if (OptionName(argument) != name)
            continue;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        return equals < 0 ? argument : argument.left(equals);
    }
    return QStringLiteral("-") + name;
}

// What a value option says when its value is missing.
QString MissingValue(const QString &option)
{
    // Each test handles one name that IsValueOption accepts; --format is the one left for the last
    // return. A new value option needs its own test here, or it would get the text for --format.
    if (option == QStringLiteral("print"))
        return QStringLiteral("--print needs a format and a color: --print FORMAT COLOR... "
                              "(tintora --list-formats lists the formats)");
    if (option == QStringLiteral("nearest"))
        return QStringLiteral("--nearest needs a color set and a color: --nearest SET COLOR... (sets: %1)")
            .arg(SetNames());
    if (option == QLatin1String(kRequire))
        return QStringLiteral("--require needs a level: AA, AA-large, AAA, AAA-large or non-text");
    if (option == QStringLiteral("export"))
        return QStringLiteral("--export needs a format and a set: --export FORMAT SET (formats: %1)")
            .arg(SwatchExportFormatKeys());
    if (option == QStringLiteral("import"))
        return QStringLiteral("--import needs a file: --import FILE [--into SET]");
    if (option == QLatin1String(kInto))
        return QStringLiteral("--into needs the name of a set");
    return QStringLiteral("--format needs a format name (tintora --list-formats lists them)");
}

// The formats named, built-in or the user's own (read only when needed).
std::optional<QList<OutputFormat>> ReadOutputFormats(const QString &names,
                                                     const UserFormatSource &userFormats, CommandLine &line)
{
    // The first lookup is given no user formats, so a list of built-in names never calls
    // `userFormats`. If one name in the list fails, the whole list is looked up again with the
    // user's formats added, and `unknown` then holds the name for the message.
    QString unknown;
    std::optional<QList<OutputFormat>> formats = FindOutputFormats(names, {}, unknown);
    if (!formats && userFormats)
        formats = FindOutputFormats(names, userFormats(), unknown);
    if (!formats)
        line.error = QStringLiteral("no format named '%1' (tintora --list-formats lists them)").arg(unknown);
    return formats;
}

// The colour of one literal, or the parser's reason in `error`.
std::optional<qint32> ReadColor(const QString &text, CommandLine &line)
{
    // An alpha below 1 leaves a note and the color is still returned; an alpha of exactly 1 loses
    // nothing and gives no note. The note shows three significant digits, so 0.12345 appears as
    // 0.123.
    const ParseResult result = ParseColorLiteral(text);
    if (!result.ok) {
        line.error = ParseErrorMessage(text, result);
        return std::nullopt;
    }
    if (result.color.hadAlpha && result.color.alpha < 1)
        line.notes << QStringLiteral("%1: alpha %2 dropped; Tintora's colors are opaque")
                          .arg(text.trimmed(), QString::number(result.color.alpha, 'g', 3));
    return result.color.value;
}

// Looks among the built-in formats only. On null the error is already set, though the --shades
// branch may replace it with a more exact one.
const ColorFormat *ReadFormat(const QString &name, CommandLine &line)
{
    const ColorFormat *format = FindColorFormat(name);
    if (!format)
        line.error = QStringLiteral("no format named '%1' (tintora --list-formats lists them)").arg(name);
    return format;
}

// The colours of the literals, in order; false with the error set at the
// first the parser refuses.
bool ReadColors(const QStringList &texts, CommandLine &line)
{
    // Colors read before the bad literal stay in `line.colors`. Callers may ignore the result, as
    // they return `line` straight away and a failure shows in `line.error`.
    for (const QString &text : texts) {
        const std::optional<qint32> color = ReadColor(text, line);
        if (!color)
            return false;
        line.colors << *color;
    }
    return true;
}

} // namespace

// The steps depend on their order: help and version are answered before conflicts are looked for,
// the mode is fixed before its modifiers are checked, and the color count is checked last.
// `userFormats` may be empty, so it is tested before each call.
CommandLine ParseCommandLine(const QStringList &arguments, const UserFormatSource &userFormats)
{
    CommandLine line;
    QCommandLineParser parser;
    // "-style" is one unknown option, not the letters s, t, y, l, e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A row with a value name becomes an option that takes a value, one without becomes a switch.
    // The short names "h" and "v" are added to the long ones, so both spellings set the same
    // option.
    for (const ModeOption &option : kModeOptions) {
        QStringList names{QString::fromLatin1(option.name)};
        if (option.mode == CommandLine::Mode::Help)
            names.prepend(QStringLiteral("h"));
        if (option.mode == CommandLine::Mode::Version)
            names.prepend(QStringLiteral("v"));
        parser.addOption(option.valueName
                             ? QCommandLineOption(names, QString(), QLatin1String(option.valueName))
                             : QCommandLineOption(names));
    }
    parser.addOption(
        QCommandLineOption(QStringList{QLatin1String(kFormat)}, QString(), QLatin1String(kFormat)));
    parser.addOption(QCommandLineOption(QStringList{QLatin1String(kJson)}));
    parser.addOption(
        QCommandLineOption(QStringList{QLatin1String(kRequire)}, QString(), QStringLiteral("level")));
    parser.addOption(QCommandLineOption(QStringList{QLatin1String(kInto)}, QString(), QStringLiteral("set")));

    // Qt ignores the first element as the program's name, which `arguments` lacks; without a
    // filler the first real argument would be lost. parse() only reports a failure, where
    // process() would print it and end the program.
    if (!parser.parse(QStringList{QStringLiteral("tintora")} + arguments)) {
        // Unknown options come first: when one is present, the checks for values below are not
        // reached.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            line.error = QStringLiteral("unknown option %1 (tintora --help lists the options)")
                             .arg(AsWritten(arguments, unknown.first()));
            return line;
        }
        // The other complaints: a value missing at the end, or given to a
        // switch.
        const QStringList options = OptionArguments(arguments);
        // Qt takes the next argument as a missing value, whatever it looks like, so only the last
        // argument can be left without one. Looking it up in `options` leaves out a plain word at
        // the end.
        const QString last = arguments.isEmpty() ? QString() : arguments.last();
        const QString lastName = OptionName(last);
        if (options.contains(last) && !last.contains(QLatin1Char('=')) && IsValueOption(lastName)) {
            line.error = MissingValue(lastName);
            return line;
        }
        // For example "--json=1" gives "--json takes no value ('--json=1')".
        for (const QString &option : options)
            if (option.contains(QLatin1Char('=')) && !IsValueOption(OptionName(option))) {
                line.error = QStringLiteral("--%1 takes no value ('%2')").arg(OptionName(option), option);
                return line;
            }
        // Whatever neither check explains keeps Qt's own text, so a failed parse still sets an
        // error.
        line.error = parser.errorText();
        return line;
    }

    // Help and version answer whatever else is asked.
    if (parser.isSet(QStringLiteral("help"))) {
        // Conflicts and missing colors are not checked yet, so "--help --pick --recent" still
        // shows the help. Unknown options were refused above. With both help and version given,
        // help wins because it is tested first.
        line.mode = CommandLine::Mode::Help;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.mode = CommandLine::Mode::Version;
        return line;
    }
    // Points into the static table and stays null when no mode option is given, which means
    // Window.
    const ModeOption *chosen = nullptr;
    for (const ModeOption &option : kModeOptions) {
        const QString name = QLatin1String(option.name);
        if (!parser.isSet(name))
            continue;
        // At most one row may match; the second match ends the search.
        if (chosen) {
            line.error =
                QStringLiteral("%1 and %2 cannot be combined").arg(Dashed(chosen->name), Dashed(option.name));
            return line;
        }
        // value() would quietly return the last of several values. A repeated switch changes
        // nothing and is let through.
        if (option.valueName && parser.values(name).size() > 1) {
            line.error = QStringLiteral("%1 is given more than once").arg(Dashed(option.name));
            return line;
        }
        chosen = &option;
    }
    line.mode = chosen ? chosen->mode : CommandLine::Mode::Window;
    // An option that the mode would ignore is refused, not dropped, and so is a second value. The
    // checks for --format and --require below work the same way.
    if (parser.isSet(QLatin1String(kInto))) {
        if (line.mode != CommandLine::Mode::Import) {
            line.error = QStringLiteral("--into goes with --import");
            return line;
        }
        if (parser.values(QLatin1String(kInto)).size() > 1) {
            line.error = QStringLiteral("--into is given more than once");
            return line;
        }
        line.swatchSet = parser.value(QLatin1String(kInto));
    }
    if (parser.isSet(QLatin1String(kFormat))) {
        if (line.mode != CommandLine::Mode::Pick && line.mode != CommandLine::Mode::Recent &&
            line.mode != CommandLine::Mode::Shades) {
            line.error = QStringLiteral(
                "--format goes with --pick, --recent or --shades (--print takes its format itself)");
            return line;
        }
        if (parser.values(QLatin1String(kFormat)).size() > 1) {
            line.error = QStringLiteral("--format is given more than once");
            return line;
        }
        const QString name = parser.value(QLatin1String(kFormat));
        // --shades keeps a pointer to a built-in format, while --pick and --recent hold an
        // OutputFormat, which can also be one of the user's own.
        if (line.mode == CommandLine::Mode::Shades) {
            if (!(line.format = ReadFormat(name, line))) {
                // ReadFormat has already set "no format named". If the name is one of the user's
                // formats, that would mislead, so a message that explains the limit replaces it.
                if (userFormats && FindOutputFormat(name, userFormats()))
                    line.error =
                        QStringLiteral("--shades writes in a built-in format, not in '%1' of your own "
                                       "(tintora --print '%1' writes a color in it)")
                            .arg(name);
                return line;
            }
        } else {
            // Built-in names need no settings file.
            const std::optional<OutputFormat> format = FindOutputFormat(
                name, userFormats && !FindColorFormat(name) ? userFormats() : QList<UserColorFormat>{});
            if (!format) {
                line.error =
                    QStringLiteral("no format named '%1' (tintora --list-formats lists them)").arg(name);
                return line;
            }
            // One element at most for --pick and --recent; an empty list tells the mode that no
            // format was given.
            line.formats = {*format};
        }
    }
    if (parser.isSet(QLatin1String(kJson))) {
        if (line.mode != CommandLine::Mode::Print && line.mode != CommandLine::Mode::Contrast &&
            line.mode != CommandLine::Mode::Nearest && line.mode != CommandLine::Mode::Recent) {
            line.error = QStringLiteral("--json goes with --print, --contrast, --nearest or --recent");
            return line;
        }
        line.json = true;
    }
    if (parser.isSet(QLatin1String(kRequire))) {
        if (line.mode != CommandLine::Mode::Contrast) {
            line.error = QStringLiteral("--require goes with --contrast");
            return line;
        }
        if (parser.values(QLatin1String(kRequire)).size() > 1) {
            line.error = QStringLiteral("--require is given more than once");
            return line;
        }
        const QString level = parser.value(QLatin1String(kRequire));
        // The optional doubles as the flag: empty means that --require was not given, so a name
        // that is not found must return here and not go on as if nothing was asked.
        line.required = FindContrastLevel(level);
        if (!line.required) {
            line.error =
                QStringLiteral("no level named '%1' (levels: AA, AA-large, AAA, AAA-large, non-text)")
                    .arg(level);
            return line;
        }
    }

    // Not always colors: --export takes its set name from here.
    const QStringList colors = parser.positionalArguments();
    switch (line.mode) {
    case CommandLine::Mode::Window:
        if (colors.size() > 1) {
            line.error = QStringLiteral("one color at most opens the window, not %1 (--print takes several)")
                             .arg(colors.size());
            return line;
        }
        if (!colors.isEmpty()) {
            // After a refused literal `line.color` stays empty and `line.error` is set, so `error`
            // must be looked at before the missing color is taken for a plain start.
            if (const std::optional<qint32> color = ReadColor(colors.first(), line))
                line.color = color;
        }
        return line;
    // The formats are read first, so with both a bad format and a bad color the format is
    // reported.
    case CommandLine::Mode::Print: {
        const std::optional<QList<OutputFormat>> formats =
            ReadOutputFormats(parser.value(QStringLiteral("print")), userFormats, line);
        if (!formats)
            return line;
        line.formats = *formats;
        // No colour, or "-": one a line from standard input.
        if (colors.isEmpty() || colors == QStringList{QStringLiteral("-")}) {
            // Only this path loads the user's formats for reading; colors given as arguments go
            // through ReadColor, which does not know them.
            line.fromInput = true;
            if (userFormats)
                line.userFormats = userFormats();
            return line;
        }
        // When no error is set, `inputs` and `colors` have the same length and order; the output
        // pairs them by index.
        line.inputs = colors;
        ReadColors(colors, line);
        return line;
    }
    case CommandLine::Mode::Nearest: {
        const QString key = parser.value(QStringLiteral("nearest"));
        const std::optional<ColorSetId> set = FindColorSet(key);
        if (!set) {
            line.error = QStringLiteral("no color set named '%1' (sets: %2)").arg(key, SetNames());
            return line;
        }
        line.set = *set;
        // Unlike --print, this mode does not fall back to standard input.
        if (colors.isEmpty()) {
            line.error = QStringLiteral("--nearest %1 needs a color to match").arg(ColorSetKey(*set));
            return line;
        }
        line.inputs = colors;
        ReadColors(colors, line);
        return line;
    }
    case CommandLine::Mode::Contrast:
        // PrintContrast takes elements 0 and 1 without checking, so exactly two must get through.
        if (colors.size() != 2) {
            line.error =
                QStringLiteral("--contrast needs two colors, the text's and the background's, not %1")
                    .arg(colors.size());
            return line;
        }
        line.inputs = colors;
        ReadColors(colors, line);
        return line;
    case CommandLine::Mode::Shades:
        // RunWindowless takes element 0 without checking and relies on this count.
        if (colors.size() != 1) {
            line.error = QStringLiteral("--shades needs one color, not %1").arg(colors.size());
            return line;
        }
        ReadColors(colors, line);
        return line;
    case CommandLine::Mode::Export:
        // Stored as typed: whether the format and the set exist is found out in ExportSet. A set
        // name with a space must be quoted in the shell, or it counts as two arguments.
        line.exportFormat = parser.value(QStringLiteral("export"));
        if (colors.size() != 1) {
            line.error = QStringLiteral("--export %1 needs one set, not %2 (tintora --swatches lists them)")
                             .arg(line.exportFormat)
                             .arg(colors.size());
            return line;
        }
        line.swatchSet = colors.first();
        return line;
    case CommandLine::Mode::Import:
        line.file = parser.value(QStringLiteral("import"));
        if (!colors.isEmpty())
            line.error = QStringLiteral("--import takes one file ('%1' is one more)").arg(colors.first());
        return line;
    case CommandLine::Mode::ListFormats:
    case CommandLine::Mode::Pick:
    case CommandLine::Mode::Recent:
    case CommandLine::Mode::Swatches:
        // `chosen` cannot be null here, because these modes are reached only through a table row.
        if (!colors.isEmpty())
            line.error = QStringLiteral("%1 takes no color ('%2')").arg(Dashed(chosen->name), colors.first());
        return line;
    case CommandLine::Mode::Help:
    case CommandLine::Mode::Version:
        break;
    }
    return line;
}

// Must agree with the modes that RunWindowless refuses; a mode added to one belongs in the other.
bool NeedsWindow(CommandLine::Mode mode)
{
    return mode == CommandLine::Mode::Window || mode == CommandLine::Mode::Pick;
}

} // namespace tintora
