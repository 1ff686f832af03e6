#include "grid/movement.h"

#include <algorithm>

#include "forms/entry_messages.h"
#include "grid/grid_screen.h"
#include "grid/places.h"
#include "toolkit/failure.h"

namespace lapwell::grid {
namespace {

// The last row of the page that the cursor may reach. Times go no further than the first empty row: the file keeps
// them in order of arrival, so a row typed after a gap would be saved after blank ones, and have no place.
RecordNumber LastReachable(Editor& editor) {
  const GridRows& rows = editor.Sheet.Rows;
  const RecordNumber last = rows.PageAround(editor.Cursor.Row).Last;
  return editor.Sheet.Choice.EditsTimes() ? std::min(last, rows.RowCount() + 1) : last;
}

// The row that lies `distance` further down, but no further than the end of the page, and from there the first of the
// next page. The cursor's own row when it may not leave it.
RecordNumber RowBelow(Editor& editor, int distance) {
  const GridRows& rows = editor.Sheet.Rows;
  const RecordNumber row = editor.Cursor.Row;
  const RecordNumber last = LastReachable(editor);
  if (row == kFirstEntrant && rows.RowCount() == kHeaderRecord) return row;
  if (row < last) return std::min(row + distance, last);
  if (row == kRecordLimit) {
    LimitReachedBox(editor.Program.Reporter);
    return row;
  }
  if (editor.Sheet.Choice.EditsTimes()) return row;
  if (row > rows.RowCount()) {
    ErrorBox(editor.Program.Reporter,
             {" To continue scrolling forward, you ", " must enter some information in the ",
              " last line of blanks on the screen."},
             HelpPage{16});
    return row;
  }
  return row + 1;
}

RecordNumber RowAbove(const Editor& editor, int distance) {
  const RecordNumber row = editor.Cursor.Row;
  const RecordNumber first = editor.Sheet.Rows.PageAround(row).First;
  return row > first ? std::max(row - distance, first) : std::max(row - 1, kFirstEntrant);
}

// To `column`, or from beyond the last one to `wrapColumn` of the next row.
void MoveRight(Editor& editor, int column, int wrapColumn) {
  if (column < editor.Sheet.Layout.Count()) return MoveTo(editor, editor.Cursor.Row, column);
  MoveDown(editor, wrapColumn);
}

// Where Enter goes on in the next row. It cannot stop in the place column, and goes on from there.
int JumpStartColumn(const Editor& editor) {
  const GridLayout& layout = editor.Sheet.Layout;
  const int start = editor.Jump.StartField;
  return start < layout.FirstTyped && editor.Jump.After(start) < layout.Count() ? editor.Jump.After(start) : start;
}

void MoveLeft(Editor& editor) {
  GridCursor& cursor = editor.Cursor;
  if (cursor.Column > editor.Sheet.Layout.FirstTyped) {
    MoveTo(editor, cursor.Row, cursor.Column - 1);
  } else if (cursor.Row > kFirstEntrant) {
    MoveTo(editor, cursor.Row - 1, editor.Sheet.Layout.Count() - 1);
  } else {
    return;
  }
  cursor.Text.Position = editor.CursorColumn().ColWidth;
}

}  // namespace

void MoveTo(Editor& editor, RecordNumber row, int column) {
  Sheet& sheet = editor.Sheet;
  GridCursor& cursor = editor.Cursor;
  if (row != cursor.Row) FinishRow(sheet, cursor.Row);
  sheet.Rows.Fetch(row);
  cursor.Row = row;
  cursor.Column = std::max(column, sheet.Layout.FirstTyped);
  cursor.Text.Position = 1;
  if (sheet.Choice.AutoPlacing) FillPlace(sheet.Rows, row);
}

bool MoveDown(Editor& editor, int column) {
  const RecordNumber from = editor.Cursor.Row;
  MoveTo(editor, RowBelow(editor, 1), column);
  return editor.Cursor.Row != from;
}

void Move(Editor& editor, KeyName key) {
  using enum KeyName;
  const RecordNumber row = editor.Cursor.Row;
  const int column = editor.Cursor.Column;
  switch (key) {
    case Enter: return MoveRight(editor, editor.Jump.After(column), JumpStartColumn(editor));
    case Tab:
    case Right: return MoveRight(editor, column + 1, 0);
    case ShiftTab:
    case Left: return MoveLeft(editor);
    case Up: return MoveTo(editor, RowAbove(editor, 1), column);
    case Down: return MoveTo(editor, RowBelow(editor, 1), column);
    case PgUp: return MoveTo(editor, RowAbove(editor, kWindowRows), column);
    case PgDn: return MoveTo(editor, RowBelow(editor, kWindowRows), column);
    case CtrlUp: return MoveTo(editor, RowAbove(editor, 1), 0);
    case CtrlDown: return MoveTo(editor, RowBelow(editor, 1), 0);
    case Home:
    case CtrlHome: return MoveTo(editor, row, 0);
    case End:
    case CtrlEnd: return MoveTo(editor, row, editor.Sheet.Layout.Count() - 1);
    case CtrlPgUp: return MoveTo(editor, kFirstEntrant, 0);
    case CtrlPgDn: return MoveTo(editor, std::max(editor.Sheet.Rows.RowCount(), kFirstEntrant), 0);
    default: return;
  }
}

void ReturnToCursorPage(Editor& editor) {
  try {
    editor.Sheet.Rows.Fetch(editor.Cursor.Row);
  } catch (const Failure&) {
    editor.Cursor.Row = editor.Sheet.Rows.HeldPage().First;
    throw;
  }
}

}  // namespace lapwell::grid
