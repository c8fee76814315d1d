// The command line, read without a window: what each option asks for, the
// one line that refuses each command line that cannot be followed (Qt's own
// options among them), and what the modes without a window print.
#include "cli/CommandLine.h"

#include "contrast/ContrastReport.h"
#include "contrast/Inspection.h"
#include "formats/Formats.h"
#include "formats/LiteralParser.h"
#include "version/VersionInfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace tintora;

using Mode = CommandLine::Mode;
// Registers the enum with Qt's meta-type system, so that reads_data can declare a Mode column and
// QFETCH can take the value back out. It has to stand outside every namespace.
Q_DECLARE_METATYPE(CommandLine::Mode)

namespace
{

// The parser's own refusal of a literal.
QString Refusal(const char *literal)
{
    // The expected text comes from the same parser and message function that the command line's
    // literals are compared with. Rows built on it check that the refusal reaches the user
    // unchanged, and they leave the wording itself to the parser. Use it only with literals the
    // parser refuses.
    const QString text = QString::fromUtf8(literal);
    return ParseErrorMessage(text, ParseColorLiteral(text));
}

// Empty parts are skipped, so Args("") is an empty argument list and an empty argument cannot be
// written this way. Blanks do survive: "--|  " gives "--" and an argument of two blanks. A literal
// that holds '|' itself has to be passed as a list.
QStringList Args(const char *text)
{
    // '|' separates arguments, so that literals keep their blanks.
    return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

// Most tests follow one path: arguments go through ParseCommandLine, and the CommandLine it
// returns is either checked directly or handed to RunWindowless, whose status, out and err are
// compared. Nothing is really printed, and the process does not end. Colours from standard input
// go through RunPrintFromInput instead, which reads, writes and warns through callbacks the test
// supplies.
class tst_CommandLine : public QObject
{
    Q_OBJECT
  private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void refusesQtOptions_data();
    void refusesQtOptions();
    void notesDroppedAlpha_data();
    void notesDroppedAlpha();
    void prints();
    void printsContrastAndNearest();
    void listsEveryFormatWithAnExample();
    void helpNamesEveryOptionAndSet();
    void versionIsTheAboutBoxs();
    void recentColors();
    void userFormatsByName();
    void severalFormats();
    void printsFromInputLineByLine();
    void json_data();
    void json();
    void requireGatesTheStatus_data();
    void requireGatesTheStatus();
    void swatchesOnlyWhenAsked();
};

// Command lines that must be accepted without an error or a note. The format column holds the
// names as the parser resolves them, in small letters and joined by commas. An empty set column
// means that the set is not compared.
void tst_CommandLine::reads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QList<qint32>>("colors"); // Window: the one colour, if any
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("set");
    // QTest checks that each value in a row has its column's exact type, so the empty list is a
    // typed variable.
    const QList<qint32> none;
    // 0x00BBGGRR: #3A7BD5 is 0xD57B3A.
    QTest::newRow("nothing") << Args("") << Mode::Window << none << ""
                             << "";
    QTest::newRow("a color") << Args("#3A7BD5") << Mode::Window << QList<qint32>{0xD57B3A} << ""
                             << "";
    QTest::newRow("a CSS color with blanks")
        << Args("rgb(58 123 213)") << Mode::Window << QList<qint32>{0xD57B3A} << ""
        << "";
    // "--" ends the options and is no colour itself: only tomato, #FF6347, is left, which is
    // 0x4763FF with blue in the high byte.
    QTest::newRow("a color after --") << Args("--|tomato") << Mode::Window << QList<qint32>{0x4763FF} << ""
                                      << "";
    QTest::newRow("print") << Args("--print|css-rgb|#3A7BD5|tomato") << Mode::Print
                           << QList<qint32>{0xD57B3A, 0x4763FF} << "css-rgb"
                           << "";
    // The format may follow an equals sign instead of being the next argument, and its case does
    // not matter: HTML is found as html.
    QTest::newRow("print=, format in capitals")
        << Args("--print=HTML|red") << Mode::Print << QList<qint32>{0x0000FF} << "html"
        << "";
    // A colour before the option counts as well. The word right after --print is the format, so vb
    // is not read as a second colour.
    QTest::newRow("print, options after the colors")
        << Args("red|--print|vb") << Mode::Print << QList<qint32>{0x0000FF} << "vb"
        << "";
    QTest::newRow("list formats") << Args("--list-formats") << Mode::ListFormats << none << ""
                                  << "";
    QTest::newRow("contrast") << Args("--contrast|#777|white") << Mode::Contrast
                              << QList<qint32>{0x777777, 0xFFFFFF} << ""
                              << "";
    QTest::newRow("nearest") << Args("--nearest|xterm|#0087FF|black") << Mode::Nearest
                             << QList<qint32>{0xFF8700, 0} << ""
                             << "xterm";
    QTest::newRow("nearest, set in capitals")
        << Args("--nearest=RGB565|red") << Mode::Nearest << QList<qint32>{0x0000FF} << ""
        << "rgb565";
    QTest::newRow("pick") << Args("--pick") << Mode::Pick << none << ""
                          << "";
    QTest::newRow("pick in a format") << Args("--pick|--format|css-hsl") << Mode::Pick << none << "css-hsl"
                                      << "";
    QTest::newRow("pick, format first") << Args("--format=qt|--pick") << Mode::Pick << none << "qt"
                                        << "";
    QTest::newRow("recent") << Args("--recent") << Mode::Recent << none << ""
                            << "";
    QTest::newRow("recent in a format")
        << Args("--recent|--format|css-rgb") << Mode::Recent << none << "css-rgb"
        << "";
    QTest::newRow("print, several formats") << Args("--print|css-hex,CSS-OKLCH|red") << Mode::Print
                                            << QList<qint32>{0x0000FF} << "css-hex,css-oklch"
                                            << "";
    // A format without any colour is no error for --print: the colours then come from standard
    // input. A single "-" in the colours' place, as in the next row, asks for the same.
    QTest::newRow("print from standard input") << Args("--print|html") << Mode::Print << none << "html"
                                               << "";
    QTest::newRow("print from standard input, -") << Args("--print|html|-") << Mode::Print << none << "html"
                                                  << "";
    // The table has no column for the level or for JSON. This row shows that both are accepted
    // after the colours and are not counted among them; requireGatesTheStatus and json test their
    // effect.
    QTest::newRow("contrast, required level, JSON")
        << Args("--contrast|#777|white|--require|AA-large|--json") << Mode::Contrast
        << QList<qint32>{0x777777, 0xFFFFFF} << ""
        << "";
    QTest::newRow("help") << Args("--help") << Mode::Help << none << ""
                          << "";
    QTest::newRow("-h") << Args("-h") << Mode::Help << none << ""
                        << "";
    QTest::newRow("version") << Args("--version") << Mode::Version << none << ""
                             << "";
    QTest::newRow("-v") << Args("-v") << Mode::Version << none << ""
                        << "";
    // Help answers whatever else is asked, even what could not be followed.
    QTest::newRow("help beats the rest") << Args("--print|html|red|--help") << Mode::Help << none << ""
                                         << "";
    QTest::newRow("help beats version") << Args("--version|--help") << Mode::Help << none << ""
                                        << "";
}

// Checks one accepted command line. The error comes first, because the other fields mean little if
// the line was refused.
void tst_CommandLine::reads()
{
    QFETCH(QStringList, arguments);
    QFETCH(Mode, mode);
    QFETCH(QList<qint32>, colors);
    QFETCH(QString, format);
    QFETCH(QString, set);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.error, QString());
    QCOMPARE(line.mode, mode);
    // A window takes one optional colour, kept in line.color, while the other modes keep a list in
    // line.colors. QCOMPARE returns from the test when it fails, so colors.first() is reached only
    // when the row does hold a colour.
    if (mode == Mode::Window) {
        QCOMPARE(line.color.has_value(), !colors.isEmpty());
        if (line.color)
            QCOMPARE(*line.color, colors.first());
    } else {
        QCOMPARE(line.colors, colors);
    }
    // The format is read from line.format where that is set, and otherwise from the names in
    // line.formats, joined in the order given: css-hex and css-oklch become "css-hex,css-oklch".
    // With neither, the result is empty, which matches the rows that ask for no format.
    QStringList names;
    for (const OutputFormat &f : line.formats)
        names << f.name;
    QCOMPARE(line.format ? QString::fromLatin1(line.format->name) : names.join(u','), format);
    // Only the rows for --nearest name a set. For the others, whatever line.set holds is left
    // unchecked.
    if (!set.isEmpty())
        QCOMPARE(ColorSetKey(line.set), set);
    // No colour in the table has an alpha, so a note here would be a false warning. Picking needs
    // the window's side as well, hence the two modes in the next check.
    QVERIFY(line.notes.isEmpty());
    QCOMPARE(NeedsWindow(line.mode), mode == Mode::Window || mode == Mode::Pick);
}

