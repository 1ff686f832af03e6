// Inserting, deleting and erasing whole rows. With auto placing, the places stay with their positions in the order of
// arrival rather than with the rows that move.
#pragma once

#include <string>
#include <string_view>

#include "grid/sheet.h"

namespace lapwell::grid {

// Whether another row may be inserted.
bool HasRoomForRow(const Sheet& sheet);

// Puts `text` at `row` and moves the rows from there down; the sheet must have room. A text that is not as long as a
// row, as one kept from another mode or none at all, gives a blank row. Beyond the last row in use, the new row becomes
// the last. It takes the place of the row that it pushes down, and joins that row's tie with the one above.
void InsertRow(Sheet& sheet, RecordNumber row, std::string_view text);

// Takes out a row in use, and returns its text. The later places move up, unless the row was in a tie.
std::string DeleteRow(Sheet& sheet, RecordNumber row);

// Blanks a row but for its place, and returns its text. It stays in use.
std::string EraseRow(Sheet& sheet, RecordNumber row);

}  // namespace lapwell::grid
