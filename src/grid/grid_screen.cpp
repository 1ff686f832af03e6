/*
 * Draws the grid from the editor's state. After SetUpScreen has cleared the screen and reset the
 * cursor, DrawGrid first moves the view to the cursor's cell, then draws headings, status and rows
 * through DrawLine, which cuts off what lies left of the view. CentreOnCursor may set View.Top
 * outside the page, and relies on the next DrawGrid to pull it back.
 */
#include "grid/grid_screen.h"

#include <algorithm>

#include "forms/columns.h"
#include "grid/grid_menu.h"
#include "grid/places.h"
#include "toolkit/screen/display.h"

namespace lapwell::grid {
namespace {

constexpr int kStatusRow = 2;
constexpr int kStatusWidth = 16;
constexpr int kFirstLine = 5;
constexpr int kRowsAboveFound = 8;
constexpr int kBorder = 2;  // A line and a blank, on each side of a cell.

std::string_view KeyLine(const GridChoice& choice) {
  if (choice.AutoPlacing) return "  <F2=Insert Row>  <F3=Tie>  <F6=Delete Row>  <F5=UnTie>  <F7=Save & Continue>  ";
  if (choice.EditsTimes()) return "  <F2=Insert Row>  <F6=Delete Row>  <F7=Save & Cont>  <SHIFT-ENTER=Repeat Time> ";
  return "   <F2=Insert Row>   <F6=Delete Row>   <F7=Save & Cont>   <F4=Repeat Search>    ";
}

std::string CellHeldLine(const Column& column) {
  return HeldLine(column.Kind).value_or("  NOT SAVED: this cell must be put right before the grid can be left.  ");
}

void FollowCursor(Editor& editor, PageRange page) {
  GridView& view = editor.View;
  const RecordNumber row = editor.Cursor.Row;
  // With Top at 2 and the cursor on row 25, the lower bound is 25 - 19 = 6, so rows 6 to 25 are
  // shown.
  view.Top = std::clamp(view.Top, row - (kWindowRows - 1), row);
  // The page's first row is applied last, so that it wins when the page is shorter than the
  // window.
  view.Top = std::max(std::min(view.Top, page.Last - (kWindowRows - 1)), page.First);

  const int first = editor.Sheet.Layout.ScreenCols[editor.Cursor.Column];
  const int last = first + editor.CursorColumn().ColWidth - 1;
  // A cell that begins at 40 is out of sight with Left at 50. Left becomes 37, and the cell begins
  // in screen column 3, after its line and blank.
  if (first - view.Left < 1) view.Left = first - kBorder - 1;
  if (last - view.Left > kScreenCols) view.Left = last + kBorder - kScreenCols;
}

// Neighbouring cells share a line: fields 5 and 3 wide begin at 3 and 11. ScreenCols must agree
// with this, or the cursor lands beside its cell.
std::string RowLine(const GridLayout& layout, std::string_view row) {
  std::string line(1, kVerticalLine);
  for (const Column& column : layout.Columns) {
    line.append(1, ' ').append(FieldOf(row, column)).append({' ', kVerticalLine});
  }
  return line;
}

void DrawLine(Editor& editor, std::string_view line, int screenRow, Colour colour) {
  // Removing more than the line holds would be undefined, and a line can be shorter than Left.
  line.remove_prefix(std::min<std::size_t>(editor.View.Left, line.size()));
  VidPrint(editor.Program.Console, FitLeft(line, kScreenCols), {screenRow, 1}, colour);
}

void DrawStatus(Editor& editor) {
  const std::string status =
      FitRight(editor.Cursor.Row.Value - 1, 5) + "/" + std::to_string(editor.Sheet.Rows.RowCount().Value - 1);
  VidPrint(editor.Program.Console, FitLeft(status, kStatusWidth), {kStatusRow, 1}, Colour::MainScreen);
}

}  // namespace

void SetUpScreen(Editor& editor) {
  Console& console = editor.Program.Console;
  Sheet& sheet = editor.Sheet;
  ClearScreen(console);
  DrawMenuBar(console, GridMenuBar(sheet.Choice));
  ShowKeyLine(editor);
  editor.Cursor = {.Column = sheet.Layout.FirstTyped, .Text = {.Insert = editor.Cursor.Text.Insert}};
  // The cursor is set here without MoveTo, which would have filled the place, so the first row
  // gets its 1 directly.
  if (sheet.Choice.AutoPlacing) SetPlace(sheet.Rows, kFirstEntrant, 1);
}

void ShowKeyLine(Editor& editor, bool cellHeld) {
  const std::string line = cellHeld ? CellHeldLine(editor.CursorColumn()) : std::string(KeyLine(editor.Sheet.Choice));
  VidPrint(editor.Program.Console, FitLeft(line, kScreenCols), {kScreenRows, 1}, Colour::InfoLine);
}

Position DrawGrid(Editor& editor) {
  const GridLayout& layout = editor.Sheet.Layout;
  GridRows& rows = editor.Sheet.Rows;
  const PageRange page = rows.PageAround(editor.Cursor.Row);
  FollowCursor(editor, page);

  // Drawn before the status, which lies on the same screen row and covers its first 16 columns.
  if (!layout.Description.empty()) DrawLine(editor, layout.Description, kStatusRow, Colour::Spreadsheet);
  DrawStatus(editor);
  DrawLine(editor, layout.Titles, kFirstLine - 2, Colour::Blanks);
  DrawLine(editor, layout.SubTitles, kFirstLine - 1, Colour::Blanks);
  for (int line = 0; line < kWindowRows; ++line) {
    const RecordNumber row = editor.View.Top + line;
    // Holds is asked first, so that Row is not called for a row of another page.
    DrawLine(editor, page.Holds(row) ? RowLine(layout, rows.Row(row)) : "", kFirstLine + line,
             row == editor.Cursor.Row ? Colour::SpreadsheetHighlight : Colour::Spreadsheet);
  }
  return {kFirstLine + editor.Cursor.Row.Value - editor.View.Top.Value,
          layout.ScreenCols[editor.Cursor.Column] - editor.View.Left};
}

void CentreOnCursor(Editor& editor) {
  RecordNumber& top = editor.View.Top;
  // A jump to row 100 puts Top at 92, and the row on the ninth line.
  if (!PageRange{top, top + (kWindowRows - 1)}.Holds(editor.Cursor.Row)) top = editor.Cursor.Row - kRowsAboveFound;
}

}  // namespace lapwell::grid
