// The cells of a screen as UTF-8 text, to compare with what a person would read.
#pragma once

#include <string>

#include "platform/grid.h"

namespace lapwell {

std::string TextAt(const CellBuffer& cells, Position from, int length);

// Without trailing blanks.
std::string RowText(const CellBuffer& cells, int row);

// All rows, each ended by a line feed.
std::string ScreenText(const CellBuffer& cells);

}  // namespace lapwell
