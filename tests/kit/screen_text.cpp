/*
 * Converts screen cells to UTF-8 glyph by glyph, with rows and columns counted from 1.
 */
#include "kit/screen_text.h"

#include "platform/code_page.h"

namespace lapwell {

std::string TextAt(const CellBuffer& cells, Position from, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) AppendGlyph(text, cells[{from.Row, from.Col + i}].Char);
  return text;
}

std::string RowText(const CellBuffer& cells, int row) {
  std::string text = TextAt(cells, {row, 1}, kScreenCols);
  // In a blank row the search yields npos, and adding 1 wraps to 0, which erases everything.
  return text.erase(text.find_last_not_of(' ') + 1);
}

std::string ScreenText(const CellBuffer& cells) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += RowText(cells, row) + '\n';
  return text;
}

}  // namespace lapwell