// Every row gives the complete message, so a change of wording, of an option's name or of the list
// of sets or levels has to be made here too. Where the parser refuses a colour, the text comes
// from Refusal or is written out with the literal in front.
void tst_CommandLine::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown option") << Args("--color|red")
                                    << "unknown option --color (tintora --help lists the options)";
    // The message names the option without its value: "=red" is cut off before the lookup fails.
    QTest::newRow("unknown option with a value")
        << Args("--color=red") << "unknown option --color (tintora --help lists the options)";
    QTest::newRow("unknown short option")
        << Args("-x") << "unknown option -x (tintora --help lists the options)";
    // Short options cannot be bundled. -hv is looked up as one name, and does not become -h and -v
    // even though both exist.
    QTest::newRow("letters are not options one by one")
        << Args("-hv") << "unknown option -hv (tintora --help lists the options)";
    QTest::newRow("print, nothing more") << Args("--print")
                                         << "--print needs a format and a color: --print FORMAT COLOR... "
                                            "(tintora --list-formats lists the formats)";
    // "-" stands for standard input only when it is alone. Next to another colour it is read as a
    // literal and gets the parser's refusal.
    QTest::newRow("print, - among colors") << Args("--print|html|red|-") << Refusal("-");
    // Each name in a list is looked up by itself. html is found, so the message names hsv alone,
    // and the whole line is refused rather than printed in the formats that exist.
    QTest::newRow("print, one of several formats unknown")
        << Args("--print|html,hsv|red") << "no format named 'hsv' (tintora --list-formats lists them)";
    QTest::newRow("json with pick") << Args("--pick|--json")
                                    << "--json goes with --print, --contrast, --nearest or --recent";
    QTest::newRow("require without contrast")
        << Args("--print|html|red|--require|AA") << "--require goes with --contrast";
    QTest::newRow("require, unknown level")
        << Args("--contrast|red|white|--require|AAAA")
        << "no level named 'AAAA' (levels: AA, AA-large, AAA, AAA-large, non-text)";
    QTest::newRow("require, no level") << Args("--contrast|red|white|--require")
                                       << "--require needs a level: AA, AA-large, AAA, AAA-large or non-text";
    QTest::newRow("recent, unknown format")
        << Args("--recent|--format|nope") << "no format named 'nope' (tintora --list-formats lists them)";
    QTest::newRow("print, unknown format")
        << Args("--print|hsv|red") << "no format named 'hsv' (tintora --list-formats lists them)";
    QTest::newRow("print, a color the parser refuses")
        << Args("--print|html|rgb(255, 0%, 0)")
        << "rgb(255, 0%, 0): the comma form cannot mix numbers and percentages";
    // One bad colour refuses the whole line, even after a good one, so nothing is printed for red.
    QTest::newRow("print, the second color refused") << Args("--print|html|red|#12345") << Refusal("#12345");
    // Repeating an option is an error even when the values differ; the last one does not win.
    QTest::newRow("print twice") << Args("--print|html|--print|vb|red") << "--print is given more than once";
    QTest::newRow("nearest, nothing more")
        << Args("--nearest")
        << "--nearest needs a color set and a color: --nearest SET COLOR... (sets: css, web-safe, xterm, "
           "rgb565, rgb555, palette48, palette125)";
    QTest::newRow("nearest, unknown set") << Args("--nearest|pantone|red")
                                          << "no color set named 'pantone' (sets: css, web-safe, xterm, "
                                             "rgb565, rgb555, palette48, palette125)";
    // With a known set the message changes: it repeats the set's name and asks only for the
    // colour, where a bare --nearest also lists the sets.
    QTest::newRow("nearest, no color") << Args("--nearest|css") << "--nearest css needs a color to match";
    // The count in the message is the number of colours given. These three rows try one, none and
    // three, so both too few and too many are refused.
    QTest::newRow("contrast, one color")
        << Args("--contrast|red") << "--contrast needs two colors, the text's and the background's, not 1";
    QTest::newRow("contrast, none") << Args("--contrast")
                                    << "--contrast needs two colors, the text's and the background's, not 0";
    QTest::newRow("contrast, three") << Args("--contrast|red|white|blue")
                                     << "--contrast needs two colors, the text's and the background's, not 3";
    QTest::newRow("contrast, a color refused") << Args("--contrast|red|whit") << Refusal("whit");
    QTest::newRow("format alone")
        << Args("--format|html")
        << "--format goes with --pick, --recent or --shades (--print takes its format itself)";
    // --print already has html as its format, so a second way to name one is refused instead of
    // overriding the first.
    QTest::newRow("format with print")
        << Args("--print|html|--format|vb|red")
        << "--format goes with --pick, --recent or --shades (--print takes its format itself)";
    QTest::newRow("format, no name") << Args("--pick|--format")
                                     << "--format needs a format name (tintora --list-formats lists them)";
    QTest::newRow("format, unknown") << Args("--pick|--format|nope")
                                     << "no format named 'nope' (tintora --list-formats lists them)";
    QTest::newRow("format twice") << Args("--pick|--format|vb|--format|html")
                                  << "--format is given more than once";
    QTest::newRow("a value for a switch") << Args("--pick=html") << "--pick takes no value ('--pick=html')";
    // The two modes are named in the order they were given. The conflict is reported before
    // anything is said about the colours.
    QTest::newRow("two modes") << Args("--print|html|--contrast|red|white")
                               << "--print and --contrast cannot be combined";
    QTest::newRow("pick and recent") << Args("--pick|--recent") << "--pick and --recent cannot be combined";
    QTest::newRow("pick with a color") << Args("--pick|red") << "--pick takes no color ('red')";
    QTest::newRow("recent with a color") << Args("--recent|red") << "--recent takes no color ('red')";
    QTest::newRow("list formats with a color")
        << Args("--list-formats|red") << "--list-formats takes no color ('red')";
    QTest::newRow("two colors for the window")
        << Args("red|blue") << "one color at most opens the window, not 2 (--print takes several)";
    QTest::newRow("a color the parser refuses")
        << Args("rgb(255, 0%, 0)") << "rgb(255, 0%, 0): the comma form cannot mix numbers and percentages";
    // The two blanks come after "--" and are not an empty part, so Args keeps them and the parser
    // is given a literal made of blanks only.
    QTest::newRow("a blank color") << Args("--|  ") << Refusal("  ");
}

