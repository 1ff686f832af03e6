#include "grid/entry_grid.h"

#include <utility>

#include "event/time_text.h"
#include "forms/columns.h"
#include "grid/grid_screen.h"
#include "grid/movement.h"
#include "toolkit/screen/keyboard.h"

namespace lapwell::grid {
namespace {

void DuplicateBibBox(const Reporter& reporter, Bib bib) {
  ErrorBox(reporter,
           {"The following bib number: " + FitRight(bib.Value, kBibWidth), "is the SAME AS ANOTHER BIB elsewhere",
            "in the file.  If you need to exit, ", "first delete the number, then exit."},
           HelpPage{12});
}

void UnknownBibBox(const Reporter& reporter, Bib bib) {
  ErrorBox(
      reporter,
      {"Bib # " + FitRight(bib.Value, kBibWidth) + " CAN NOT BE FOUND in the", "Main Data File.  Recheck bib number.",
       "If you need to exit, first delete the", "number by the cursor and then exit."},
      HelpPage{11});
}

// Only warns: the bib stays in its cell.
void CheckBib(Editor& editor) {
  const Bib bib = BibIn(editor.Sheet, editor.Sheet.Rows.Row(editor.Cursor.Row));
  const BibCheckLevel level = editor.Habits.BibCheckLevel;
  if (bib == Bib{} || level == BibCheckLevel::NothingAtAll) return;
  const bool duplicate = level == BibCheckLevel::Warn && IsDuplicate(editor.Sheet.BibList, bib);
  const bool unknown = editor.Index && FindBib(*editor.Index, bib).Status == IndexStatus::NotFound;
  if (duplicate || unknown) DrawGrid(editor);  // The bib may have been copied, and not be shown yet.
  if (duplicate) DuplicateBibBox(editor.Program.Reporter, bib);
  if (unknown) UnknownBibBox(editor.Program.Reporter, bib);
}

// Lets a last write find the cell that is being typed.
class TypingInto {
 public:
  TypingInto(Editor& editor, const std::string& text) : editor_(editor) { editor_.Typing = &text; }
  ~TypingInto() { editor_.Typing = nullptr; }
  TypingInto(const TypingInto&) = delete;
  TypingInto& operator=(const TypingInto&) = delete;

 private:
  Editor& editor_;
};

bool IsRepeatKey(Key key) { return key == KeyName::ShiftF5 || (key == KeyName::Enter && key.Shifts.Shift()); }

// The keys that leave a bib without a warning, so that one can always save, or put the row right.
bool IsQuiet(Key key, const MenuBar& bar) {
  using enum KeyName;
  if (key == Esc || ALTKEY(key) == 'H') return false;
  return CommandOfKey(key) || OpensMenuBar(bar, key) || IsRepeatKey(key) || key == ShiftF2 || key == CtrlEnter;
}

void LeaveCell(Editor& editor, std::string_view text, bool quiet) {
  PutCell(editor.Sheet, editor.Cursor.Row, editor.CursorColumn(), text);
  if (!quiet && editor.Cursor.Column == editor.Sheet.Layout.BibField) CheckBib(editor);
}

MaskedField CursorField(const Editor& editor) {
  MaskedField field = ColumnField(editor.CursorColumn(), editor.Sheet.Event.Settings);
  field.AutoAdvance = editor.Habits.AutoTerminate;
  field.KeypadSignsEnd = true;
  return field;
}

// The cell of `row` in the cursor's column, with `step` added.
std::string CopyOfCell(Editor& editor, RecordNumber row, int step) {
  return SteppedCell(CellText(editor.Sheet, row, editor.CursorColumn()), step,
                     CursorField(editor).EntryMask.starts_with('#'));
}

void CopyDown(Editor& editor, int step) {
  std::string text = CopyOfCell(editor, editor.Cursor.Row, step);
  if (MoveDown(editor, editor.Cursor.Column)) editor.Cursor.Copied = std::move(text);
}

void CopyFromAbove(Editor& editor, int step, bool quiet) {
  const RecordNumber row = editor.Cursor.Row;
  if (row > kFirstEntrant) {
    // Fetching the page above writes this one back.
    if (row == editor.Sheet.Rows.PageAround(row).First) FinishRow(editor.Sheet, row);
    std::string copy = CopyOfCell(editor, row - 1, step);
    if (!LeavingValue(copy, CursorField(editor))) {
      // Seconds stepped to 60, or a time of a file from before: the cell holds it as typed, until it is put right.
      editor.Cursor.Copied = std::move(copy);
      return;
    }
    LeaveCell(editor, copy, quiet);
  }
  Move(editor, KeyName::Enter);
}

void RepeatTime(Editor& editor) {
  Sheet& sheet = editor.Sheet;
  const std::string time = CellText(sheet, editor.Cursor.Row, sheet.Layout.TimeField());
  if (!MoveDown(editor, sheet.Layout.BibField) || time.find_first_of("123456789") == std::string::npos) return;
  // A time of a file from before that is not put right yet is not repeated.
  if (!IsSoundTimeGroup(time)) return Bell(editor.Program.Console);
  PutCell(sheet, editor.Cursor.Row, sheet.Layout.TimeField(), time);
}

void CopyOrMove(Editor& editor, Key key, bool quiet) {
  using enum KeyName;
  if (IsRepeatKey(key)) return editor.Sheet.Choice.EditsTimes() ? RepeatTime(editor) : CopyDown(editor, 0);
  switch (key.Name()) {
    case KeypadPlus:
    case CtrlI: return CopyDown(editor, 1);
    case KeypadMinus: return CopyDown(editor, -1);
    case ShiftF2:
    case CtrlEnter: return CopyFromAbove(editor, 0, quiet);
    case CtrlA:
    case CtrlKeypadPlus: return CopyFromAbove(editor, 1, quiet);
    case CtrlKeypadMinus: return CopyFromAbove(editor, -1, quiet);
    default: return Move(editor, key.IsPrintable() ? Tab : key.Name());  // A character that filled the cell.
  }
}

}  // namespace

Command EntryGrid(Editor& editor) {
  Console& console = editor.Program.Console;
  GridCursor& cursor = editor.Cursor;
  const MenuBar bar = GridMenuBar(editor.Sheet.Choice);
  ReturnToCursorPage(editor);
  for (;;) {
    const Position at = DrawGrid(editor);
    std::string text =
        std::exchange(cursor.Copied, std::nullopt).value_or(CellText(editor.Sheet, cursor.Row, editor.CursorColumn()));
    MaskedField field = CursorField(editor);
    field.Held = [&editor](bool held) { ShowKeyLine(editor, held); };
    const Key key = [&] {
      const TypingInto typing(editor, text);
      return STRNGIN(console, at, text, field, cursor.Text);
    }();
    const bool quiet = IsQuiet(key, bar);
    LeaveCell(editor, text, quiet);

    const bool toMenu = OpensMenuBar(bar, key);
    if (const std::optional<Command> command = toMenu ? PULMEN33<Command>(console, bar, key) : CommandOfKey(key)) {
      FinishRow(editor.Sheet, cursor.Row);
      return *command;
    }
    CopyOrMove(editor, key, quiet);
  }
}

}  // namespace lapwell::grid
