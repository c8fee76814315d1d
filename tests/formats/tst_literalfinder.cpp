// The colour literals in running text: what developers copy (declarations,
// custom properties, lines of code with comments, a rule over two lines),
// the names that hold them, and the near misses that hold none.
#include "ColorText.h"
#include "formats/LiteralFinder.h"

#include <QTest>

using namespace tintora;

// Runs FindColorLiterals over short texts and compares what it reports: the span, colour, holding
// name, kind of holder, enclosing groups, comment flag and refusal. Qt Test pairs the slots by
// name, so each _data slot fills a table and its partner runs once per row, while comments() and
// limit() carry their own text. Every search made with the default limit also goes through
// CheckInvariants, which reads each found span again with ParseColorLiteral. The finder and the
// parser are thus held to the same answer, and a change to either can fail here.
class tst_LiteralFinder : public QObject
{
    Q_OBJECT
  private slots:
    void literals_data();
    void literals();
    void holders_data();
    void holders();
    void groups_data();
    void groups();
    void refusals_data();
    void refusals();
    void comments();
    void limit();
    void hostileInput_data();
    void hostileInput();
};

namespace
{

QString KindName(LiteralHolder kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a new
    // holder kind. The return after the switch covers a value outside the enumeration.
    switch (kind) {
    case LiteralHolder::None:
        return QStringLiteral("none");
    case LiteralHolder::CustomProperty:
        return QStringLiteral("custom-property");
    case LiteralHolder::SassVariable:
        return QStringLiteral("sass");
    case LiteralHolder::LessVariable:
        return QStringLiteral("less");
    case LiteralHolder::Key:
        return QStringLiteral("key");
    case LiteralHolder::Property:
        return QStringLiteral("property");
    case LiteralHolder::Assignment:
        return QStringLiteral("assignment");
    }
    return QString();
}

// "#3a7bd5 3A7BD5 @background" for each literal: its text, its colour, the
// name holding it.
QStringList Describe(const QString &text, const LiteralSearch &search)
{
    // The end of a literal is exclusive, so its length is end minus begin. Alpha does not appear
    // in the line: rgba(0, 0, 0, .2) and opaque black both show 000000. The name is added only
    // when there is one, so a row without "@" also asserts that no name was found.
    QStringList lines;
    for (const FoundLiteral &f : search.literals) {
        QString line = text.mid(f.begin, f.end - f.begin) + u' ' + RrGgBb(f.color.value);
        if (!f.name.isEmpty())
            line += QStringLiteral(" @") + f.name;
        lines << line;
    }
    return lines;
}

// What every search must keep, whatever the text: literals in order, apart,
// inside the text, each reading alone as the colour it was found as.
void CheckInvariants(QStringView text, const LiteralSearch &search)
{
    // Starting at 0 makes the first comparison reject a negative begin. Later ones allow a literal
    // to start exactly where the previous one ended, but not before it.
    int last = 0;
    for (const FoundLiteral &f : search.literals) {
        QVERIFY(f.begin >= last);
        QVERIFY(f.end > f.begin && f.end <= text.size());
        last = f.end;
        // The range checks above must come first, because sliced() requires a range inside the
        // text. Alpha is compared here as well, which the expected strings of the tables leave
        // out.
        const ParseResult alone = ParseColorLiteral(text.sliced(f.begin, f.end - f.begin));
        QVERIFY(alone.ok);
        QCOMPARE(alone.color.value, f.color.value);
        QCOMPARE(alone.color.alpha, f.color.alpha);
    }
    // A negative refusedBegin means that nothing was refused. Otherwise the refused span must be
    // non-empty, end inside the text and come with a reason.
    if (search.refusedBegin >= 0) {
        QVERIFY(search.refusedEnd > search.refusedBegin && search.refusedEnd <= text.size());
        QVERIFY(!search.refusal.isEmpty());
    }
}

void Row(const char *name, const char *text, QStringList expected)
{
    QTest::newRow(name) << QString::fromUtf8(text) << expected;
}

} // namespace

