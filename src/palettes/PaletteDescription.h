#pragma once

#include "palettes/PaletteGrid.h"
#include "palettetables/PaletteTables.h"

#include <QSize>
#include <QString>
#include <vector>

namespace tintora
{

// A control's place and size in twips.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Everything that tells one palette dialog from the other.
struct PaletteDescription {
    QString caption;
    const PaletteTable *table = nullptr;
    const PaletteGrid *grid = nullptr;

    QSize windowTwips; // outer size, caption bar and frame included
    TwipsBox picture;  // outer box, border included
    TwipsBox ok;
    TwipsBox cancel;

    // The picture: a sunken border round a drawing area that the layout
    // makes designArea pixels large. The palette image is
    // imageSize pixels at that density, drawn from the top-left corner and cut
    // by the drawing area, with 1-pixel black lines at linesX and linesY.
    QSize designArea;
    QSize imageSize;
    std::vector<int> linesX;
    std::vector<int> linesY;
};

const PaletteDescription &Palette48Description();
const PaletteDescription &Palette125Description();

} // namespace tintora
