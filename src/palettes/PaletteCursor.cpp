#include "palettes/PaletteCursor.h"

namespace tintora
{

namespace
{

// One step along a line of `length` cells, carried into the other
// coordinate at either end; both wrap.
void Step(int &along, int &across, int delta, int length, int lines)
{
    along += delta;
    if (along > length) {
        along = 1;
        across = across % lines + 1;
    } else if (along < 1) {
        along = length;
        across = (across + lines - 2) % lines + 1;
    }
}

} // namespace

PaletteCell MoveCursor(PaletteCell from, CursorMove move, int columns, int rows)
{
    PaletteCell to = from;
    switch (move) {
    case CursorMove::Right:
        Step(to.column, to.row, 1, columns, rows);
        break;
    case CursorMove::Left:
        Step(to.column, to.row, -1, columns, rows);
        break;
    case CursorMove::Down:
        Step(to.row, to.column, 1, rows, columns);
        break;
    case CursorMove::Up:
        Step(to.row, to.column, -1, rows, columns);
        break;
    case CursorMove::First:
        return {1, 1};
    case CursorMove::Last:
        return {columns, rows};
    }
    return to;
}

} // namespace tintora
