// A small grid over a fixed number of rows, whose cells are edited in place.
#pragma once

#include <string>
#include <vector>

#include "toolkit/screen/console.h"
#include "toolkit/widgets/masked_entry.h"

namespace lapwell::placing {

struct GridCell {
  int Col = 1;  // Of its first character, before any sideways scroll. Its bars stand two columns away.

  // Its template and allowed letters; ColumnField gives those of an entry column. A cell with a blank template is
  // read-only, and the cursor passes over it.
  MaskedField Field;
  int EnterSkip = 0;  // So many of the following cells are passed over by Enter.
};

// Rows and cells count from 0. There must be a row, and a cell that can be edited. The cells run from left to right,
// and each fits the window with its bars.
struct GridTable {
  Rect Window;
  std::vector<std::string> HeaderLines;  // The last stands just above the window.
  std::vector<GridCell> Cells;
  std::vector<std::vector<std::string>> Rows;  // A text for each cell.
  int CurrentRow = 0;
  int CurrentCell = 0;
  int FirstVisibleRow = 0;
  int FirstVisibleCol = 0;  // So many columns have scrolled off to the left.
};

// Draws the grid and edits it until Esc, one of F1 to F8 or an Alt key of the menu bar, which it returns. The first
// digit typed in a cell of numbers replaces what is there, wherever the cursor stands in it.
Key RowGrid(Console& console, GridTable& table);

}  // namespace lapwell::placing
