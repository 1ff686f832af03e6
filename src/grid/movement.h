// Moving the cursor over the cells and pages. A page that cannot be fetched raises, and the cursor stays where it was.
#pragma once

#include "grid/editor.h"

namespace lapwell::grid {

// To the start of a cell, on whatever page. The place column stands for the one after it.
void MoveTo(Editor& editor, RecordNumber row, int column);

// To a cell of the next row. False when the cursor may not go further down: it is then in that column of its own row,
// and the operator has been told why, unless the grid is simply empty.
bool MoveDown(Editor& editor, int column);

// Does what a movement key does, and nothing for any other key.
void Move(Editor& editor, KeyName key);

// Fetches the cursor's page again after a failure has left another one in memory. If that raises too, the cursor goes
// to the page that is there, so that the grid can always be shown and left.
void ReturnToCursorPage(Editor& editor);

}  // namespace lapwell::grid
