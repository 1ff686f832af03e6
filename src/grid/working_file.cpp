#include "grid/working_file.h"

#include "event/index_owed.h"
#include "event/merge_owed.h"
#include "event/save_times.h"
#include "event/time_text.h"
#include "forms/columns.h"
#include "forms/filing.h"
#include "forms/status.h"
#include "forms/times_follow.h"
#include "grid/grid_index.h"
#include "grid/movement.h"
#include "grid/opening_dialogs.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/file_search.h"

namespace lapwell::grid {
namespace {

// Time entry reads the entry file only at a save, too late for the times typed by then, so one that the other modes
// would refuse is refused now, with their box: kErrFileCorrupt for a header that holds no count, kErrShortRead for a
// count of more records than the file has. One that is missing, cannot be read or has no header yet keeps nobody from
// typing times, which wait in the time file, and a save says what is wrong with it.
void RefuseDamagedEntryFile(const Disks& disks, std::string_view fileName, int totalWidth) {
  FileResult<std::string> bytes =
      ReadWholeFile(disks, fileName, static_cast<std::size_t>(totalWidth) * kRecordLimit.Value);
  const RecordBlock records{totalWidth, std::move(bytes.Value)};
  if (bytes.Code != FileCode::Ok || records.Count() == 0) return;
  if (ReadEntryHeader(RecGet(records, kHeaderRecord.Value)).Value > records.Count()) Raise(kErrShortRead);
}

std::optional<Editor> LoadTimes(Program& program, Habits& habits, const Event& event, const GridChoice& choice) {
  const std::string& fileName = program.Shared.FileName;
  RefuseDamagedEntryFile(program.Disks, fileName, event.Layout.TotalWidth());
  const std::optional<TimeFile> times = ReadTimeFile(program.Disks, fileName, choice.TimeFile());
  Sheet sheet = TimeSheet(fileName, event, choice, times.value_or(TimeFile{}));
  std::optional<IndexBlock> index = OpenGridIndex(program, sheet, !times);
  if (!index) return std::nullopt;
  return Editor{program, habits, std::move(sheet), std::move(index)};
}

std::optional<Editor> LoadEntrants(Program& program, Habits& habits, const Event& event, const GridChoice& choice) {
  const std::string& fileName = program.Shared.FileName;
  OpenedEntryFile opened = OpenEntryFile(program.Disks, fileName, event.Layout.TotalWidth());
  opened.Pages.WatchTimes(event);
  opened.Pages.WatchIndex();
  Sheet sheet{fileName, event, choice, WorkingFileSetup(event, choice), GridRows(std::move(opened.Pages))};
  std::optional<IndexBlock> index = OpenGridIndex(program, sheet, opened.IsNew);
  if (!index) return std::nullopt;
  WaitWindow(program.Console, kWaitWindowTop, "   Opening and Preparing Files ");
  sheet.BibList = BuildBibList(*index);
  sheet.Rows.Fetch(kFirstEntrant);
  return Editor{program, habits, std::move(sheet)};
}

Progress StartSaving(Editor& editor) { return StartProgress(editor.Program.Console, "  SAVING: "); }

// The index of the first bibs follows the entrants, and their times follow both: the time files' rows find their
// entrants by it. An index that could not be made stays owed, and so do the times, for the next save or program.
bool SaveEntrants(Editor& editor) {
  Program& program = editor.Program;
  const Sheet& sheet = editor.Sheet;
  StartSaving(editor);
  editor.Sheet.Rows.Entries().Save();
  BlankStatusLine(program.Console);
  if (!RebuildIndex(program, sheet, 1)) return false;
  IndexNoLongerOwed(program.Disks, sheet.FileName);
  PayTimesOwedOrSayLater(program, sheet.FileName, sheet.Event, "entrants");
  return true;
}

void ShowNotFoundList(Program& program, const NotFoundList& bibs) {
  Console& console = program.Console;
  const SavedArea screen(console);
  const std::string rule(kScreenCols, kHorizontalLine);
  ClearScreen(console);
  VidChars(console, rule, {3, 1});
  VidChars(console, bibs, {4, 1});
  VidChars(console, rule, {static_cast<int>(bibs.size()) / 79 + 5, 1});
  ErrorBox(program.Reporter, {"WARNING: The bib(s) listed above could", "not be found in the Main Data File.  ",
                              "Times for these bibs can not be added", "to entries.  Recheck bib numbers."});
}

// Leaves the grid on the screen, and makes the index anew without asking if a failed Reindex has left none.
void ReopenIndex(Editor& editor) {
  const SavedArea screen(editor.Program.Console);
  editor.Index = OpenGridIndex(editor.Program, editor.Sheet, true);
}

void TimesKeptBox(const Reporter& reporter) {
  ErrorBox(reporter, {"The Main Data File cannot be found.", "The times are kept in the time file,",
                      "and go to the entrants at the first", "save after the Main Data File exists."});
}

// Puts the cursor on the first time that could not leave its cell, such as seconds of 75 in a file of before; the
// cell then holds it, with the reason, until it is put right.
bool FindsImpossibleTime(Editor& editor) {
  Sheet& sheet = editor.Sheet;
  const std::vector<Column>& columns = sheet.Layout.Columns;
  for (RecordNumber row = kFirstEntrant; row <= sheet.Rows.RowCount(); ++row) {
    for (int column = 0; column < std::ssize(columns); ++column) {
      if (IsSoundTimeUnit(columns[column].Kind, CellText(sheet, row, columns[column]))) continue;
      MoveTo(editor, row, column);
      Bell(editor.Program.Console);
      return true;
    }
  }
  return false;
}

bool SaveTypedTimes(Editor& editor) {
  if (FindsImpossibleTime(editor)) return false;
  Program& program = editor.Program;
  const Sheet& sheet = editor.Sheet;
  const TimeFileId id = sheet.Choice.TimeFile();
  const TimeFile times = sheet.Rows.Times(sheet.Choice.BibColumn);
  if (!times.Rows.empty() && !Check(FileExists(program.Disks, sheet.FileName))) {
    // Nobody can be given a time yet, and nothing typed may be held up by that.
    WriteTypedTimes(program.Disks, sheet.FileName, id, times);
    EndMerge(program.Disks, sheet.FileName, sheet.Event, id);
    TimesKeptBox(program.Reporter);
    return true;
  }
  if (!editor.Index) {
    // The times come first: they must not depend on an index that may fail again.
    WriteTypedTimes(program.Disks, sheet.FileName, id, times);
    ReopenIndex(editor);
    if (!editor.Index) return false;
  }
  const NotFoundList notFound = SaveTimes(program.Disks, sheet.FileName, sheet.Event, id, times, StartSaving(editor));
  BlankStatusLine(program.Console);
  // The cursor stays where it is: the next time typed must not land on the winner's row.
  if (!notFound.empty()) ShowNotFoundList(program, notFound);
  return true;
}

// Rows saved as they stand owe the entrants nothing more. A file that cannot be read is no reason to keep them back.
bool SavedAsTheyStand(const Disks& disks, std::string_view fileName, TimeFileId id, const TimeFile& times) {
  try {
    const std::optional<TimeFile> saved = ReadTimeFile(disks, fileName, id);
    return saved ? *saved == times : times.Rows.empty();
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace

std::optional<Editor> LoadGrid(Program& program, Habits& habits, const Event& event, const GridChoice& choice) {
  return (choice.EditsTimes() ? LoadTimes : LoadEntrants)(program, habits, event, choice);
}

bool FitsTimeFile(Program& program, const Event& event, const GridChoice& choice) {
  const std::optional<TimeFile> times = ReadTimeFile(program.Disks, program.Shared.FileName, choice.TimeFile());
  if (!times || times->BibColumn == choice.BibColumn) return true;
  OtherBibBox(program.Reporter, event.Settings, times->BibColumn);
  return false;
}

bool SaveGrid(Editor& editor) {
  return editor.Sheet.Choice.EditsTimes() ? SaveTypedTimes(editor) : SaveEntrants(editor);
}

void KeepTypedTimes(Editor& editor) {
  Sheet& sheet = editor.Sheet;
  if (!sheet.Choice.EditsTimes()) return;
  const TimeFileKind kind = sheet.Choice.TimeFile().Kind;
  TimeFile times = sheet.Rows.Times(sheet.Choice.BibColumn);
  const RecordNumber row = editor.Cursor.Row;
  const std::optional<std::string> cell =
      editor.Typing ? LeavingValue(*editor.Typing, ColumnField(editor.CursorColumn(), sheet.Event.Settings))
                    : std::nullopt;
  if (cell && row <= sheet.Rows.RowCount() + 1 && (row <= sheet.Rows.RowCount() || !IsBlank(*cell))) {
    std::string text(sheet.Rows.Row(row));
    SetField(text, editor.CursorColumn(), *cell);
    const auto at = static_cast<std::size_t>(row.Value - kFirstEntrant.Value);
    if (at == times.Rows.size()) times.Rows.emplace_back();
    times.Rows[at] = UnpackTimeRow(text, kind);
  }
  if (SavedAsTheyStand(editor.Program.Disks, sheet.FileName, sheet.Choice.TimeFile(), times)) return;
  WriteTypedTimes(editor.Program.Disks, sheet.FileName, sheet.Choice.TimeFile(), times);
}

void Reindex(Editor& editor) {
  const EventSettings& settings = editor.Sheet.Event.Settings;
  const std::optional<int> bibColumn =
      HasBibPerLeg(settings) ? IndexBibDialog(editor.Program.Console, settings.NumLegs) : 1;
  if (!bibColumn) return;
  if (!editor.Sheet.Choice.EditsTimes()) {
    // The save makes the first bibs' index anew itself.
    if (SaveEntrants(editor) && *bibColumn != 1) RebuildIndex(editor.Program, editor.Sheet, *bibColumn);
    return;
  }
  const bool inUse = *bibColumn == editor.Sheet.Choice.BibColumn;
  if (inUse) editor.Index.reset();
  if (RebuildIndex(editor.Program, editor.Sheet, *bibColumn) && inUse) ReopenIndex(editor);
}

}  // namespace lapwell::grid
