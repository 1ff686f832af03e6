/*
 * Runs a loop that scrolls the table until the cursor's cell is in view, draws it, lets the
 * operator edit that cell, and moves the cursor by the key that ended the edit. The state lives in
 * the caller's GridTable, so the cursor, the scroll and the edited texts are still there after
 * RowGrid returns. Screen positions are worked out afresh from the scroll on every turn.
 */
#include "placing/row_grid.h"

#include <algorithm>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/window.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr Position kPositionText{2, 1};

int RowCount(const GridTable& table) { return static_cast<int>(table.Rows.size()); }
int CellCount(const GridTable& table) { return static_cast<int>(table.Cells.size()); }

int Width(const GridCell& cell) { return static_cast<int>(cell.Field.EntryMask.size()); }

// Where its bars stand in a line that begins, with 0, at the window's left edge before any scroll.
int LeftBar(const GridTable& table, const GridCell& cell) { return cell.Col - 2 - table.Window.Left; }
int RightBar(const GridTable& table, const GridCell& cell) { return LeftBar(table, cell) + Width(cell) + 3; }

std::string RowLine(const GridTable& table, int row) {
  std::string line;
  for (int i = 0; i < CellCount(table); ++i) {
    const GridCell& cell = table.Cells[i];
    // This may also shorten the line. Where a cell's left bar falls on the right bar of the one
    // before, that bar is cut off and drawn again, so neighbours share one.
    line.resize(LeftBar(table, cell), ' ');
    line += kVerticalLine + (" " + FitLeft(table.Rows[row][i], Width(cell)) + " ") + kVerticalLine;
  }
  return line;
}

std::string VisiblePart(const GridTable& table, std::string_view line) {
  // The line is first fitted to reach the window's right edge, since substr throws when it is
  // asked to start beyond the end of a short line.
  return FitLeft(line, table.FirstVisibleCol + table.Window.Width()).substr(table.FirstVisibleCol);
}

void ScrollToCursor(GridTable& table) {
  const GridCell& cell = table.Cells[table.CurrentCell];
  table.FirstVisibleRow =
      std::clamp(table.FirstVisibleRow, table.CurrentRow - table.Window.Height() + 1, table.CurrentRow);
  table.FirstVisibleCol =
      std::clamp(table.FirstVisibleCol, RightBar(table, cell) - table.Window.Width() + 1, LeftBar(table, cell));
}

void Draw(Console& console, const GridTable& table) {
  const Rect window = table.Window;
  int screenRow = window.Top - static_cast<int>(table.HeaderLines.size());
  for (const std::string& line : table.HeaderLines) {
    VidPrint(console, VisiblePart(table, line), {screenRow++, window.Left}, Colour::Blanks);
  }
  for (int row = table.FirstVisibleRow; row < RowCount(table) && screenRow <= window.Bottom; ++row) {
    VidPrint(console, VisiblePart(table, RowLine(table, row)), {screenRow++, window.Left},
             row == table.CurrentRow ? Colour::SpreadsheetHighlight : Colour::Spreadsheet);
  }
  VidChars(console, FitRight(table.CurrentRow + 1, 5) + "/" + std::to_string(RowCount(table)) + "     ", kPositionText);
}

// To the first cell that can be edited from `cell` on, in the direction of `step` and into the next row if need be.
// Where there is none, the cursor stays.
void MoveToCell(GridTable& table, int cell, int step) {
  const int cells = CellCount(table);
  // The cells of all rows count as one sequence, so a step past a row's end leads into the next:
  // with four cells, cell 4 of row 1 is number 8, which is cell 0 of row 2, and cell -1 of row 1
  // is number 3, the last of row 0.
  for (int at = table.CurrentRow * cells + cell; at >= 0 && at < RowCount(table) * cells; at += step) {
    if (IsBlank(table.Cells[at % cells].Field.EntryMask)) continue;
    table.CurrentRow = at / cells;
    table.CurrentCell = at % cells;
    return;
  }
}

void MoveRows(GridTable& table, int rows) {
  table.CurrentRow = std::clamp(table.CurrentRow + rows, 0, RowCount(table) - 1);
}

void Move(GridTable& table, Key key) {
  using enum KeyName;
  switch (key.Name()) {
    case Right:
    case Tab: return MoveToCell(table, table.CurrentCell + 1, 1);
    // With an EnterSkip of 2, Enter in cell 1 starts its search at cell 4.
    case Enter: return MoveToCell(table, table.CurrentCell + 1 + table.Cells[table.CurrentCell].EnterSkip, 1);
    case Left:
    case ShiftTab: return MoveToCell(table, table.CurrentCell - 1, -1);
    case Home:
    case CtrlHome: return MoveToCell(table, 0, 1);
    case End:
    case CtrlEnd: return MoveToCell(table, CellCount(table) - 1, -1);
    case Up: return MoveRows(table, -1);
    case Down: return MoveRows(table, 1);
    case PgUp: return MoveRows(table, -table.Window.Height());
    case PgDn: return MoveRows(table, table.Window.Height());
    // Deliberately too far; MoveRows stops at the first row.
    case CtrlPgUp: return MoveRows(table, -RowCount(table));
    case CtrlPgDn: return MoveRows(table, RowCount(table));
    default:
      if (key.IsPrintable()) MoveToCell(table, table.CurrentCell + 1, 1);  // It has filled the cell.
  }
}

bool LeavesGrid(Key key) {
  // A key without Alt becomes a blank, which is not among the letters and so does not leave the
  // grid.
  const bool menuKey = std::string_view("UEFJST").find(ALTKEY(key).value_or(' ')) != std::string_view::npos;
  return key == KeyName::Esc || (key.Name() >= KeyName::F1 && key.Name() <= KeyName::F8) || menuKey;
}

// Numbers stand at the right of their cell, so a 2 typed over "  13" would otherwise leave "2 13", " 213" or "  23",
// by where the cursor stood.
Key EditCell(Console& console, GridTable& table, EntryCursor& cursor) {
  const GridCell& cell = table.Cells[table.CurrentCell];
  const Position at{table.Window.Top + table.CurrentRow - table.FirstVisibleRow, cell.Col - table.FirstVisibleCol};
  // A copy, so that the settings below do not change the caller's cell.
  MaskedField field = cell.Field;
  field.AutoAdvance = true;
  field.FirstDigitReplaces = field.EntryMask.front() == '#';
  cursor.Position = 1;
  return STRNGIN(console, at, table.Rows[table.CurrentRow][table.CurrentCell], field, cursor);
}

}  // namespace

Key RowGrid(Console& console, GridTable& table) {
  // The caller's cell may be read-only, and the cursor has to start on one that can be edited.
  MoveToCell(table, table.CurrentCell, 1);
  for (EntryCursor cursor;;) {
    ScrollToCursor(table);
    Draw(console, table);
    const Key key = EditCell(console, table, cursor);
    if (LeavesGrid(key)) return key;
    Move(table, key);
  }
}

}  // namespace lapwell::placing
