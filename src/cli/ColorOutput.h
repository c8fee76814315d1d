#pragma once

#include "contrast/Inspection.h"

#include <QJsonObject>
#include <QString>

// The pieces the command line's modes write: JSON objects with the numbers
// unrounded beside the texts, and the swatch a terminal shows. Internal.
namespace tintora
{

// "\e[48;2;51;230;140m  \e[0m ": two cells in the colour, then a blank.
QString TerminalSwatch(qint32 color);

// "#33E68C".
QString HexOf(qint32 color);

// The colour itself: hex, red, green, blue, and its coordinates in sRGB
// (0..1), HSL, OKLCH and CIE Lab, unrounded.
QJsonObject ColorJson(qint32 color);

QJsonObject ContrastJson(const ContrastSummary &summary, const QString &textInput,
                         const QString &backgroundInput);
QJsonObject NearestJson(const NearestColor &nearest, ColorSetId set, const QString &input, qint32 color);

// One JSON Lines line: the object compact, then "\n".
QString JsonLine(const QJsonObject &object);

} // namespace tintora
