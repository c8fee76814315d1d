#pragma once

#include "palettes/PaletteGrid.h"

namespace tintora
{

// The keyboard's ways through a palette's cells.
enum class CursorMove { Left, Right, Up, Down, First, Last };

// The cell a move reaches from `from` on a grid of columns x rows (cells
// numbered from 1, as the hit test gives them). Left and Right go through
// the cells row by row, from the end of one row to the start of the next;
// Up and Down go column by column likewise; both wrap from the last cell to
// the first. First and Last are the top-left and the bottom-right cells.
PaletteCell MoveCursor(PaletteCell from, CursorMove move, int columns, int rows);

} // namespace tintora
