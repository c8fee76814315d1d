#pragma once

#include <QString>
#include <QtGlobal>

// APCA lightness contrast (APCA-W3, constants 0.0.98G-4g) for 8-bit sRGB
// colour values 0x00BBGGRR. Shown for information only: pass and fail are
// WCAG 2.x's ratios.
namespace tintora
{

// The screen luminance APCA starts from: each channel to the power 2.4, no
// linear toe, weighted 0.2126729 / 0.7151522 / 0.0721750.
double ApcaLuminance(qint32 color);

// Lc of `text` on `background`: positive for dark text on a lighter
// background, negative for light text on a darker one, about -108 to 106;
// 0 when the two are too close to tell.
double ApcaContrast(qint32 text, qint32 background);

// "Lc 63.1", "Lc -68.5": rounded to one decimal. APCA's levels are
// guidance, not pass marks, so unlike the WCAG ratio the value is not cut.
QString ApcaContrastText(double lc);

} // namespace tintora
