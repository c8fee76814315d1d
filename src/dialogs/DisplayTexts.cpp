/*
 * Turns numbers and raster capability bits into the texts the display dialog shows, and holds the
 * table that both the dialog's check boxes and the list of ticked names come from.
 */
#include "dialogs/DisplayTexts.h"

#include "windowing/Display.h"

#include <array>
#include <cmath>

namespace tintora
{

namespace
{

// Two columns, at left 0 and 3000, with rows 240 twips apart; the order here is also the order of
// the names TickedCapabilityBoxes returns.
constexpr std::array<CapabilityBox, 10> kCapabilityBoxes{{
    {"chkBanding", "Banding", rastercap::Banding, 0, 120, 975, 195},
    {"chkDIBitmap", "Device Independent Bitmaps", rastercap::DIBitmap, 0, 360, 2415, 255},
    {"chkBitBlt", "BitBlt", rastercap::BitBlt, 0, 600, 735, 255},
    {"chkBitmap64", "Bitmaps > 64k", rastercap::Bitmap64, 0, 840, 1455, 255},
    {"chkDIBToDev", "DIB to Device", rastercap::DIBToDevice, 0, 1080, 1335, 255},
    {"chkBigFont", "Fonts > 64k", rastercap::BigFont, 3000, 120, 1215, 255},
    {"chkFloodFill", "Flood Fill", rastercap::FloodFill, 3000, 360, 975, 255},
    {"chkScaling", "Scaling", rastercap::Scaling, 3000, 600, 855, 255},
    {"chkStretchBlt", "StretchBlt", rastercap::StretchBlt, 3000, 840, 1095, 255},
    {"chkStretchDIB", "StretchDIB", rastercap::StretchDIB, 3000, 1080, 1095, 255},
}};

} // namespace

QString FormatGroupedNumber(double value, const QLocale &locale)
{
    // Rounded before the test, so 0.4 gives the empty text as 0 does, while 0.5 becomes 1.
    const double whole = std::round(value);
    if (whole == 0)
        return QString();
    // The C locale leaves out group separators unless told otherwise; the
    // pattern asks for them in every locale.
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::NumberOptions(QLocale::OmitGroupSeparator));
    return grouped.toString(whole, 'f', 0);
}

QString FormatPlainNumber(double value)
{
    const double whole = std::round(value);
    if (whole == 0)
        return QString();
    // The 'f' format with no decimals writes 16777216 in full; the default format would give
    // 1.67772e+07.
    return QString::number(whole, 'f', 0);
}

QString ResolutionText(qint32 horzRes, qint32 vertRes)
{
    return QString::number(horzRes) + QStringLiteral(" x ") + QString::number(vertRes);
}

std::span<const CapabilityBox> CapabilityBoxes()
{
    return kCapabilityBoxes;
}

QStringList TickedCapabilityBoxes(qint32 rasterCaps)
{
    QStringList names;
    for (const CapabilityBox &box : kCapabilityBoxes) {
        // Bits that no row of the table names are ignored.
        if (rasterCaps & box.bit)
            names.append(QString::fromLatin1(box.name));
    }
    return names;
}

} // namespace tintora
