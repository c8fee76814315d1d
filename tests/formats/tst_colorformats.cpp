// The format table and the user formats. The exhaustive round trip of every
// format is tst_colorformats_roundtrip.
#include "formats/CssRounding.h"
#include "formats/Formats.h"
#include "formats/LiteralParser.h"
#include "formats/UserFormat.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tintora;

class tst_ColorFormats : public QObject
{
    Q_OBJECT
  private slots:
    void table();
    void examples_data();
    void examples();
    void numbersAreShortest_data();
    void numbersAreShortest();
    void templates_data();
    void templates();
    void templateErrors_data();
    void templateErrors();
    void formatNames_data();
    void formatNames();
    void settingsRoundTrip();
    void settingsSkipBroken();
};

namespace
{

constexpr qint32 Rgb(int r, int g, int b)
{
    return r | g << 8 | b << 16;
}

// Colours that stress the writers: primaries, greys, a hue near 360,
// components at 0 and 255, values with halves.
const qint32 kSamples[] = {Rgb(0, 0, 0),    Rgb(255, 255, 255), Rgb(255, 0, 0),   Rgb(0, 255, 0),
                           Rgb(0, 0, 255),  Rgb(128, 128, 128), Rgb(1, 1, 1),     Rgb(254, 254, 254),
                           Rgb(255, 0, 1),  Rgb(51, 230, 140),  Rgb(255, 128, 0), Rgb(86, 52, 18),
                           Rgb(18, 52, 86), Rgb(0, 1, 0),       Rgb(1, 0, 255),   Rgb(250, 251, 252)};

QChar AccessKey(const char *caption)
{
    const QString c = QString::fromUtf8(caption);
    const qsizetype amp = c.indexOf(u'&');
    return amp >= 0 && amp + 1 < c.size() ? c[amp + 1].toLower() : QChar();
}

} // namespace

void tst_ColorFormats::table()
{
    QSet<QString> names;
    QSet<QChar> keys;
    for (const ColorFormat &f : ColorFormats()) {
        const QString name = QString::fromLatin1(f.name);
        QVERIFY2(!names.contains(name), f.name);
        names.insert(name);
        QCOMPARE(FindColorFormat(name.toUpper()), &f);
        const QString caption = QString::fromUtf8(f.caption);
        QCOMPARE(caption.count(u'&'), 1); // one access key, no "&&"
        const QChar key = AccessKey(f.caption);
        QVERIFY2(!key.isNull() && key != u' ', f.caption);
        QVERIFY2(!keys.contains(key), f.caption);
        keys.insert(key);
    }
    for (const char *required :
         {"html", "vb", "bare", "css-hex", "css-rgb", "css-rgb-legacy", "css-hsl", "css-hwb", "css-oklch",
          "css-lab", "qt", "compose", "swiftui", "glsl", "win32", "vb-long"})
        QVERIFY2(FindColorFormat(QString::fromLatin1(required)), required);
    QVERIFY(!FindColorFormat(u"nosuchformat"));
    QVERIFY(!FindColorFormat(u""));
}

// Worked by hand. 51, 230, 140: 51/255 is 0.2; 230/255 = 0.90196 and 0.9
// gives 229.5, which rounds up to 230; 140/255 = 0.54902 and 0.5 would give
// 127.5, 0.55 gives 140.25. HSL: lightness (0.902 + 0.2) / 2 = 55.1%,
// saturation 78.2%, hue 149.8; hsl(150 78% 55%) gives back 50.7, 229.8 and
// 140.25, so no decimal is needed.
void tst_ColorFormats::examples_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("text");
    const qint32 c = Rgb(51, 230, 140);
    const std::pair<const char *, const char *> rows[] = {
        {"html", "#33E68C"},
        {"vb", "&H8CE633"},
        {"bare", "33E68C"},
        {"css-hex", "#33e68c"},
        {"css-rgb", "rgb(51 230 140)"},
        {"css-rgb-legacy", "rgb(51, 230, 140)"},
        {"css-hsl", "hsl(150 78% 55%)"},
        {"qt", "QColor(51, 230, 140)"},
        {"compose", "Color(0xFF33E68C)"},
        {"swiftui", "Color(red: 0.2, green: 0.9, blue: 0.55)"},
        {"glsl", "vec3(0.2, 0.9, 0.55)"},
        {"win32", "RGB(51, 230, 140)"},
        {"vb-long", "9233971&"}, // 51 + 256 * 230 + 65536 * 140
    };
    for (const auto &[format, text] : rows)
        QTest::newRow(format) << QString::fromLatin1(format) << c << QString::fromLatin1(text);
    QTest::newRow("hsl of white") << "css-hsl" << Rgb(255, 255, 255) << "hsl(0 0% 100%)";
    QTest::newRow("hsl of grey: 50% is 127.5, rounded up")
        << "css-hsl" << Rgb(128, 128, 128) << "hsl(0 0% 50%)";
    QTest::newRow("hwb of black") << "css-hwb" << Rgb(0, 0, 0) << "hwb(0 0% 100%)";
    QTest::newRow("hwb of red") << "css-hwb" << Rgb(255, 0, 0) << "hwb(0 0% 0%)";
    QTest::newRow("oklch of black") << "css-oklch" << Rgb(0, 0, 0) << "oklch(0 0 0)";
    QTest::newRow("oklch of white") << "css-oklch" << Rgb(255, 255, 255) << "oklch(1 0 0)";
    QTest::newRow("lab of white") << "css-lab" << Rgb(255, 255, 255) << "lab(100 0 0)";
    QTest::newRow("lab of black") << "css-lab" << Rgb(0, 0, 0) << "lab(0 0 0)";
    QTest::newRow("vb-long of white") << "vb-long" << Rgb(255, 255, 255) << "16777215&";
    QTest::newRow("swiftui of 1/255")
        << "swiftui" << Rgb(1, 0, 255) << "Color(red: 0.004, green: 0, blue: 1)";
}