// Compares the whole message. An empty expectation would also match a line that was accepted, so
// the row has to hold a text. The last check keeps every refusal to a single line.
void tst_CommandLine::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.error, error);
    QVERIFY(!error.isEmpty());
    QVERIFY(!line.error.contains(QLatin1Char('\n')));
}

// The names are tried with one dash and, for some, with two. Each has to be refused like any
// unknown option, so that none is silently swallowed as one of Qt's own.
void tst_CommandLine::refusesQtOptions_data()
{
    QTest::addColumn<QString>("option");
    // What QGuiApplication and QApplication would take from the command line.
    for (const char *option : {"-platform",
                               "-platformpluginpath",
                               "-platformtheme",
                               "-plugin",
                               "-qwindowgeometry",
                               "-qwindowicon",
                               "-qwindowtitle",
                               "-reverse",
                               "-session",
                               "-display",
                               "-geometry",
                               "-style",
                               "-stylesheet",
                               "-widgetcount",
                               "-name",
                               "-title",
                               "-visual",
                               "-sync",
                               "-nograb",
                               "-dograb",
                               "-qmljsdebugger",
                               "--style",
                               "--reverse",
                               "--platform"})
        QTest::newRow(option) << QString::fromLatin1(option);
}

// Tries each option in four places: alone, before a value, with the value after an equals sign,
// and between other arguments. The expected text is the same each time: the value "fusion" is not
// reported as a bad colour, and the valid "red" in front does not hide the option.
void tst_CommandLine::refusesQtOptions()
{
    QFETCH(QString, option);
    const QString expected =
        QStringLiteral("unknown option %1 (tintora --help lists the options)").arg(option);
    QCOMPARE(ParseCommandLine({option}).error, expected);
    QCOMPARE(ParseCommandLine({option, QStringLiteral("fusion")}).error, expected);
    QCOMPARE(ParseCommandLine({option + QStringLiteral("=fusion")}).error, expected);
    QCOMPARE(ParseCommandLine({QStringLiteral("red"), option, QStringLiteral("x")}).error, expected);
}

