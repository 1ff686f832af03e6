/*
 * Carries out one menu or key command on the open sheet, with RunCommand passing each to a small
 * helper that works at the cursor's row. Rows taken out or copied are kept as text in the editor's
 * Habits, so restoring or placing one is an ordinary Insert of that text. Commands that move rows
 * or change places show WAIT first, once it is certain that there is something to do.
 */
#include "grid/commands.h"

#include <span>
#include <vector>

#include "forms/columns.h"
#include "forms/entry_messages.h"
#include "forms/status.h"
#include "grid/grid_screen.h"
#include "grid/places.h"
#include "grid/row_operations.h"
#include "grid/working_file.h"

namespace lapwell::grid {
namespace {

// Stays until the grid is drawn again.
void ShowWait(Editor& editor) {
  ClearStatusLine(editor.Program.Console, 15);
  ShowProgress(editor.Program.Console, "    WAIT", 0);
}

// The cursor can stand below the last used row. InsertBlank and Delete do nothing there;
// RestoreRow and PlaceRow go to Insert without this test.
bool IsOnUsedRow(const Editor& editor) { return editor.Cursor.Row <= editor.Sheet.Rows.RowCount(); }

void Insert(Editor& editor, std::string_view text) {
  // Tested before anything changes: on a full sheet the rows stay as they are, and the kept text
  // can still be inserted later.
  if (!HasRoomForRow(editor.Sheet)) return LimitReachedBox(editor.Program.Reporter);
  ShowWait(editor);
  InsertRow(editor.Sheet, editor.Cursor.Row, text);
  // The cell under the cursor now belongs to another row, so the old place within its text means
  // nothing.
  editor.Cursor.Text.Position = 1;
}

void InsertBlank(Editor& editor) {
  if (IsOnUsedRow(editor)) Insert(editor, "");
}

void Delete(Editor& editor) {
  if (!IsOnUsedRow(editor)) return;
  ShowWait(editor);
  // Only the last row is kept: the next Delete or Erase overwrites it.
  editor.Habits.DeletedRow = DeleteRow(editor.Sheet, editor.Cursor.Row);
  editor.Cursor.Text.Position = 1;
}

void Erase(Editor& editor) {
  // Shares its store with Delete, so RestoreRow brings an erased row back too, but as a new row at
  // the cursor and not into the emptied one.
  editor.Habits.DeletedRow = EraseRow(editor.Sheet, editor.Cursor.Row);
  editor.Cursor.Text.Position = 1;
}

void Copy(Editor& editor) { editor.Habits.CopiedRow = editor.Sheet.Rows.Row(editor.Cursor.Row); }

// The rule is Tie, Untie or RenumberPlaces. Without auto placing the rows hold no places, and the
// command is passed over.
void ChangePlaces(Editor& editor, void (*rule)(GridRows&, RecordNumber)) {
  if (!editor.Sheet.Choice.AutoPlacing) return;
  ShowWait(editor);
  rule(editor.Sheet.Rows, editor.Cursor.Row);
}

void SetJump(Editor& editor) {
  std::vector<std::string> labels;
  // One label for each grid column, the place included, so that a label's index is also its
  // column's.
  for (const Column& column : editor.Sheet.Layout.Columns) {
    labels.push_back(column == kPlaceColumn ? "PLACE" : ColumnName(column.Kind, editor.Sheet.Event.Settings));
  }
  JumpDialog(editor.Program.Console, labels, editor.Jump);
}

void SearchGrid(Editor& editor) {
  GridRows& rows = editor.Sheet.Rows;
  GridCursor& cursor = editor.Cursor;
  // The place is not searched, so fields are counted from the first typed column. With auto
  // placing this is 1: cursor column 2 goes in as field 1, and a find in field 3 puts the cursor
  // in column 4.
  const int first = editor.Sheet.Layout.FirstTyped;
  const std::optional<SearchPlace> found = SearchEntries(
      editor.Habits.Search, std::span(editor.Sheet.Layout.Columns).subspan(first), {cursor.Row, cursor.Column - first},
      rows.RowCount(), [&](RecordNumber row) { return rows.Row(row); });
  // The cursor has not been touched yet, so a failed search leaves it where it was.
  if (!found) return NotFoundBox(editor.Program.Reporter, HelpPage{8});
  cursor.Row = found->Record;
  cursor.Column = found->Field + first;
  cursor.Text.Position = found->Position;
  CentreOnCursor(editor);
}

void AskSearch(Editor& editor) {
  if (SearchDialog(editor.Program, editor.Habits.Search)) SearchGrid(editor);
}

void SetBibChecking(Editor& editor) {
  const bool times = editor.Sheet.Choice.EditsTimes();
  BibCheckLevel& level = editor.Habits.BibCheckLevel;
  // Must be read before the dialog, which changes the level through the reference. The grid is
  // saved only when entries are edited and the level has just been raised to Warn.
  const bool wasOff = level != BibCheckLevel::Warn;
  BibCheckDialog(editor.Program.Console, times ? BibCheckForm::GridTimes : BibCheckForm::GridEntries, level);
  if (!times && wasOff && level == BibCheckLevel::Warn) SaveGrid(editor);
}

}  // namespace

void RunCommand(Editor& editor, Command command) {
  Console& console = editor.Program.Console;
  switch (command) {
    case Command::Save: SaveGrid(editor); return;
    case Command::InsertRow: return InsertBlank(editor);
    case Command::DeleteRow: return Delete(editor);
    case Command::RestoreRow: return Insert(editor, editor.Habits.DeletedRow);
    case Command::EraseRow: return Erase(editor);
    case Command::CopyRow: return Copy(editor);
    case Command::PlaceRow: return Insert(editor, editor.Habits.CopiedRow);
    case Command::SetJump: return SetJump(editor);
    case Command::ResetJump: editor.Jump = {}; return;
    case Command::AutoTerminate: return AutoTerminateDialog(console, editor.Habits.AutoTerminate);
    case Command::Search: return AskSearch(editor);
    case Command::RepeatSearch: return SearchGrid(editor);
    case Command::Tie: return ChangePlaces(editor, Tie);
    case Command::Untie: return ChangePlaces(editor, Untie);
    case Command::Renumber: return ChangePlaces(editor, RenumberPlaces);
    case Command::Reindex: return Reindex(editor);
    case Command::BibChecking: return SetBibChecking(editor);
    case Command::Help: return HELPMES(console, HelpPage{editor.Sheet.Choice.EditsTimes() ? 26 : 25});
    // Named here instead of under a default, so that a compiler which checks switches can point
    // out a new Command without a case.
    case Command::OpenFile:
    case Command::Exit:
    case Command::AskExit: return;
  }
}

}  // namespace lapwell::grid
