/*
 * Holds the colours of the two palettes as row-major tables addressed by 1-based column and row.
 * The 48 colours are listed outright, while the 125 are computed cell by cell by Palette125Color
 * from a few levels per row. Each table is built on the first call of its function and shared from
 * then on, so the returned references stay valid while the program runs.
 */
#include "palettetables/PaletteTables.h"

#include <array>
#include <utility>

namespace tintora
{

PaletteTable::PaletteTable(int columns, int rows, std::vector<PaletteColor> rowMajor)
    : columns_(columns), rows_(rows), colors_(std::move(rowMajor))
{
    Q_ASSERT(columns > 0 && rows > 0);
    // Checks colors_ and not rowMajor, which has been moved from by now.
    Q_ASSERT(colors_.size() == std::size_t(columns) * std::size_t(rows));
}

PaletteColor PaletteTable::at(int column, int row) const
{
    // Column and row are checked separately because a wrong column can still give a valid index:
    // with 8 columns, column 9 of row 1 would land on index 8, the first cell of row 2.
    Q_ASSERT(column >= 1 && column <= columns_ && row >= 1 && row <= rows_);
    return colors_.at(std::size_t(row - 1) * std::size_t(columns_) + std::size_t(column - 1));
}

const PaletteTable &Palette48Table()
{
    // Eight entries make a row, though the source lines hold five: row 2 starts with the ninth
    // entry, (224, 224, 224).
    static const PaletteTable table(
        8, 6,
        {
            {255, 255, 255}, {255, 192, 255}, {255, 192, 192}, {255, 224, 192}, {255, 255, 224},
            {192, 255, 192}, {192, 255, 255}, {192, 192, 255}, {224, 224, 224}, {255, 128, 255},
            {255, 128, 128}, {255, 192, 128}, {255, 255, 128}, {128, 255, 128}, {128, 255, 255},
            {128, 128, 255}, {192, 192, 192}, {255, 0, 255},   {255, 0, 0},     {255, 128, 0},
            {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {128, 128, 128},
            {192, 0, 192},   {192, 0, 0},     {192, 64, 0},    {192, 192, 0},   {0, 192, 0},
            {0, 192, 192},   {0, 0, 192},     {64, 64, 64},    {128, 0, 128},   {128, 0, 0},
            {128, 64, 0},    {128, 128, 0},   {0, 128, 0},     {0, 128, 128},   {0, 0, 128},
            {0, 0, 0},       {64, 0, 64},     {64, 0, 0},      {128, 64, 64},   {64, 64, 0},
            {0, 64, 0},      {0, 64, 64},     {0, 0, 64},
        });
    return table;
}

namespace
{

constexpr int kColumns125 = 25;
constexpr int kRows125 = 5;

// Per row: full, floor, one quarter, one half, three quarters. The hue
// columns stop at 127 and 194 where the greys use 128 and 192.
struct Levels {
    qint16 full, floor, quarter, half, threeQuarters;
};
// One entry per row, top to bottom. A higher floor gives paler colours, as in the first two rows;
// a lower full gives darker ones, as in the last two.
constexpr std::array<Levels, kRows125> kLevels{{
    {255, 127, 160, 192, 223},
    {255, 66, 113, 161, 208},
    {255, 0, 64, 127, 191},
    {194, 0, 49, 97, 146},
    {127, 0, 32, 64, 96},
}};
constexpr std::array<qint16, kRows125> kGreys{255, 192, 128, 64, 0};

} // namespace

PaletteColor Palette125Color(int column, int row)
{
    Q_ASSERT(column >= 1 && column <= kColumns125 && row >= 1 && row <= kRows125);
    // The last column holds the greys and has to be handled first, as its sextant would be 6,
    // beyond the hue circle.
    if (column == kColumns125) {
        const qint16 grey = kGreys.at(std::size_t(row - 1));
        return {grey, grey, grey};
    }
    const Levels &l = kLevels.at(std::size_t(row - 1));
    // Columns 1 to 24 go round the hue circle in six sextants of four steps. Column 6 of row 3
    // gives sextant 1, step 1, so red has fallen to 191 and the colour is (191, 255, 0).
    const int sextant = (column - 1) / 4;
    const int step = (column - 1) % 4;
    // Neither list holds its end value, since that is the first colour of the next sextant: rising
    // stops before full and falling before floor, so no hue appears twice in a row.
    const std::array<qint16, 4> rising{l.floor, l.quarter, l.half, l.threeQuarters};
    const std::array<qint16, 4> falling{l.full, l.threeQuarters, l.half, l.quarter};
    const qint16 up = rising.at(std::size_t(step));
    const qint16 down = falling.at(std::size_t(step));
    switch (sextant) {
    case 0:
        return {l.full, up, l.floor};
    case 1:
        return {down, l.full, l.floor};
    case 2:
        return {l.floor, l.full, up};
    case 3:
        return {l.floor, down, l.full};
    case 4:
        return {up, l.floor, l.full};
    default:
        return {l.full, l.floor, down};
    }
}

const PaletteTable &Palette125Table()
{
    static const PaletteTable table = [] {
        std::vector<PaletteColor> colors;
        colors.reserve(kColumns125 * kRows125);
        // Rows must be the outer loop, because PaletteTable expects row-major order.
        for (int row = 1; row <= kRows125; ++row)
            for (int column = 1; column <= kColumns125; ++column)
                colors.push_back(Palette125Color(column, row));
        return PaletteTable(kColumns125, kRows125, std::move(colors));
    }();
    return table;
}

} // namespace tintora