// The note gives the alpha as a number from 0 to 1 with at most three decimals in these rows: 50%
// is 0.5, and the hex byte 80 is 128 / 255 = 0.50196, shown as 0.502. FF is 255 / 255 = 1, so that
// row expects no note.
void tst_CommandLine::notesDroppedAlpha_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("note"); // empty: no note
    QTest::newRow("half") << "rgb(58 123 213 / 50%)"
                          << "rgb(58 123 213 / 50%): alpha 0.5 dropped; Tintora's colors are opaque";
    QTest::newRow("hex with alpha") << "#3A7BD580"
                                    << "#3A7BD580: alpha 0.502 dropped; Tintora's colors are opaque";
    QTest::newRow("transparent") << "transparent"
                                 << "transparent: alpha 0 dropped; Tintora's colors are opaque";
    // An opaque alpha loses nothing.
    QTest::newRow("opaque alpha") << "#3A7BD5FF"
                                  << "";
    QTest::newRow("no alpha") << "#3A7BD5"
                              << "";
}

// A dropped alpha is a note and not an error, so the line can still be followed. The same literal
// goes to the window, to --print and to --contrast, and each must give exactly one note.
void tst_CommandLine::notesDroppedAlpha()
{
    QFETCH(QString, literal);
    QFETCH(QString, note);
    // No note means an empty list, which is not the same as a list holding one empty string.
    const QStringList expected = note.isEmpty() ? QStringList() : QStringList{note};
    for (const QStringList &arguments :
         {QStringList{literal}, QStringList{QStringLiteral("--print"), QStringLiteral("html"), literal},
          QStringList{QStringLiteral("--contrast"), literal, QStringLiteral("white")}}) {
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.error, QString());
        QCOMPARE(line.notes, expected);
    }
}

// One line for each colour, in the order given and each ended by a newline, the last one too. The
// status is 0 and nothing goes to err. The blanks inside QColor(255, 99, 71) show that an argument
// is taken whole.
void tst_CommandLine::prints()
{
    const CommandLine line =
        ParseCommandLine(Args("--print|css-rgb-legacy|#3A7BD5|QColor(255, 99, 71)|black"));
    QCOMPARE(line.error, QString());
    const CommandOutput output = RunWindowless(line, QStringLiteral("tintora"), QString());
    QCOMPARE(output.status, 0);
    QCOMPARE(output.err, QString());
    QCOMPARE(output.out, QStringLiteral("rgb(58, 123, 213)\nrgb(255, 99, 71)\nrgb(0, 0, 0)\n"));
}

