/*
 * Picks the colour a display with few colours can show without mixing, by a linear search through
 * a fixed table. The depth selects how much of the table is searched, and the result is packed
 * again by ComposeColor.
 */
#include "color/NearestSolidColor.h"

#include "color/ColorValue.h"

#include <array>
#include <limits>
#include <span>

namespace tintora
{

namespace
{

struct Rgb {
    int r, g, b;
};

// The sixteen standard display colours, then the four further static colours
// of a 256-colour palette display.
constexpr std::array<Rgb, 20> kStaticColors{{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0},
    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},
    {255, 255, 255}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
}};

qint32 NearestOf(std::span<const Rgb> table, int r, int g, int b)
{
    long best = std::numeric_limits<long>::max();
    Rgb pick = table.front();
    for (const Rgb &c : table) {
        const long d = long(c.r - r) * (c.r - r) + long(c.g - g) * (c.g - g) + long(c.b - b) * (c.b - b);
        // The strict comparison keeps the earlier entry on a tie, so the order of the table is
        // part of the result.
        if (d < best) {
            best = d;
            pick = c;
        }
    }
    return ComposeColor(pick.r, pick.g, pick.b);
}

} // namespace

qint32 NearestSolidColor(qint32 color, int depth)
{
    if (depth > 8)
        return color;
    const int r = color & 0xFF;
    const int g = (color >> 8) & 0xFF;
    const int b = (color >> 16) & 0xFF;
    if (depth >= 5)
        return NearestOf(kStaticColors, r, g, b);
    // The first 16 entries must stay the standard colours, since this view is cut by position
    // alone.
    return NearestOf(std::span<const Rgb>(kStaticColors).first(16), r, g, b);
}

} // namespace tintora
