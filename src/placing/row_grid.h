// A small grid over a fixed number of rows, whose cells are edited in place.
#pragma once

#include <string>
#include <vector>

#include "toolkit/screen/console.h"

namespace lapwell::placing {

struct GridCell {
  int Col = 1;           // Of its first character. Its bars stand two columns away.
  std::string Template;  // As STRNGIN takes it. A cell with a blank one is read-only, and the cursor passes over it.
};

// Rows and cells count from 0. There must be a row, and a cell that can be edited.
struct GridTable {
  Rect Window;
  std::vector<std::string> HeaderLines;  // The last stands just above the window.
  std::vector<GridCell> Cells;
  std::vector<std::vector<std::string>> Rows;  // A text for each cell.
  int CurrentRow = 0;
  int CurrentCell = 0;
  int FirstVisibleRow = 0;
};

// Draws the grid and edits it until Esc, one of F1 to F8 or an Alt key of the menu bar, which it returns. A digit typed
// as the first key in a cell replaces what is there.
Key RowGrid(Console& console, GridTable& table);

}  // namespace lapwell::placing