// The expected reports are built with the functions that do the calculations, which checks that
// the command line passes the right colours in the right order and adds the newlines. The
// startsWith checks then pin a few results as fixed text, so that both sides cannot drift
// together.
void tst_CommandLine::printsContrastAndNearest()
{
    const CommandOutput contrast = RunWindowless(ParseCommandLine(Args("--contrast|#777777|#FFF")),
                                                 QStringLiteral("tintora"), QString());
    QCOMPARE(contrast.status, 0);
    QCOMPARE(contrast.out,
             ContrastReportLines(SummarizeContrast(0x777777, 0xFFFFFF)).join(QLatin1Char('\n')) +
                 QLatin1Char('\n'));
    // WCAG's ratio of #777777 on white is 4.478..., shown truncated.
    QVERIFY(contrast.out.startsWith(QStringLiteral("Contrast: 4.47:1\n")));

    // #FF6347 is tomato itself; #FE6347 has one step less red, 0x4763FE. Each colour asked for
    // gets a line of its own.
    const CommandOutput nearest = RunWindowless(ParseCommandLine(Args("--nearest|css|#FF6347|#FE6347")),
                                                QStringLiteral("tintora"), QString());
    QCOMPARE(nearest.status, 0);
    QCOMPARE(nearest.out, NearestReportLine(NearestInSet(ColorSetId::Css, 0x4763FF)) + QLatin1Char('\n') +
                              NearestReportLine(NearestInSet(ColorSetId::Css, 0x4763FE)) + QLatin1Char('\n'));
    QVERIFY(nearest.out.startsWith(QStringLiteral("tomato (#FF6347), ")));
}

