#include "palettes/PaletteDescription.h"

namespace tintora
{

const PaletteDescription &Palette48Description()
{
    static const PaletteDescription description{
        QStringLiteral("48 Color Palette"),
        &Palette48Table(),
        &Palette48Grid(),
        QSize(3240, 2895),
        {240, 240, 2790, 1995},
        {240, 2400, 1335, 375},
        {1680, 2400, 1335, 375},
        QSize(182, 129),
        QSize(186, 133),
        // 23.25 by about 22.17 pixels a cell, so the lines fall unevenly.
        {0, 23, 47, 70, 93, 116, 139, 162, 185},
        {0, 23, 44, 66, 89, 110, 132},
    };
    return description;
}

namespace
{

std::vector<int> EverySixteen(int count)
{
    std::vector<int> lines;
    for (int i = 0; i <= count; ++i)
        lines.push_back(16 * i);
    return lines;
}

} // namespace

const PaletteDescription &Palette125Description()
{
    static const PaletteDescription description{
        QStringLiteral("125 Color Palette"),
        &Palette125Table(),
        &Palette125Grid(),
        QSize(6495, 2190),
        {240, 240, 6075, 1275},
        {1800, 1680, 1335, 375},
        {3360, 1680, 1335, 375},
        QSize(401, 81),
        QSize(401, 81),
        // 16-pixel cells against a grid unit of 16.04 x 16.2 pixels: the two
        // drift apart by up to a pixel towards the far edges; selection follows
        // the grid.
        EverySixteen(25),
        EverySixteen(5),
    };
    return description;
}

} // namespace tintora
