/*
 * Prints text and attributes into a screen image, and copies rectangles out of it and back.
 * Rectangles go through ForEachCell, which clips them first, and texts through ForEachCharacter,
 * which tests each position. RectToBuffer and BufferToRect depend on ForEachCell walking a
 * rectangle in the same order both times.
 */
#include "toolkit/screen/cells.h"

#include <algorithm>

namespace lapwell {
namespace {

// An area off the screen comes out inside out: a bottom row of 0 gives rows 1 to 0, and
// ForEachCell visits nothing.
Rect Clip(Rect area) {
  return {std::max(area.Top, 1), std::max(area.Left, 1), std::min(area.Bottom, kScreenRows),
          std::min(area.Right, kScreenCols)};
}

void ForEachCell(Rect area, auto visit) {
  area = Clip(area);
  for (int row = area.Top; row <= area.Bottom; ++row) {
    for (int col = area.Left; col <= area.Right; ++col) visit(Position{row, col});
  }
}

void ForEachCharacter(std::string_view text, Position at, auto visit) {
  for (const char c : text) {
    if (kWholeScreen.Contains(at)) visit(at, c);
    at = at.Col == kScreenCols ? Position{at.Row + 1, 1} : Position{at.Row, at.Col + 1};
  }
}

}  // namespace

void BufPrint(CellBuffer& buffer, std::string_view text, Position at, Attr attr) {
  ForEachCharacter(text, at, [&](Position cell, char c) { buffer[cell] = {c, attr}; });
}

void BufChars(CellBuffer& buffer, std::string_view text, Position at) {
  ForEachCharacter(text, at, [&](Position cell, char c) { buffer[cell].Char = c; });
}

void BufAttrBox(CellBuffer& buffer, Rect area, Attr attr) {
  ForEachCell(area, [&](Position cell) { buffer[cell].Attribute = attr; });
}

PackedArea RectToBuffer(const CellBuffer& buffer, Rect area) {
  PackedArea packed{Clip(area)};
  // AreaCells gives -1 for an inside-out area, which reserve would take as a huge size.
  packed.Cells.reserve(std::max(AreaCells(packed.Area), 0));
  ForEachCell(packed.Area, [&](Position cell) { packed.Cells.push_back(buffer[cell]); });
  return packed;
}

void BufferToRect(CellBuffer& buffer, const PackedArea& packed) {
  auto next = packed.Cells.begin();
  ForEachCell(packed.Area, [&](Position cell) { buffer[cell] = *next++; });
}

}  // namespace lapwell