// Ties the printed list to the table of formats: same number, same order, each name followed by
// the example #3A7BD5. A format added to the table is covered without a change here.
void tst_CommandLine::listsEveryFormatWithAnExample()
{
    const CommandOutput output =
        RunWindowless(ParseCommandLine(Args("--list-formats")), QStringLiteral("tintora"), QString());
    QCOMPARE(output.status, 0);
    const QStringList lines = output.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Has to come before the loop, which uses the line's index to look into ColorFormats(). A
    // mismatch ends the test here instead of reading past the table's end.
    QCOMPARE(lines.size(), qsizetype(ColorFormats().size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ColorFormat &format = ColorFormats()[size_t(i)];
        // The name is the first word: the bash completion reads it.
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        QCOMPARE(name, QString::fromLatin1(format.name));
        const QString example = lines[i].mid(name.size()).trimmed();
        QCOMPARE(example, format.write(0xD57B3A));
        // Every example must be readable as a colour and give back exactly the value it was
        // written from. A format that rounds so much that a channel changes by one fails here.
        const ParseResult back = ParseColorLiteral(example);
        QVERIFY2(back.ok, qPrintable(example));
        QCOMPARE(back.color.value, 0xD57B3A);
    }
}

// The program's name is a parameter, and "picker" shows that the usage line takes it from there
// rather than from a fixed text.
void tst_CommandLine::helpNamesEveryOptionAndSet()
{
    const CommandOutput output =
        RunWindowless(ParseCommandLine(Args("--help")), QStringLiteral("picker"), QString());
    QCOMPARE(output.status, 0);
    QVERIFY(output.out.startsWith(QStringLiteral("Usage: picker [COLOR]\n")));
    // The newline and two blanks in front mean that the option has to start an entry of its own; a
    // mention in the middle of a sentence does not count.
    for (const char *option :
         {"--print FORMAT COLOR...", "--list-formats", "--contrast TEXT BACKGROUND", "--nearest SET COLOR...",
          "--pick", "--format FORMAT", "--recent", "-h, --help", "-v, --version"})
        QVERIFY2(output.out.contains(QStringLiteral("\n  ") + QLatin1String(option)), option);
    for (const ColorSetId set : kColorSets)
        QVERIFY2(output.out.contains(ColorSetKey(set)), qPrintable(ColorSetKey(set)));
    // No line of the help may be longer than 80 characters, so a longer description has to be
    // wrapped.
    for (const QString &line : output.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

void tst_CommandLine::versionIsTheAboutBoxs()
{
    const CommandOutput output =
        RunWindowless(ParseCommandLine(Args("--version")), QStringLiteral("tintora"), QString());
    QCOMPARE(output.status, 0);
    const VersionInfo info = AppVersionInfo();
    QCOMPARE(output.out, QStringLiteral("Tintora %1 (%2-bit)\n%3\n%4\n")
                             .arg(VersionText(info.major, info.minor, info.revision))
                             .arg(QT_POINTER_SIZE * 8)
                             .arg(info.copyright, info.trademark));
}

// Writes a small settings file and reads it back through --recent. Without --format the texts
// follow the file's HexNotation: VB puts blue first, so #FF8000 comes out as &H0080FF and #3A7BD5
// as &HD57B3A.
void tst_CommandLine::recentColors()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tintora.INI"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Options]\r\nHexNotation=VB\r\n[Recent]\r\nColor1=#FF8000\r\nColor2=#3A7BD5\r\n");
    // Closing writes out what QFile still buffers, and it has to happen before RunWindowless opens
    // the same path.
    file.close();
    const CommandOutput output =
        RunWindowless(ParseCommandLine(Args("--recent")), QStringLiteral("tintora"), ini);
    QCOMPARE(output.status, 0);
    QCOMPARE(output.err, QString());
    QCOMPARE(output.out, QStringLiteral("&H0080FF\n&HD57B3A\n"));
    // In a format, as JSON, with swatches.
    const CommandOutput inFormat = RunWindowless(ParseCommandLine(Args("--recent|--format|css-rgb")),
                                                 QStringLiteral("tintora"), ini, {true});
    // --format replaces the notation from the file. With swatches on, each line starts with two
    // blanks on a background of the colour's red, green and blue, then a reset so that the text
    // keeps the terminal's own colours.
    QCOMPARE(inFormat.out, QStringLiteral("\x1b[48;2;255;128;0m  \x1b[0m rgb(255 128 0)\n"
                                          "\x1b[48;2;58;123;213m  \x1b[0m rgb(58 123 213)\n"));
    const CommandOutput json =
        RunWindowless(ParseCommandLine(Args("--recent|--json")), QStringLiteral("tintora"), ini, {true});
    // The last newline is cut off first, since split would otherwise add an empty third line.
    // Swatches were asked for here too, yet the line has to parse as plain JSON. Positions count
    // from 1, and "hex" keeps the form #RRGGBB while "text" follows the notation.
    const QStringList lines = json.out.chopped(1).split(u'\n');
    QCOMPARE(lines.size(), 2);
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    QCOMPARE(second.value("position").toInt(), 2);
    QCOMPARE(second.value("text").toString(), QStringLiteral("&HD57B3A"));
    QCOMPARE(second.value("hex").toString(), QStringLiteral("#3A7BD5"));
}

// Built-in formats need no settings file; a user format is looked up only
// when the name is no built-in one.
void tst_CommandLine::userFormatsByName()
{
    // Counts how often the user's formats are asked for. The lambda holds a reference to it, which
    // lets the checks below show whether a lookup went to the user's formats at all.
    int reads = 0;
    const UserFormatSource source = [&reads] {
        ++reads;
        return QList<UserColorFormat>{
            {QStringLiteral("WinForms"), QStringLiteral("Color.FromArgb({r}, {g}, {b})")},
            {QStringLiteral("a,b"), QStringLiteral("{b:X}{g:X}{r:X}")},
            {QStringLiteral("Delphi"), QStringLiteral("TColor($00{b:X}{g:X}{r:X})")}};
    };
    const CommandLine builtIn = ParseCommandLine(Args("--print|html|red"), source);
    QCOMPARE(builtIn.error, QString());
    QCOMPARE(reads, 0);
    // Built-in and user formats can be mixed in one list. The texts of one colour are separated by
    // a tab, and #33E68C gives 51, 230 and 140.
    const CommandLine user = ParseCommandLine(Args("--print|html,WinForms|#33E68C"), source);
    QCOMPARE(user.error, QString());
    QCOMPARE(RunWindowless(user, QStringLiteral("tintora"), QString()).out,
             QStringLiteral("#33E68C\tColor.FromArgb(51, 230, 140)\n"));
    // A name holding a comma is found whole.
    const CommandLine comma = ParseCommandLine(Args("--print|a,b|#33E68C"), source);
    QCOMPARE(comma.error, QString());
    QCOMPARE(RunWindowless(comma, QStringLiteral("tintora"), QString()).out, QStringLiteral("8CE633\n"));
    // User formats' names are exact; built-in ones ignore case.
    QCOMPARE(ParseCommandLine(Args("--print|winforms|red"), source).error,
             QStringLiteral("no format named 'winforms' (tintora --list-formats lists them)"));
    // Standard input reads texts of the user's formats back.
    const CommandLine input = ParseCommandLine(Args("--print|html"), source);
    QVERIFY(input.fromInput);
    QStringList written;
    bool given = false;
    // The first callback hands over one line per call and ends the input by returning false, the
    // second writes a text, and the third takes warnings.
    const int status = RunPrintFromInput(
        input, QStringLiteral("tintora"),
        [&given](QByteArray &bytes, bool &cut) {
            cut = false;
            bytes = "TColor($00030201)";
            // exchange returns the old value of given: false on the first call, so the callback
            // reports a line, and true on the second, which ends the input. The return value
            // decides, even though bytes is filled both times.
            return !std::exchange(given, true);
        },
        [&written](const QString &text) {
            written << text;
            return true;
        },
        [](const QString &) {});
    QCOMPARE(status, 0);
    // In TColor($00030201) the bytes after the leading 00 are blue 3, green 2 and red 1, which
    // html writes as #010203.
    QCOMPARE(written, QStringList{QStringLiteral("#010203\n")});
    // --pick and --recent copy and list in a user format by its name.
    for (const char *mode : {"--pick", "--recent"}) {
        const CommandLine line =
            ParseCommandLine(QStringList{QString::fromLatin1(mode)} << Args("--format|Delphi"), source);
        QCOMPARE(line.error, QString());
        QCOMPARE(line.formats.size(), 1);
        QCOMPARE(line.formats.first().name, QStringLiteral("Delphi"));
        // A format of the user's own has no entry in the built-in table, so its builtIn pointer is
        // null. Code that follows this pointer has to test it first.
        QVERIFY(!line.formats.first().builtIn);
        QCOMPARE(line.formats.first().write(0x8CE633), QStringLiteral("TColor($008CE633)"));
        QCOMPARE(
            ParseCommandLine(QStringList{QString::fromLatin1(mode)} << Args("--format|delphi"), source).error,
            QStringLiteral("no format named 'delphi' (tintora --list-formats lists them)"));
    }
    // A built-in name is built-in, whatever a user format is named.
    reads = 0;
    const CommandLine builtInPick = ParseCommandLine(Args("--pick|--format|CSS-RGB"), source);
    QCOMPARE(builtInPick.error, QString());
    QCOMPARE(reads, 0);
    QCOMPARE(builtInPick.formats.size(), 1);
    // Compares pointers: the parsed format refers to the table's own entry, found although the
    // name was given in capitals.
    QCOMPARE(builtInPick.formats.first().builtIn, FindColorFormat("css-rgb"));
    // --shades keeps to the built-in formats, and says so.
    QCOMPARE(
        ParseCommandLine(Args("--shades|red|--format|WinForms"), source).error,
        QStringLiteral("--shades writes in a built-in format, not in 'WinForms' of your own (tintora --print "
                       "'WinForms' writes a color in it)"));
}

// Formats become columns separated by tabs, in the order they were named, and colours become
// lines. css-hex writes small letters, which keeps it apart from html.
void tst_CommandLine::severalFormats()
{
    const CommandLine line = ParseCommandLine(Args("--print|css-hex,css-rgb-legacy,vb|#3A7BD5|black"));
    QCOMPARE(line.error, QString());
    QCOMPARE(RunWindowless(line, QStringLiteral("tintora"), QString()).out,
             QStringLiteral("#3a7bd5\trgb(58, 123, 213)\t&HD57B3A\n#000000\trgb(0, 0, 0)\t&H000000\n"));
}

// Each line is written before the next is read, so a slow pipe shows every
// colour as it comes; a line without a colour is one warning with its
// number, and the status 2 at the end, after the rest.
void tst_CommandLine::printsFromInputLineByLine()
{
    // The samples cover a plain name, an empty line, blanks and a carriage return around a colour,
    // a word that is no colour, a colour inside a CSS declaration, and a colour with an alpha.
    const QList<QByteArray> input = {
        "red", "", "  #3a7bd5\r", "banana", "background: #fff; /* white */", "rgb(0 0 255 / 50%)"};
    const CommandLine line = ParseCommandLine(Args("--print|html,css-rgb"));
    QVERIFY(line.fromInput);
    qsizetype read = 0;
    QStringList events;
    const int status = RunPrintFromInput(
        line, QStringLiteral("tintora"),
        [&](QByteArray &bytes, bool &cut) {
            cut = false;
            if (read == input.size())
                return false;
            bytes = input[read++];
            // The reads, writes and warnings go into one list, so their order can be compared and
            // not just their contents. read has already been raised, so the numbers start at 1
            // like those in the warnings.
            events << QStringLiteral("read %1").arg(read);
            return true;
        },
        [&](const QString &text) {
            events << QStringLiteral("write ") + text;
            return true;
        },
        [&](const QString &warning) { events << QStringLiteral("warn ") + warning; });
    QCOMPARE(status, 2);
    QCOMPARE(events, (QStringList{"read 1", "write #FF0000\trgb(255 0 0)\n", "read 2", "read 3",
                                  "write #3A7BD5\trgb(58 123 213)\n", "read 4",
                                  "warn tintora: line 4: banana: 'banana' is no color name", "read 5",
                                  "write #FFFFFF\trgb(255 255 255)\n", "read 6",
                                  "warn tintora: line 6: alpha 0.5 dropped; Tintora's colors are opaque",
                                  "write #0000FF\trgb(0 0 255)\n"}));

    // A failed write ends the reading at once, with the status 1.
    read = 0;
    int writes = 0;
    const int failed = RunPrintFromInput(
        line, QStringLiteral("tintora"),
        [&](QByteArray &bytes, bool &cut) {
            cut = false;
            if (read == input.size())
                return false;
            bytes = input[read++];
            return true;
        },
        [&](const QString &) { return ++writes > 1 ? false : true; }, [](const QString &) {});
    // The first write, for red, succeeds. The empty line writes nothing, and the write for the
    // third line fails. That makes two writes and three lines read, and the other three are never
    // asked for.
    QCOMPARE(failed, 1);
    QCOMPARE(writes, 2);
    QCOMPARE(read, 3);
}

// One JSON object a line, with the unrounded numbers beside the texts.
void tst_CommandLine::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("objects");
    QTest::newRow("print") << Args("--print|css-hex,css-oklch|--json|#33E68C|red") << 2;
    QTest::newRow("contrast") << Args("--contrast|#777777|white|--json") << 1;
    QTest::newRow("nearest") << Args("--nearest|css|--json|#FE6347|#000001") << 2;
}

