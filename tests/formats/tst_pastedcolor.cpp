// What Paste Color makes of what developers copy: declarations, lines of code
// with comments, custom properties, calls of the platforms' Color classes,
// two-line clips, texts of the user's own formats, and their near misses.
#include "ColorText.h"
#include "formats/PastedColor.h"

#include <QTest>

using namespace tintora;

// Runs tables of texts through ReadPastedColor, PastedColorNote and ReadColorTemplate and compares
// the colour, note or refusal that comes back. QTest runs a method once per row of the table its
// _data namesake fills, so column names and types must match the QFETCH lines. In the clips and
// templates tables an empty colour stands for a refusal. Colours are compared as six upper-case
// hex digits.
class tst_PastedColor : public QObject
{
    Q_OBJECT
  private slots:
    void clips_data();
    void clips();
    void notes_data();
    void notes();
    void templates_data();
    void templates();
};

namespace
{

// Passed with every clip, near misses included. The 00 in the first template is literal text, so
// TColor($008CE633) gives blue 8C, green E6, red 33, while TColor($8CE633) does not match.
const QList<UserColorFormat> kUserFormats = {
    {QStringLiteral("Delphi"), QStringLiteral("TColor($00{b:X}{g:X}{r:X})")},
    {QStringLiteral("Floats"), QStringLiteral("({r:f}, {g:f}, {b:f})")},
};

} // namespace

// The colour taken ("" when none) and how many colours the text held.
void tst_PastedColor::clips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("found");
    // The clip doubles as the row's name, so a failure shows the text that was misread.
    auto row = [](const char *text, const char *color, int found) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromLatin1(color) << found;
    };
    row("background: #3a7bd5;", "3A7BD5", 1);
    row("color: rgb(51 230 140) !important;", "33E68C", 1);
    row("#33e68c // accent", "33E68C", 1);
    row("--brand: oklch(0.6 0.15 260);", "477ED8", 1);
    row("Color.FromArgb(51, 230, 140)", "33E68C", 1);
    row("this.BackColor = Color.FromArgb(255, 51, 230, 140);", "33E68C", 1);
    row("Color.rgb(51, 230, 140)", "33E68C", 1);
    row("new Color(51, 230, 140)", "33E68C", 1);
    row("  .accent {\n    color: #33e68c;\n", "33E68C", 1);
    row("color: #33e68c;\nbackground: #3a7bd5;", "33E68C", 2);
    // The count is 1: #000 in the comment behind the code is not counted, though a comment that
    // stands alone, as in the next row, is read.
    row("color: #fff; /* was #000 */", "FFFFFF", 1);
    row("/* #3a7bd5 */", "3A7BD5", 1);
    row("33e68c", "33E68C", 1);            // bare digits alone are the program's own notation
    // 9234995 is 0x8CEA33 with red in the low byte: red 33, green EA, blue 8C.
    row("9234995&", "33EA8C", 1);          // as is a Long
    row("TColor($008CE633)", "33E68C", 1); // a user format
    // The Floats format scales by 255: 0.2 is 51, 0.9 is 229.5 and goes up to 230, 0.55 is 140.25
    // and goes down to 140.
    row("(0.2, 0.9, 0.55)", "33E68C", 1);
    // Near misses.
    row("#include <stdio.h>", "", 0);
    row("color: inherit;", "", 0);
    row("background: #3a7bd;", "", 0);
    row("Color.FromArgb(51, 230)", "", 0);
    row("Colour.rgb(51, 230, 140)", "", 0);
    row("new Paint(51, 230, 140)", "", 0);
    row("see page.html#fade", "", 0);
    row("TColor($8CE633)", "", 0);
    row("", "", 0);
}

void tst_PastedColor::clips()
{
    QFETCH(QString, text);
    QFETCH(QString, color);
    QFETCH(int, found);
    const PastedColor pasted = ReadPastedColor(text, kUserFormats);
    QCOMPARE(pasted.ok, !color.isEmpty());
    if (pasted.ok)
        QCOMPARE(RrGgBb(pasted.color.value), color);
    else
        QVERIFY(!pasted.error.isEmpty());
    // Checked for refused texts too, which must report 0.
    QCOMPARE(pasted.found, found);
}

