/*
 * Builds the note from up to two independent lines, one for a dropped alpha and one for a colour
 * moved into sRGB.
 */
#include "formats/ParsedColorNote.h"

#include <QStringList>

#include <cmath>

namespace tintora
{

QString ParsedColorNote(const ParsedColor &color)
{
    QStringList lines;
    if (color.hadAlpha && color.alpha < 1) {
        // One decimal at most: 50%, 50.2%; never 100% for an alpha below 1.
        const double percent = std::min(std::round(color.alpha * 1000) / 10, 99.9);
        // An alpha of 0.502 gives 50.2 here; 0.9999 would round to 100 and is held at 99.9.
        lines << QStringLiteral("The alpha (%1%) was dropped: Tintora's colors are opaque.")
                     .arg(QString::number(percent, 'g', 4));
    }
    if (color.outOfGamut)
        lines << QStringLiteral("The color lies outside sRGB and was brought into it.");
    return lines.join(u'\n');
}

} // namespace tintora
