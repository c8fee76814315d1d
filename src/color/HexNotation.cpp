/*
 * Formats a packed colour value as hex text for entry boxes, labels and copying. NotationDigits
 * settles the pair order for the other hex writers, which add their own prefix. The copy functions
 * cut captions at a fixed offset, so they depend on the exact prefixes built here.
 */
#include "color/HexNotation.h"

#include "color/ColorValue.h"

namespace tintora
{

QString NotationDigits(qint32 value, HexNotation notation)
{
    const QString six = SixDigitHex(value);
    return notation == HexNotation::VisualBasic ? six : PairSwap(six);
}

QString HexEntryText(qint32 value, HexNotation notation)
{
    const QString digits = NotationDigits(value, notation);
    switch (notation) {
    case HexNotation::HTML:
        return QStringLiteral("#") + digits;
    case HexNotation::VisualBasic:
        return QStringLiteral("&H") + digits;
    case HexNotation::None:
        break;
    }
    return digits;
}

QString HexLabelCaption(qint32 value, HexNotation notation)
{
    const QString digits = NotationDigits(value, notation);
    switch (notation) {
    case HexNotation::HTML:
        return QStringLiteral("Hex  = #") + digits;
    case HexNotation::VisualBasic:
        return QStringLiteral("Hex  = &&H") + digits;
    case HexNotation::None:
        break;
    }
    return QStringLiteral("Hex  = ") + digits;
}

QString RgbLabelCaption(int red, int green, int blue)
{
    return QStringLiteral("RGB = %1, %2, %3").arg(red).arg(green).arg(blue);
}

QString HexCopyText(const QString &hexCaption)
{
    // "Hex  = " with its two blanks is 7 characters; a changed caption prefix needs a changed
    // offset.
    return hexCaption.mid(7);
}

QString RgbCopyText(const QString &rgbCaption)
{
    // "RGB = " is 6 characters.
    return rgbCaption.mid(6);
}

} // namespace tintora
