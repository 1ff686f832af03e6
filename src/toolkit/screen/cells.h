// Drawing into an image of the screen. Whatever falls outside it is clipped.
#pragma once

#include <string_view>
#include <vector>

#include "platform/grid.h"

namespace lapwell {

// A text longer than the rest of its row runs on into the next rows.
void BufPrint(CellBuffer& buffer, std::string_view text, Position at, Attr attr);

// As BufPrint, but the cells keep their attributes.
void BufChars(CellBuffer& buffer, std::string_view text, Position at);

// The cells keep their characters.
void BufAttrBox(CellBuffer& buffer, Rect area, Attr attr);

// The number of cells in the rectangle, or -1 when it is inside out.
constexpr int AreaCells(Rect area) { return area.Height() < 1 || area.Width() < 1 ? -1 : area.Height() * area.Width(); }

// The cells of a rectangle, row after row.
struct PackedArea {
  Rect Area;  // Lies on the screen.
  std::vector<Cell> Cells;
};

PackedArea RectToBuffer(const CellBuffer& buffer, Rect area);

// Puts the cells back where they were taken from.
void BufferToRect(CellBuffer& buffer, const PackedArea& packed);

}  // namespace lapwell
