// What the grid looks like, and how its view follows the cursor.
#pragma once

#include "grid/editor.h"

namespace lapwell::grid {

inline constexpr int kWindowRows = 20;

// Clears the screen, draws the menu bar and the key line, and puts the cursor on the first cell.
void SetUpScreen(Editor& editor);

// The keys of the mode; or, while the cursor's cell holds what cannot be left, why not. No key works until it is put
// right, so the typist must see that nothing has been saved.
void ShowKeyLine(Editor& editor, bool cellHeld = false);

// Scrolls as little as will show the cursor's cell, and draws the headings, the rows and the status. Returns where that
// cell begins. All of it is drawn each time; the terminal gets only what has changed.
Position DrawGrid(Editor& editor);

// For a cursor that has jumped: unless its row is in view, scrolls to show it among its neighbours.
void CentreOnCursor(Editor& editor);

}  // namespace lapwell::grid
