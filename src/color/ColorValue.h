#pragma once

#include <QString>
#include <QtGlobal>

// A colour value is a qint32 laid out as 0x00BBGGRR: red in bits 0-7, green
// in 8-15, blue in 16-23, the top byte zero. Components are qint16 in 0..255;
// a component index is 1 = red, 2 = green, 3 = blue.
namespace tintora
{

constexpr qint32 kMaxColor = 0xFFFFFF;

// red + 256 * green + 65536 * blue; a component above 255 counts as 255 and
// one below 0 as 0.
qint32 ComposeColor(int red, int green, int blue);

// The component `index` of `value`, or -1 when the index or the value is out
// of range.
qint16 ColorComponent(qint32 value, qint16 index);

// The six upper-case hex digits of `value` in the order BBGGRR.
QString SixDigitHex(qint32 value);

// BBGGRR becomes RRGGBB and back.
QString PairSwap(const QString &six);

// 255 - c: the component of the complementary colour.
qint16 ComplementComponent(qint16 component);

} // namespace tintora
