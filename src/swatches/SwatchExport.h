#pragma once

#include "swatches/SwatchSet.h"

#include <QByteArray>
#include <QStringView>

#include <span>

// A swatch set written as code or as another program's file. Names are made
// safe for each target (swatches/SafeNames.h); a set's shades (names
// "base-50" ... "base-950", two steps or more, no swatch called "base"
// itself) become one group where the target has groups: Tailwind v3's
// `brand: { 50: ... }`, the design tokens' {"brand": {"50": ...}}.
namespace tintora
{

struct ColorFormat;
struct UserColorFormat;

struct SwatchExportFormat {
    const char *key;       // the command line's name: "css", "tailwind4", ...
    const char *caption;   // the menu's, with an access key
    const char *extension; // of the file the save dialog proposes
    bool takesCssValue;    // the value is written in a CSS format of the user's choice
    bool binary;
};

std::span<const SwatchExportFormat> SwatchExportFormats();
// By key, case-insensitive; nullptr when there is none.
const SwatchExportFormat *FindSwatchExportFormat(QStringView key);
// Their keys, for messages: "css, scss, ...".
QString SwatchExportFormatKeys();

// The formats of the formats table that CSS reads as a colour value: css-hex
// (the default), css-rgb, css-hsl, css-oklch, ... and html.
bool IsCssValueFormat(const ColorFormat &format);
const ColorFormat &DefaultCssValueFormat();

// The set in `format`; `cssValue` (a CSS value format, or nullptr for the
// default) where the format takes one. Text formats are UTF-8 with a final
// line end.
QByteArray ExportSwatches(const SwatchExportFormat &format, const SwatchSet &set,
                          const ColorFormat *cssValue = nullptr);

// One line a swatch: its colour in the user's format.
QByteArray ExportSwatchesAs(const UserColorFormat &format, const SwatchSet &set);

} // namespace tintora