void tst_LiteralFinder::literals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // What developers copy.
    Row("declaration", "background: #3a7bd5;", {"#3a7bd5 3A7BD5 @background"});
    // The literal ends at its closing parenthesis, so "!important" is not part of the reported
    // text.
    Row("important", "color: rgb(51 230 140) !important;", {"rgb(51 230 140) 33E68C @color"});
    Row("line comment", "#33e68c // accent", {"#33e68c 33E68C"});
    Row("custom property", "--brand: oklch(0.6 0.15 260);", {"oklch(0.6 0.15 260) 477ED8 @brand"});
    Row("two lines", ".btn {\n  background: #3a7bd5;\n}\n", {"#3a7bd5 3A7BD5 @background"});
    // The name is still found when a line break separates it from its value.
    Row("value on the next line", "  background:\n    #3a7bd5;", {"#3a7bd5 3A7BD5 @background"});
    Row("inline style", "<div style=\"color: tomato\">", {"tomato FF6347 @color"});
    Row("svg attribute", "<rect fill=\"#f80\" stroke=\"navy\"/>",
        {"#f80 FF8800 @fill", "navy 000080 @stroke"});
    Row("QColor call", "painter.setBrush(QColor(51, 230, 140));", {"QColor(51, 230, 140) 33E68C"});
    Row("Qt global", "painter.setPen(Qt::darkCyan);", {"Qt::darkCyan 008080"});
    Row("C define", "#define ACCENT 0x33E68C", {"0x33E68C 33E68C"});
    // With eight digits after 0x the first pair is alpha: FF is dropped from the description and
    // 33E68C remains.
    Row("Compose", "val accent = Color(0xFF33E68C)", {"Color(0xFF33E68C) 33E68C @accent"});
    // The reported text keeps the line breaks and indentation of the source. The components scale
    // by 255: 0.2 gives 51 (33), 0.9 gives 229.5, rounded to 230 (E6), and 0.55 gives 140.25,
    // rounded to 140 (8C).
    Row("SwiftUI over lines", "let accent = Color(\n    red: 0.2,\n    green: 0.9,\n    blue: 0.55\n)",
        {"Color(\n    red: 0.2,\n    green: 0.9,\n    blue: 0.55\n) 33E68C @accent"});
    // Visual Basic numbers hold red in the lowest byte, so the digits read blue, green, red: 8C E6
    // 33 becomes 33E68C. In the next row &HFF& is therefore pure red, and its closing ampersand
    // belongs to the literal.
    Row("Visual Basic", "Me.BackColor = &H8CE633", {"&H8CE633 33E68C @BackColor"});
    Row("Visual Basic short", "Me.BackColor = &HFF&", {"&HFF& FF0000 @BackColor"});
    Row("X11", "*background: rgb:33/e6/8c", {"rgb:33/e6/8c 33E68C @background"});
    Row("JSON", "{\"primary\": \"#3a7bd5\", \"on-primary\": \"#fff\"}",
        {"#3a7bd5 3A7BD5 @primary", "#fff FFFFFF @on-primary"});
    Row("uppercase function", "RGB(51, 230, 140)", {"RGB(51, 230, 140) 33E68C"});
    Row("C# call", "panel.BackColor = Color.FromArgb(51, 230, 140);",
        {"Color.FromArgb(51, 230, 140) 33E68C @BackColor"});
    // With four arguments the first is alpha, so 128 is left out and 51, 230, 140 give 33E68C. The
    // qualifying namespaces are part of the literal's text.
    Row("C# qualified", "var c = System.Drawing.Color.FromArgb(128, 51, 230, 140);",
        {"System.Drawing.Color.FromArgb(128, 51, 230, 140) 33E68C @c"});
    Row("Android", "paint.setColor(Color.rgb(51, 230, 140)); // accent", {"Color.rgb(51, 230, 140) 33E68C"});
    Row("Android parse", "int c = Color.parseColor(\"#8033E68C\");",
        {"Color.parseColor(\"#8033E68C\") 33E68C @c"});
    Row("Flutter", "const accent = Color.fromRGBO(51, 230, 140, 1.0);",
        {"Color.fromRGBO(51, 230, 140, 1.0) 33E68C @accent"});
    Row("Java", "g.setColor(new Color(51, 230, 140));", {"new Color(51, 230, 140) 33E68C"});
    Row("Java decode", "Color c = Color.decode(\"#33E68C\");", {"Color.decode(\"#33E68C\") 33E68C @c"});
    // Several in one text.
    Row("shorthand", "border: 1px solid rgba(0, 0, 0, .2);", {"rgba(0, 0, 0, .2) 000000 @border"});
    // Both colours lie inside a function call, yet each takes the name of the declaration around
    // it. "to right" and the 50% stop add nothing.
    Row("gradient", "background: linear-gradient(to right, red, #00f 50%);",
        {"red FF0000 @background", "#00f 0000FF @background"});
    Row("shadows", "box-shadow: 0 0 2px rgb(0 0 0 / 50%), 0 0 4px blue;",
        {"rgb(0 0 0 / 50%) 000000 @box-shadow", "blue 0000FF @box-shadow"});
    Row("rule", "a { color: #333; background-color: white }",
        {"#333 333333 @color", "white FFFFFF @background-color"});
    // #fff0 would be a valid four-digit colour, but the brace after it makes it a selector. Only
    // the value inside the block counts.
    Row("selector and value", "#fff0 { color: #fff }", {"#fff FFFFFF @color"});
    Row("quoted names", "const accents = ['tomato', \"teal\"];",
        {"tomato FF6347 @accents", "teal 008080 @accents"});
    Row("name in a value", "$border: 1px solid Tomato;", {"Tomato FF6347 @border"});
    // Each item in the brackets takes the name in front of the list, not just the first.
    Row("comma-free list", "colors = [0xFF0000, 0x00FF00]",
        {"0xFF0000 FF0000 @colors", "0x00FF00 00FF00 @colors"});
    // Near misses: nothing that is a colour.
    Row("include", "#include <stdio.h>", {});
    Row("fragment", "see page.html#fade and /#abc", {});
    // #123 has the shape of a three-digit colour; the ampersand before it marks a character
    // reference instead.
    Row("entity", "&#123; &#x1F600;", {});
    Row("id selector", "#fade { color: inherit; }", {});
    // bad, add and dad consist of hex digits only, so the finder has to tell from what follows (a
    // class, a pseudo-class, an attribute) that these are selectors.
    Row("id selector with a class", "#bad.active, #add:hover, #dad[href] > a {}", {});
    Row("prose", "the red car and the blue sky", {});
    // The digit counts are 2, 7 and 10, none of which makes a colour after 0x.
    Row("small hex numbers", "0x10 and 0x1234567 and 0xFF336699AA", {});
    Row("bare digits in text", "decade 123456 face 33e68c", {});
    Row("member", "theme.red and this.blue", {});
    Row("comparison", "if (x == red) return blue != y;", {});
    // Here the colour names stand before the colon, as keys, and the values are plain numbers.
    Row("key named like a colour", "{\"red\": 1, tan: 2}", {});
    Row("word with a colour inside", "colorful: reddish;", {});
    Row("named colour commented out", "// color: red", {});
    Row("custom property reference", "color: var(--brand);", {});
    Row("current colour", "fill: currentColor;", {});
    // Compare &HFF& above, which is accepted as the value of an assignment. With no such holder, a
    // short number like this one is not taken for a colour.
    Row("short VB hex outside a value", "Const Flags As Long &H10", {});
    // Unlike its neighbours this row does expect a literal: the unknown function is passed over,
    // and the hex colour among its arguments is found without a name.
    Row("function of another name", "mix(#33e68c, 50%)", {"#33e68c 33E68C"});
    Row("other class's method", "Paint.rgb(51, 230, 140) and theme.Color.rgb", {});
    Row("constructor of another class", "new Paint(51, 230, 140)", {});
    Row("empty", "", {});
}

