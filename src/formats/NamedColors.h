#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <span>

namespace tintora
{

struct NamedColor {
    const char *name;
    qint32 value; // 0x00BBGGRR
};

// The 148 named colours of CSS Color 4 (without "transparent"), sorted by name.
std::span<const NamedColor> CssNamedColors();
// Case-insensitive; "transparent" is not among them (it has no opaque colour).
std::optional<qint32> FindCssNamedColor(QStringView name);

// Qt's global colours (Qt::red, Qt::darkGray, ...) by their enumerator name,
// including transparent (black with alpha 0) and the bitmap colours color0
// (white) and color1 (black).
std::span<const NamedColor> QtGlobalColors();
// Case-insensitive, without the "Qt::" prefix.
std::optional<qint32> FindQtGlobalColor(QStringView name);

} // namespace tintora
