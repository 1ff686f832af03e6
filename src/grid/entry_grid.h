// Typing into the grid: one cell after another, with the bib checks and the copy keys.
#pragma once

#include "grid/editor.h"
#include "grid/grid_menu.h"

namespace lapwell::grid {

// Edits until the operator gives a command, by key or from the menu bar. All that was typed is then in the sheet, and
// the cursor's row is finished.
Command EntryGrid(Editor& editor);

}  // namespace lapwell::grid