void tst_LiteralFinder::literals()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const LiteralSearch search = FindColorLiterals(text);
    CheckInvariants(text, search);
    QCOMPARE(Describe(text, search), expected);
    // The default limit must not cut off any of these short texts, including those with no literal
    // at all.
    QVERIFY(search.complete);
}

void tst_LiteralFinder::holders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // The text doubles as the row's tag, so a failure shows the snippet itself. Texts should
    // therefore stay distinct.
    auto row = [](const char *text, const char *name, const char *kind) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(name) << QString::fromUtf8(kind);
    };
    row("--brand-500: #3a7bd5;", "brand-500", "custom-property");
    row(":root { --brand-500: #3a7bd5; }", "brand-500", "custom-property");
    // The leading sign decides the kind and is stripped from the name: "$accent" is reported as
    // "accent" of kind sass.
    row("$accent: #33e68c !default;", "accent", "sass");
    row("@accent: #33e68c;", "accent", "less");
    row("primary: '#3a7bd5',", "primary", "key");
    row("\"primary\": \"#3a7bd5\"", "primary", "key");
    row("{ 'primary' : '#3a7bd5' }", "primary", "key");
    row("primary: \"#3a7bd5\"  # YAML", "primary", "key");
    row("val accent = Color(0xFF33E68C)", "accent", "assignment");
    // The type annotation changes the kind from the row above: the name is now followed by a
    // colon, so it counts as a key. The name must still be "accent", not the type "Color" next to
    // the equals sign.
    row("val accent: Color = Color(0xFF33E68C)", "accent", "key");
    row("const accent: string = '#33e68c';", "accent", "key");
    row("accent = \"#33e68c\"", "accent", "assignment");
    row(".btn { background: #3a7bd5 }", "background", "property");
    row("a:hover { color: #3a7bd5 }", "color", "property");
    // The same declaration is a property inside the braces of a rule, as two rows up, but only a
    // key when it stands alone.
    row("background: #3a7bd5;", "background", "key");
    row("#3a7bd5", "", "none");
    row("draw(#3a7bd5)", "", "none");
    // A finished statement holds nothing after its semicolon, so neither "x" here nor "accent" in
    // the next row may be given to the colour.
    row("x = 1; #3a7bd5", "", "none");
    row("accent: 1;\n#3a7bd5", "", "none");
}

