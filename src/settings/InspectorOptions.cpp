/*
 * Keeps the inspector's settings as text in one section, without a cache. Getters read with an
 * empty default, so a missing, empty or damaged value fails the parse and takes the getter's own
 * default; the window record is returned unparsed. Setters pass on the result of IniPrivateWrite.
 */
#include "settings/InspectorOptions.h"

#include "formats/LiteralParser.h"
#include "settings/INI.h"
#include "settings/Options.h"

#include <algorithm>
#include <cmath>

namespace tintora
{

namespace
{

QString Section()
{
    return QString::fromLatin1(kInspectorSection);
}

QString Read(const QString &key)
{
    return IniPrivateReadStr(IniFilePath, Section(), key, QString());
}

} // namespace

qint32 OptInspectorBackgroundGet()
{
    const ParseResult stored = ParseColorLiteral(Read(QStringLiteral("Background")));
    return stored.ok ? stored.color.value : 0xFFFFFF;
}

bool OptInspectorBackgroundSet(qint32 color)
{
    // The lowest byte is red and is written first: 0x0000FF becomes "#FF0000".
    const QString text = QStringLiteral("#%1%2%3")
                             .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg(color >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg(color >> 16 & 0xFF, 2, 16, QLatin1Char('0'))
                             .toUpper();
    return IniPrivateWrite(IniFilePath, Section(), QStringLiteral("Background"), text);
}

QString OptInspectorWindowGet()
{
    return Read(QString::fromLatin1(kInspectorWindowKey));
}

qint16 OptInspectorOpenGet()
{
    bool number = false;
    const int value = Read(QStringLiteral("Open")).trimmed().toInt(&number);
    // Any number but zero counts as open, so "2" gives 1.
    return number && value != 0 ? 1 : 0;
}

bool OptInspectorOpenSet(bool open)
{
    return IniPrivateWrite(IniFilePath, Section(), QStringLiteral("Open"),
                           open ? QStringLiteral("1") : QStringLiteral("0"));
}

int OptInspectorSeverityGet()
{
    bool ok = false;
    const double value = Read(QStringLiteral("Severity")).trimmed().toDouble(&ok);
    if (!ok || !(value >= 0.0 && value <= 1.0))
        return 10;
    // Further decimals round to the nearest tenth: "0.29" gives 3.
    return int(std::lround(value * 10));
}

bool OptInspectorSeveritySet(int tenths)
{
    // Out-of-range input is stored as the nearest limit: 12 is written as "1.0".
    const int t = std::clamp(tenths, 0, 10);
    return IniPrivateWrite(IniFilePath, Section(), QStringLiteral("Severity"),
                           QString::number(t / 10.0, 'f', 1));
}

} // namespace tintora
