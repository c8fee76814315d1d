// The Qt forms against Qt itself: what QColor makes of the same code.
#include "ColorText.h"
#include "formats/LiteralParser.h"
#include "formats/NamedColors.h"

#include <QColor>
#include <QTest>

using namespace tintora;

// Writes Qt colour code as text, parses it with ParseColorLiteral and compares the result with
// what QColor makes of the same values. Parsed and Of bring both sides to RRGGBB, so a difference
// in alpha does not show. The tests cover the global colours, CSS names, hex strings and numeric
// constructors.
class tst_QtColorForms : public QObject
{
    Q_OBJECT
  private slots:
    void globalColors();
    void names();
    void hexStrings();
    void floats();
};

namespace
{

QString Of(const QColor &c)
{
    return QString::asprintf("%02X%02X%02X", c.red(), c.green(), c.blue());
}

// A refusal comes back as text with its reason, so the failed comparison prints why the literal
// was not read.
QString Parsed(const QString &literal)
{
    const ParseResult r = ParseColorLiteral(literal);
    return r.ok ? RrGgBb(r.color.value) : QStringLiteral("refused: ") + r.error;
}

} // namespace

void tst_QtColorForms::globalColors()
{
    const std::pair<const char *, Qt::GlobalColor> colours[] = {
        {"white", Qt::white},       {"black", Qt::black},           {"red", Qt::red},
        {"darkRed", Qt::darkRed},   {"green", Qt::green},           {"darkGreen", Qt::darkGreen},
        {"blue", Qt::blue},         {"darkBlue", Qt::darkBlue},     {"cyan", Qt::cyan},
        {"darkCyan", Qt::darkCyan}, {"magenta", Qt::magenta},       {"darkMagenta", Qt::darkMagenta},
        {"yellow", Qt::yellow},     {"darkYellow", Qt::darkYellow}, {"gray", Qt::gray},
        {"darkGray", Qt::darkGray}, {"lightGray", Qt::lightGray},   {"transparent", Qt::transparent},
        {"color0", Qt::color0},     {"color1", Qt::color1},
    };
    // Ties this list to the program's table: an entry added to one of them alone fails here,
    // before the loop.
    QCOMPARE(QtGlobalColors().size(), std::size(colours));
    for (const auto &[name, value] : colours) {
        const QString qualified = QStringLiteral("Qt::") + QLatin1String(name);
        QCOMPARE(Parsed(qualified), Of(QColor(value)));
        QCOMPARE(Parsed(QStringLiteral("QColor(%1)").arg(qualified)), Of(QColor(value)));
    }
}

// QColor knows the CSS names too.
void tst_QtColorForms::names()
{
    for (const NamedColor &c : CssNamedColors()) {
        const QString name = QString::fromLatin1(c.name);
        const QColor q = QColor::fromString(name);
        if (!q.isValid())
            continue; // a name newer than this Qt
        QCOMPARE(RrGgBb(c.value), Of(q));
        // Upper case, since QColor takes names in either case.
        QCOMPARE(Parsed(QStringLiteral("QColor(\"%1\")").arg(name.toUpper())), Of(q));
    }
}

void tst_QtColorForms::hexStrings()
{
    // Eight digits start with the alpha, so #80336699 is 336699; nine and twelve digits give three
    // and four to a channel.
    for (const char *s :
         {"#369", "#fff", "#336699", "#80336699", "#00ffffff", "#123456789", "#800800fff", "#123412341234",
          "#fedcba987654", "#000000000", "#FFFFFFFFFFFF", "#7ff7ff7ff", "#808080808"}) {
        const QString text = QString::fromLatin1(s);
        QCOMPARE(Parsed(QStringLiteral("QColor(\"%1\")").arg(text)), Of(QColor::fromString(text)));
    }
}

void tst_QtColorForms::floats()
{
    for (int i = 0; i <= 1000; ++i) {
        const double f = i / 1000.0;
        // Seventeen significant digits carry a double through text unchanged, so both sides round
        // the same number.
        const QString text = QString::number(f, 'g', 17);
        QCOMPARE(Parsed(QStringLiteral("QColor::fromRgbF(%1, 0, 1)").arg(text)),
                 Of(QColor::fromRgbF(f, 0, 1)));
    }
    for (int byte = 0; byte < 256; ++byte) {
        const QColor q(byte, 255 - byte, byte / 2);
        QCOMPARE(Parsed(QStringLiteral("QColor(%1, %2, %3)").arg(q.red()).arg(q.green()).arg(q.blue())),
                 Of(q));
        // rgb() includes the alpha FF: byte 0 gives green as ff00ff00, written in decimal below as
        // 4278255360, which is more than a signed 32-bit integer holds.
        QCOMPARE(Parsed(QStringLiteral("QColor(0x%1)").arg(q.rgb(), 8, 16, QLatin1Char('0'))), Of(q));
        QCOMPARE(Parsed(QStringLiteral("QColor::fromRgb(%1)").arg(q.rgba())), Of(QColor::fromRgb(q.rgba())));
    }
}

QTEST_APPLESS_MAIN(tst_QtColorForms)
#include "tst_qtcolorforms.moc"