void tst_LiteralFinder::holders()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const LiteralSearch search = FindColorLiterals(text);
    CheckInvariants(text, search);
    // QCOMPARE leaves the function on a mismatch, so the lines below index the list only when it
    // has exactly one entry.
    QCOMPARE(search.literals.size(), 1);
    QCOMPARE(search.literals[0].name, name);
    QCOMPARE(KindName(search.literals[0].holder), kind);
}

void tst_LiteralFinder::groups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("name");
    // Groups run from the outermost to the innermost. The dotted "module.exports" contributes only
    // its last part, and the bare number 500 serves as a name.
    QTest::newRow("tailwind") << QStringLiteral(
                                     "module.exports = {\n  theme: {\n    extend: {\n      colors: {\n"
                                     "        brand: {\n          500: '#3a7bd5',\n        },\n"
                                     "      },\n    },\n  },\n}\n")
                              << QStringList{"exports", "theme", "extend", "colors", "brand"}
                              << QStringLiteral("500");
    // The outer brace has no name and adds no group. The quoted "$value" keeps its dollar sign,
    // unlike a Sass variable, and the string "color" is not itself a literal.
    QTest::newRow("design tokens")
        << QStringLiteral("{\"color\": {\"brand\": {\"$type\": \"color\", \"$value\": \"#3a7bd5\"}}}")
        << QStringList{"color", "brand"} << QStringLiteral("$value");
    QTest::newRow("object") << QStringLiteral("const theme = { primary: '#3a7bd5' };") << QStringList{"theme"}
                            << QStringLiteral("primary");
    // A selector is not a group, so the list stays empty although the colour is inside a block.
    QTest::newRow("rule") << QStringLiteral(".card:hover { border-color: #3a7bd5; }") << QStringList{}
                          << QStringLiteral("border-color");
    // The closing brace ends group "a", which must not leak into the key on the next line.
    QTest::newRow("closed block") << QStringLiteral("a: { b: 1 }\nc: '#3a7bd5'") << QStringList{}
                                  << QStringLiteral("c");
}

void tst_LiteralFinder::groups()
{
    QFETCH(QString, text);
    QFETCH(QStringList, groups);
    QFETCH(QString, name);
    const LiteralSearch search = FindColorLiterals(text);
    CheckInvariants(text, search);
    QCOMPARE(search.literals.size(), 1);
    QCOMPARE(search.literals[0].groups, groups);
    QCOMPARE(search.literals[0].name, name);
}

// What the user hears when a text holds something like a literal that the
// parser refuses.
void tst_LiteralFinder::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("mixed comma form")
        << QStringLiteral("color: rgb(255, 0%, 0);")
        << QStringLiteral("rgb(255, 0%, 0): the comma form cannot mix numbers and percentages");
    // The message starts with the refused text, then a colon and the reason. The quoted text
    // leaves out the semicolon, as it does for the unclosed call below.
    QTest::newRow("five digits") << QStringLiteral("background: #3a7bd;")
                                 << QStringLiteral("#3a7bd: a hex color has 3, 4, 6 or 8 digits, not 5");
    QTest::newRow("unclosed") << QStringLiteral("color: rgb(1 2 3;")
                              << QStringLiteral("rgb(1 2 3: ')' is missing");
    // A word that is no colour is not a refusal, so the message is empty.
    QTest::newRow("none") << QStringLiteral("color: inherit;") << QString();
}

void tst_LiteralFinder::refusals()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const LiteralSearch search = FindColorLiterals(text);
    CheckInvariants(text, search);
    QVERIFY(search.literals.isEmpty());
    QCOMPARE(RefusalMessage(text, search), message);
}

