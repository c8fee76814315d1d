#pragma once

#include <QByteArray>
#include <optional>

namespace tintora
{

// Qt's painter never scales below one device pixel per logical one, so at a
// scale factor under 1 widgets are laid out shrunk but painted full size and
// mostly clipped away. The scale factors Qt is given are kept at 1 or more.

// QT_SCALE_FACTOR's value with a factor below 1 raised to 1; nothing when it
// needs no change (or is no number, which Qt ignores itself).
std::optional<QByteArray> DrawableScaleFactor(const QByteArray &value);

// QT_SCREEN_SCALE_FACTORS ("2;1" or "DP-1=0.5;HDMI-1=2") with each factor
// below 1 raised to 1; nothing when none is.
std::optional<QByteArray> DrawableScreenScaleFactors(const QByteArray &value);

// Applies both to the environment before the application object exists, and
// says on standard error what it changed, one line each.
void KeepScaleFactorsDrawable();

} // namespace tintora
