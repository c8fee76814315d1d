#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <span>

namespace tintora
{

// A number in the pattern "#,#": whole, its digits grouped by thousands with
// the locale's group separator; 0 gives the empty text.
QString FormatGroupedNumber(double value, const QLocale &locale = QLocale());

// A number in the pattern "#": whole, plain digits; 0 gives the empty text.
QString FormatPlainNumber(double value);

// "1280 x 1024".
QString ResolutionText(qint32 horzRes, qint32 vertRes);

// The display dialog's capability boxes: name, caption, the bit each one
// shows and its place in twips.
struct CapabilityBox {
    const char *name;
    const char *caption;
    qint32 bit;
    int left, top, width, height;
};
std::span<const CapabilityBox> CapabilityBoxes();

// The names of the boxes a capability set ticks, in the dialog's order.
QStringList TickedCapabilityBoxes(qint32 rasterCaps);

} // namespace tintora