void tst_ColorFormats::examples()
{
    QFETCH(QString, format);
    QFETCH(qint32, color);
    QFETCH(QString, text);
    const ColorFormat *f = FindColorFormat(format);
    QVERIFY(f);
    QCOMPARE(f->write(color), text);
}

// Numbers carry no trailing zeros, no "-0" and no exponent; each 0..1
// fraction is the shortest that reads back as its byte.
void tst_ColorFormats::numbersAreShortest_data()
{
    QTest::addColumn<QString>("format");
    for (const char *f : {"css-hsl", "css-hwb", "css-oklch", "css-lab", "swiftui", "glsl"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void tst_ColorFormats::numbersAreShortest()
{
    QFETCH(QString, format);
    const ColorFormat *f = FindColorFormat(format);
    QVERIFY(f);
    const QRegularExpression badNumber(
        QStringLiteral("\\.\\d*0(?!\\d)|-0(?![.\\d])|\\de[+-]?\\d|\\.(?!\\d)"));
    for (qint32 seed = 0; seed < 4096; ++seed) {
        const qint32 color = qint32((quint32(seed) * 2654435761u) & 0xFFFFFF);
        const QString text = f->write(color);
        QVERIFY2(!badNumber.match(text).hasMatch(), qPrintable(text));
    }
    for (qint32 color : kSamples)
        QVERIFY2(!badNumber.match(f->write(color)).hasMatch(), qPrintable(f->write(color)));
    if (format != u"swiftui" && format != u"glsl")
        return;
    const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    for (int byte = 0; byte < 256; ++byte) {
        const QString text = f->write(Rgb(byte, byte, byte));
        const QString value = number.match(text, text.indexOf(u'(')).captured();
        const qsizetype decimals = value.contains(u'.') ? value.size() - value.indexOf(u'.') - 1 : 0;
        for (qsizetype d = 0; d < decimals; ++d) {
            const double shorter = QString::number(byte / 255.0, 'f', int(d)).toDouble();
            QVERIFY2(CssRoundChannel(shorter) != byte, qPrintable(text));
        }
    }
}

void tst_ColorFormats::templates_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("text");
    const qint32 c = Rgb(51, 230, 140);
    QTest::newRow("decimal") << "Color.FromArgb({r}, {g}, {b})" << c << "Color.FromArgb(51, 230, 140)";
    QTest::newRow("hex lower") << "#{r:x}{g:x}{b:x}" << c << "#33e68c";
    QTest::newRow("hex upper") << "0xFF{r:X}{g:X}{b:X}" << c << "0xFF33E68C";
    QTest::newRow("hex pads") << "{r:X}{g:x}" << Rgb(10, 11, 0) << "0A0b";
    QTest::newRow("fraction") << "{r:f} {g:f} {b:f}" << c << "0.2 0.9 0.55";
    QTest::newRow("fixed fraction") << "{r:f3}, {b:f1}" << c << "0.200, 0.5";
    QTest::newRow("hsl shortest") << "hsl({h}, {s}%, {l}%)" << c << "hsl(150, 78%, 55%)";
    QTest::newRow("hsl fixed") << "{h:1} {s:0} {l:2}" << c << "149.8 78 55.10";
    QTest::newRow("hue never 360") << "{h:0}" << Rgb(255, 0, 1) << "0";
    QTest::newRow("braces") << "{{r}} = {r}" << c << "{r} = 51";
    QTest::newRow("closing brace") << "a }} b" << c << "a } b";
    QTest::newRow("no tokens") << "plain" << c << "plain";
    QTest::newRow("invalid token kept") << "{q} {r}" << c << "{q} 51";
    QTest::newRow("unclosed kept") << "{r {g}" << c << "{r 230";
    QTest::newRow("unicode kept") << "\u00bb{r}\u00ab" << c << "\u00bb51\u00ab";
}

void tst_ColorFormats::templates()
{
    QFETCH(QString, tmpl);
    QFETCH(qint32, color);
    QFETCH(QString, text);
    QCOMPARE(ApplyColorTemplate(tmpl, color), text);
}

void tst_ColorFormats::templateErrors_data()
{
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("position");
    QTest::newRow("valid") << "rgb({r}, {g}, {b}) {h:2} {r:f6} {{}}" << true << -1;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("unknown token") << "ab{q}" << false << 2;
    QTest::newRow("empty token") << "{}" << false << 0;
    QTest::newRow("bad style") << "{r:y}" << false << 0;
    QTest::newRow("bad decimals") << "{r:f7}" << false << 0;
    QTest::newRow("bad hsl style") << "{h:x}" << false << 0;
    QTest::newRow("two letters") << "{rg}" << false << 0;
    QTest::newRow("unclosed") << "x{r" << false << 1;
    QTest::newRow("nested open") << "{r{g}}" << false << 0;
    QTest::newRow("lone close") << "a}" << false << 1;
    QTest::newRow("control character") << "a\tb" << false << 1;
    QTest::newRow("too long") << QString(kMaxTemplateLength + 1, u'x') << false << kMaxTemplateLength;
}

void tst_ColorFormats::templateErrors()
{
    QFETCH(QString, tmpl);
    QFETCH(bool, ok);
    QFETCH(int, position);
    const TemplateCheck check = ValidateColorTemplate(tmpl);
    QCOMPARE(check.ok, ok);
    QCOMPARE(check.errorPos, position);
    QCOMPARE(check.error.isEmpty(), ok);
}

void tst_ColorFormats::formatNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "WinForms" << true;
    QTest::newRow("blanks inside") << "C# Color" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("built-in") << "HTML" << false;
    QTest::newRow("control") << "a\nb" << false;
    QTest::newRow("quote") << "\"q\"" << false;
    QTest::newRow("long") << QString(kMaxFormatNameLength + 1, u'n') << false;
}

void tst_ColorFormats::formatNames()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QCOMPARE(ValidateUserFormatName(name).ok, ok);
}