// Swatches are switched on to show that they stay out of JSON. Every line has to parse by itself,
// so a reader can take the output line by line. The number of lines is checked before the switch
// below uses parsed[0] and parsed[1].
void tst_CommandLine::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, objects);
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.error, QString());
    const CommandOutput output = RunWindowless(line, QStringLiteral("tintora"), QString(), {true});
    QVERIFY(output.out.endsWith(u'\n'));
    const QStringList lines = output.out.chopped(1).split(u'\n');
    QCOMPARE(lines.size(), qsizetype(objects));
    QList<QJsonObject> parsed;
    for (const QString &text : lines) {
        QVERIFY2(!text.contains(u'\x1b'), "no swatch in JSON");
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), qPrintable(text));
        parsed << doc.object();
    }
    // The expected values belong to the rows of json_data, so a colour or format changed there has
    // to be changed here as well.
    switch (line.mode) {
    case Mode::Print:
        QCOMPARE(parsed[0].value("input").toString(), QStringLiteral("#33E68C"));
        QCOMPARE(parsed[0].value("green").toInt(), 230);
        QCOMPARE(parsed[0].value("values").toObject().value("css-oklch").toString(),
                 QStringLiteral("oklch(0.818 0.1885 155.23)"));
        // The text rounds what the numbers hold in full.
        QVERIFY(std::abs(parsed[0].value("oklch").toArray().at(0).toDouble() - 0.81795973) < 1e-7);
        QCOMPARE(parsed[1].value("hex").toString(), QStringLiteral("#FF0000"));
        break;
    case Mode::Contrast: {
        const ContrastSummary s = SummarizeContrast(0x777777, 0xFFFFFF);
        QCOMPARE(parsed[0].value("ratio").toDouble(), s.ratio);
        QCOMPARE(parsed[0].value("ratioText").toString(), QStringLiteral("4.47:1"));
        QCOMPARE(parsed[0].value("apcaLc").toDouble(), s.apcaLc);
        // The ratio 4.478 is below the 4.5 that AA asks for normal text and above the 3 it asks
        // for large text, so the two levels have to differ.
        QCOMPARE(parsed[0].value("levels").toObject().value("aa").toObject().value("pass").toBool(), false);
        QCOMPARE(parsed[0].value("levels").toObject().value("aa-large").toObject().value("pass").toBool(),
                 true);
        QCOMPARE(parsed[0].value("fixDeltaE2000").toDouble(), s.fixDeltaE2000);
        break;
    }
    case Mode::Nearest: {
        const NearestColor n = NearestInSet(ColorSetId::Css, 0x4763FE);
        QCOMPARE(parsed[0].value("code").toString(), QStringLiteral("tomato"));
        QCOMPARE(parsed[0].value("deltaE2000").toDouble(), n.deltaE2000);
        QVERIFY(n.deltaE2000 > 0);
        QCOMPARE(parsed[1].value("code").toString(), QStringLiteral("black"));
        break;
    }
    // A row with another mode fails here until it gets a case of its own, rather than passing with
    // only the general checks.
    default:
        QFAIL("no JSON for this mode");
    }
}