void tst_LiteralFinder::comments()
{
    const QString text = QStringLiteral("color: #fff; /* was #000, red */\n"
                                        "<!-- fill: #f00 -->\n"
                                        "// rgb(1 2 3)\n"
                                        "stroke: /* brand */ #3a7bd5;");
    const LiteralSearch search = FindColorLiterals(text);
    CheckInvariants(text, search);
    // Hex and functional colours inside comments are reported, but the bare name "red" is not.
    // "fill" in the HTML comment does not become a name for #f00, while "stroke" still reaches its
    // value across the comment in between.
    QCOMPARE(Describe(text, search), (QStringList{"#fff FFFFFF @color", "#000 000000", "#f00 FF0000",
                                                  "rgb(1 2 3) 010203", "#3a7bd5 3A7BD5 @stroke"}));
    QList<bool> inComment;
    for (const FoundLiteral &f : search.literals)
        inComment << f.inComment;
    QCOMPARE(inComment, (QList<bool>{false, true, true, true, false}));
}

void tst_LiteralFinder::limit()
{
    const QString text = QStringLiteral("#111 #222 #333 #444");
    const LiteralSearch some = FindColorLiterals(text, 2);
    QCOMPARE(Describe(text, some), (QStringList{"#111 111111", "#222 222222"}));
    QVERIFY(!some.complete);
    // A limit equal to the number of literals still counts as complete; the flag turns false only
    // when something is left over, as with the limit of 2 above.
    const LiteralSearch all = FindColorLiterals(text, 4);
    QCOMPARE(all.literals.size(), 4);
    QVERIFY(all.complete);
}

// Texts built to trip a scanner up: unbalanced quotes, parentheses and
// comments, deep nesting, binary bytes. The search stays inside the text and
// still finds the literal at the end.
void tst_LiteralFinder::hostileInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("open calls") << QString(QStringLiteral("rgb(")).repeated(5000) +
                                       QStringLiteral(" #3a7bd5");
    QTest::newRow("quotes") << QString(QStringLiteral("'\"`")).repeated(5000) + QStringLiteral("\n#3a7bd5");
    QTest::newRow("open comment tail") << QStringLiteral("#3a7bd5 /* ") + QString(10000, u'*');
    QTest::newRow("braces") << QString(10000, u'{') + QStringLiteral("a: #3a7bd5") + QString(10000, u'}');
    // Closers with no opener: the nesting must not fall below the outermost level.
    QTest::newRow("closing first") << QString(10000, u'}') + QString(10000, u')') + QStringLiteral("#3a7bd5");
    QTest::newRow("long word") << QString(100000, u'a') + QStringLiteral(" #3a7bd5");
    // The chain runs straight into Color(...), so a scan backwards for a qualified name meets
    // 10000 parts. The test looks only at the last literal, which leaves open how the call itself
    // is read.
    QTest::newRow("long name chain") << QString(QStringLiteral("a.")).repeated(10000) +
                                            QStringLiteral("Color(0xFF3A7BD5) #3a7bd5");
    QString binary;
    // 7919 is odd and so shares no factor with 65536: the loop yields every 16-bit code unit
    // exactly once, lone surrogates and the null character included, in the same scattered order
    // on each run. For example, i = 9 gives 71271 % 65536 = 5735. The largest product, about 519
    // million, fits in an int.
    for (int i = 0; i < 65536; ++i)
        binary += QChar(char16_t(i * 7919 % 65536));
    QTest::newRow("binary") << binary + QStringLiteral("\n#3a7bd5");
}

void tst_LiteralFinder::hostileInput()
{
    QFETCH(QString, text);
    const LiteralSearch search = FindColorLiterals(text);
    CheckInvariants(text, search);
    // This has to precede last(), which needs a non-empty list.
    QVERIFY(!search.literals.isEmpty());
    QCOMPARE(text.mid(search.literals.last().begin, 7), QStringLiteral("#3a7bd5"));
    // The view's end is where the search stops: nothing past it is read.
    const QStringView cut = QStringView(text).first(text.size() - 1);
    // In rows that end with the literal, the cut leaves #3a7bd, whose five digits are refused. A
    // search that read the missing digit would report an end beyond the view, which
    // CheckInvariants rejects. Whether a literal is found at all is not asserted for the shortened
    // text.
    const LiteralSearch shorter = FindColorLiterals(cut);
    CheckInvariants(cut, shorter);
}

// This main creates no application object; the tests need neither an event loop nor a GUI.
QTEST_APPLESS_MAIN(tst_LiteralFinder)
#include "tst_literalfinder.moc"
