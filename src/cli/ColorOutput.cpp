/*
 * Turns colours, contrast results and nearest-colour matches into command-line output, as a
 * terminal colour block or as JSON. A colour comes in as a qint32 with red in the low byte, green
 * in the next and blue in the third, and the unpacking here relies on that order. The builders
 * return objects rather than text, so JsonLine comes last and makes the line to print.
 */
#include "cli/ColorOutput.h"

#include "contrast/Apca.h"
#include "contrast/ContrastReport.h"
#include "formats/ColorSpaces.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tintora
{

namespace
{

QJsonArray Triple(const ColorTriple &t)
{
    return QJsonArray{t[0], t[1], t[2]};
}

} // namespace

QString TerminalSwatch(qint32 color)
{
    // The reset stands before the last space, so that the gap and whatever follows keep the
    // terminal's own colours.
    return QStringLiteral("\x1b[48;2;%1;%2;%3m  \x1b[0m ")
        .arg(color & 0xFF)
        .arg(color >> 8 & 0xFF)
        .arg(color >> 16 & 0xFF);
}

QString HexOf(qint32 color)
{
    // Padding to two digits keeps the length at seven: 0x000A80 has red 80, green 0A and blue 00,
    // and gives "#800A00". Bits above the third byte are masked away.
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(color >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(color >> 16 & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QJsonObject ColorJson(qint32 color)
{
    // Shifts bind tighter than the mask. Dividing by 255.0 keeps the fraction, which an integer
    // division would lose: 128 becomes about 0.502.
    const ColorTriple srgb{(color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0};
    QJsonObject o;
    o.insert(QStringLiteral("hex"), HexOf(color));
    o.insert(QStringLiteral("red"), color & 0xFF);
    o.insert(QStringLiteral("green"), color >> 8 & 0xFF);
    o.insert(QStringLiteral("blue"), color >> 16 & 0xFF);
    o.insert(QStringLiteral("srgb"), Triple(srgb));
    o.insert(QStringLiteral("hsl"), Triple(ConvertColor(ColorSpace::Srgb, ColorSpace::Hsl, srgb)));
    o.insert(QStringLiteral("oklch"), Triple(ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, srgb)));
    o.insert(QStringLiteral("lab"), Triple(ConvertColor(ColorSpace::Srgb, ColorSpace::Lab, srgb)));
    return o;
}

QJsonObject ContrastJson(const ContrastSummary &s, const QString &textInput, const QString &backgroundInput)
{
    QJsonObject o;
    o.insert(QStringLiteral("text"), HexOf(s.text));
    o.insert(QStringLiteral("background"), HexOf(s.background));
    o.insert(QStringLiteral("textInput"), textInput);
    o.insert(QStringLiteral("backgroundInput"), backgroundInput);
    o.insert(QStringLiteral("ratio"), s.ratio);
    o.insert(QStringLiteral("ratioText"), ContrastRatioText(s.ratio));
    QJsonObject levels;
    for (const ContrastLevel level : kContrastLevels) {
        QJsonObject l;
        l.insert(QStringLiteral("required"), RequiredRatio(level));
        l.insert(QStringLiteral("pass"), s.Meets(level));
        levels.insert(ContrastLevelKey(level), l);
    }
    o.insert(QStringLiteral("levels"), levels);
    o.insert(QStringLiteral("apcaLc"), s.apcaLc);
    o.insert(QStringLiteral("apcaText"), ApcaContrastText(s.apcaLc));
    o.insert(QStringLiteral("fixLevel"), ContrastLevelKey(s.fixLevel));
    // The "fix" key is there either way, null without a fix; "fixDeltaE2000" comes only with one.
    if (s.fix) {
        o.insert(QStringLiteral("fix"), HexOf(*s.fix));
        o.insert(QStringLiteral("fixDeltaE2000"), s.fixDeltaE2000);
    } else {
        o.insert(QStringLiteral("fix"), QJsonValue::Null);
    }
    return o;
}

QJsonObject NearestJson(const NearestColor &nearest, ColorSetId set, const QString &input, qint32 color)
{
    QJsonObject o;
    o.insert(QStringLiteral("input"), input);
    o.insert(QStringLiteral("color"), HexOf(color));
    o.insert(QStringLiteral("set"), ColorSetKey(set));
    o.insert(QStringLiteral("nearest"), HexOf(nearest.entry.color));
    o.insert(QStringLiteral("code"), nearest.entry.code);
    o.insert(QStringLiteral("deltaE2000"), nearest.deltaE2000);
    o.insert(QStringLiteral("text"), NearestReportLine(nearest));
    return o;
}

QString JsonLine(const QJsonObject &object)
{
    // Compact form escapes line breaks inside strings, so one object stays one line. QJsonObject
    // sorts its keys, so the order of the inserts doesn't show.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
}

} // namespace tintora