void tst_ColorFormats::settingsRoundTrip()
{
    const QList<UserColorFormat> formats = {
        {QStringLiteral("WinForms"), QStringLiteral("Color.FromArgb({r}, {g}, {b})")},
        {QStringLiteral("Padded"), QStringLiteral("  {r:X}{g:X}{b:X}  ")},
        {QStringLiteral("Quoted"), QStringLiteral("\"#{r:x}{g:x}{b:x}\"")},
    };
    const QList<std::pair<QString, QString>> pairs = UserFormatsToKeyValues(formats);
    QCOMPARE(pairs.size(), 6);
    QCOMPARE(pairs[0], std::make_pair(QStringLiteral("Name1"), QStringLiteral("\"WinForms\"")));
    QCOMPARE(pairs[3],
             std::make_pair(QStringLiteral("Template2"), QStringLiteral("\"  {r:X}{g:X}{b:X}  \"")));
    // What the settings file gives back: values trimmed, keys in any order and case.
    QList<std::pair<QString, QString>> stored;
    for (auto it = pairs.crbegin(); it != pairs.crend(); ++it)
        stored.append({it->first.toUpper(), QStringLiteral("  ") + it->second + QStringLiteral(" ")});
    const QList<UserColorFormat> back = UserFormatsFromKeyValues(stored);
    QCOMPARE(back.size(), formats.size());
    for (qsizetype i = 0; i < formats.size(); ++i) {
        QCOMPARE(back[i].name, formats[i].name);
        QCOMPARE(back[i].tmpl, formats[i].tmpl);
    }
}

void tst_ColorFormats::settingsSkipBroken()
{
    const QList<std::pair<QString, QString>> stored = {
        {QStringLiteral("Name1"), QStringLiteral("\"Good\"")},
        {QStringLiteral("Template1"), QStringLiteral("\"{r}\"")},
        {QStringLiteral("Name2"), QStringLiteral("\"Broken\"")},
        {QStringLiteral("Template2"), QStringLiteral("\"{q}\"")},
        {QStringLiteral("Name3"), QStringLiteral("html")},
        {QStringLiteral("Template3"), QStringLiteral("{r}")},
        {QStringLiteral("Name4"), QStringLiteral("Unquoted")},
        {QStringLiteral("Template4"), QStringLiteral("{g}")},
        {QStringLiteral("Name6"), QStringLiteral("\"After a gap\"")},
        {QStringLiteral("Template6"), QStringLiteral("{b}")},
    };
    const QList<UserColorFormat> back = UserFormatsFromKeyValues(stored);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[0].name, QStringLiteral("Good"));
    QCOMPARE(back[1].name, QStringLiteral("Unquoted"));
    QCOMPARE(back[1].tmpl, QStringLiteral("{g}"));
}

QTEST_APPLESS_MAIN(tst_ColorFormats)
#include "tst_colorformats.moc"