// The ratio 4.478 is measured against the WCAG limits: 4.5 for AA and for AAA-large, 7 for AAA,
// and 3 for AA-large and non-text. A level that is missed gives the status 1, one that is met
// gives 0. The "aaa" row also shows that the level's case does not matter.
void tst_CommandLine::requireGatesTheStatus_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("status");
    // #777777 on white: 4.478:1.
    QTest::newRow("AA") << "AA" << 1;
    QTest::newRow("AA-large") << "AA-large" << 0;
    QTest::newRow("AAA") << "aaa" << 1;
    QTest::newRow("AAA-large") << "AAA-large" << 1;
    QTest::newRow("non-text") << "non-text" << 0;
}

void tst_CommandLine::requireGatesTheStatus()
{
    QFETCH(QString, level);
    QFETCH(int, status);
    const CommandLine line = ParseCommandLine({QStringLiteral("--contrast"), QStringLiteral("#777777"),
                                               QStringLiteral("white"), QStringLiteral("--require"), level});
    QCOMPARE(line.error, QString());
    const CommandOutput output = RunWindowless(line, QStringLiteral("tintora"), QString());
    QCOMPARE(output.status, status);
    // The report is printed whether or not the level is met; --require changes only the status.
    QVERIFY(output.out.startsWith(QStringLiteral("Contrast: 4.47:1\n")));
}

// The last argument of RunWindowless decides about swatches, not the command line itself: the same
// parsed line gives both outputs. #33E68C becomes 51;230;140 in the escape sequence.
void tst_CommandLine::swatchesOnlyWhenAsked()
{
    const CommandLine print = ParseCommandLine(Args("--print|css-hex|#33E68C"));
    QCOMPARE(RunWindowless(print, QStringLiteral("tintora"), QString(), {true}).out,
             QStringLiteral("\x1b[48;2;51;230;140m  \x1b[0m #33e68c\n"));
    QCOMPARE(RunWindowless(print, QStringLiteral("tintora"), QString(), {false}).out,
             QStringLiteral("#33e68c\n"));
    // The nearest colour's own swatch.
    const CommandLine nearest = ParseCommandLine(Args("--nearest|css|#FE6347"));
    // The swatch shows the colour that was found, 255;99;71 for tomato, and not the 254;99;71 that
    // was asked about.
    QVERIFY(RunWindowless(nearest, QStringLiteral("tintora"), QString(), {true})
                .out.startsWith(QStringLiteral("\x1b[48;2;255;99;71m  \x1b[0m tomato")));
}

// This main creates no application object, so the tests also show that parsing and the modes
// without a window can run before or without one. Code that needs an application or its event loop
// does not belong in this class.
QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
