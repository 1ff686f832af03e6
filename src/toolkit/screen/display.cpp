/*
 * Draws into the cell grid of the machine's screen by way of the buffer routines, and leaves
 * showing it to the console's waiting calls. A colour element is looked up in the console's
 * settings and handed to the overload that takes an attribute. Saving copies cells out of the
 * grid, and restoring writes them back.
 */
#include "toolkit/screen/display.h"

#include <algorithm>

namespace lapwell {
namespace {

CellBuffer& Cells(const Console& console) { return console.Machine.Screen.Cells; }

}  // namespace

VideoInfo VideoInit(const Console& console) {
  if (console.Machine.Terminal.IsColour()) return {.IsColour = true, .Overwrite = {4, 7}, .Insert = {0, 7}};
  return {.IsColour = false, .Overwrite = {5, 13}, .Insert = {0, 13}};
}

void VidPrint(Console& console, std::string_view text, Position at, Attr attr) {
  BufPrint(Cells(console), text, at, attr);
}

void VidPrint(Console& console, std::string_view text, Position at, Colour element) {
  VidPrint(console, text, at, console[element]);
}

void VidChars(Console& console, std::string_view text, Position at) { BufChars(Cells(console), text, at); }

void AttrBox(Console& console, Rect area, Attr attr) { BufAttrBox(Cells(console), area, attr); }

void AttrBox(Console& console, Rect area, Colour element) { AttrBox(console, area, console[element]); }

void ClearToEnd(Console& console) {
  const Position from = Cursor(console).At;
  // A cursor outside the screen has no cell to start from or to take an attribute from.
  if (!kWholeScreen.Contains(from)) return;
  CellBuffer& buffer = Cells(console);
  // The blank is built before the fill starts, so the attribute is read before its cell is
  // overwritten.
  std::fill(&buffer[from], buffer.Cells.data() + buffer.Cells.size(), Cell{' ', buffer[from].Attribute});
}

void ClearScreen(Console& console, int top, Colour element) {
  // A row past the last blanks nothing, while a row below 1 counts as 1.
  if (top > kScreenRows) return;
  CellBuffer& buffer = Cells(console);
  std::fill(&buffer[{std::max(top, 1), 1}], buffer.Cells.data() + buffer.Cells.size(), Cell{' ', console[element]});
}

CellBuffer ScreenSave(const Console& console) { return Cells(console); }

void ScreenRestore(Console& console, const CellBuffer& image) { Cells(console) = image; }

PackedArea AreaSave(const Console& console, Rect area) { return RectToBuffer(Cells(console), area); }

void AreaRestore(Console& console, const PackedArea& packed) { BufferToRect(Cells(console), packed); }

}  // namespace lapwell