void tst_PastedColor::notes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");
    QTest::newRow("one") << QStringLiteral("background: #3a7bd5;") << QString();
    QTest::newRow("several") << QStringLiteral(
                                    "a { color: rgb(51 230 140); background: #3a7bd5; border-color: red }")
                             << QStringLiteral("Took rgb(51 230 140), the first of 3 colors in the text.");
    // The hex alpha 80 is 128 of 255, or 50.196%, shown with one decimal.
    QTest::newRow("several, one with alpha")
        << QStringLiteral("--a: #33e68c80;\n--b: #fff;")
        << QStringLiteral("Took #33e68c80, the first of 2 colors in the text.\n"
                          "The alpha (50.2%) was dropped: Tintora's colors are opaque.");
    // A number and a percentage mixed in one rgb() are refused, and a refusal gives an empty note,
    // the same as a plain success.
    QTest::newRow("refused") << QStringLiteral("color: rgb(255, 0%, 0);") << QString();
}

void tst_PastedColor::notes()
{
    QFETCH(QString, text);
    QFETCH(QString, note);
    QCOMPARE(PastedColorNote(ReadPastedColor(text)), note);
}

// Templates whose texts read back, and those that could be read more than
// one way or lose precision.
void tst_PastedColor::templates_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    auto row = [](const char *name, const char *tmpl, const char *text, const char *color) {
        QTest::newRow(name) << QString::fromUtf8(tmpl) << QString::fromUtf8(text)
                            << QString::fromLatin1(color);
    };
    row("decimal", "rgb8({r}, {g}, {b})", "rgb8(51, 230, 140)", "33E68C");
    // Two-digit hex tokens may touch because their width is fixed. Lower-case digits in the text
    // are accepted.
    row("hex, BGR", "{b:X}{g:X}{r:X}", "8ce633", "33E68C");
    row("fractions", "[{r:f}; {g:f}; {b:f}]", "[0.2; 0.902; 0.549]", "33E68C");
    row("fixed fractions", "{r:f3} {g:f3} {b:f3}", "0.200 0.902 0.549", "33E68C");
    row("channel twice, same", "{r}/{g}/{b} ({r})", "51/230/140 (51)", "33E68C");
    row("blanks around", "  <{r},{g},{b}>  ", " <51,230,140>\n", "33E68C");
    row("braces", "{{{r} {g} {b}}}", "{51 230 140}", "33E68C");
    row("channel twice, different", "{r}/{g}/{b} ({r})", "51/230/140 (52)", "");
    row("above 255", "rgb8({r}, {g}, {b})", "rgb8(256, 230, 140)", "");
    row("fixed fraction too short", "{r:f3} {g:f3} {b:f3}", "0.2 0.902 0.549", "");
    row("other text", "rgb8({r}, {g}, {b})", "rgb8(51, 230, 140);", "");
    // Decimal channels have one to three digits, so touching tokens have no clear boundary: 11122
    // could be 1, 112, 2 or 11, 12, 2.
    row("tokens run together", "{r}{g}{b}", "51230140", "");
    // A literal 0 is no boundary either: the 0 after 23 could be the separator or the last digit
    // of 230.
    row("digit after a token", "{r}0{g}0{b}", "510230014", "");
    row("no blue", "{r} {g}", "51 230", "");
    row("hsl is rounded", "{h} {s} {l} {r}{g}{b}", "150 78 55 51230140", "");
    row("invalid template", "{q} {r} {g} {b}", "{q} 51 230 140", "");
}

void tst_PastedColor::templates()
{
    QFETCH(QString, tmpl);
    QFETCH(QString, text);
    QFETCH(QString, color);
    const std::optional<qint32> read = ReadColorTemplate(tmpl, text);
    QCOMPARE(read.has_value(), !color.isEmpty());
    if (read) {
        QCOMPARE(RrGgBb(*read), color);
        // What the template writes of the colour reads back as it.
        QCOMPARE(ReadColorTemplate(tmpl, ApplyColorTemplate(tmpl, *read)), read);
    }
}

// No application object is created; reading and writing colour texts needs none.
QTEST_APPLESS_MAIN(tst_PastedColor)
#include "tst_pastedcolor.moc"
