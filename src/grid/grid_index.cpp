/*
 * Provides an index of the bibs that agrees with the entry file, or nothing when the operator
 * declines or a rebuild fails. OpenGridIndex first deals with a later leg or a missing file, then
 * opens the index, and last compares it with the entries. RebuildIndex needs the index closed, so
 * each rebuild comes before an opening or after a reset.
 */
#include "grid/grid_index.h"

#include "forms/entry_messages.h"
#include "forms/status.h"
#include "grid/opening_dialogs.h"
#include "toolkit/failure.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/file_search.h"

namespace lapwell::grid {
namespace {

bool IsOutOfDate(IndexBlock& index, const Disks& disks, const Sheet& sheet) {
  const ColumnLayout& layout = sheet.Event.Layout;
  try {
    const EntryFile entries = ReadEntryFile(disks, sheet.FileName, layout.TotalWidth());
    // An entry file with a count below kHeaderRecord is not compared, and its index is taken as it
    // is.
    return entries.EntryCount >= kHeaderRecord &&
           !IndexMatches(index, entries, layout.Nth(ColumnKind::Bib, sheet.Choice.BibColumn));
  } catch (const Failure&) {
    // Runners do not wait: times can be typed and kept without the entry file, and each save says what is wrong with
    // it.
    if (sheet.Choice.EditsTimes()) return false;
    // Entries cannot be edited without their file, so here the failure goes on to the caller.
    throw;
  }
}

bool OfferReindex(Program& program, const Sheet& sheet) {
  // False both when the operator declines and when the rebuild fails; either ends the attempt to
  // open.
  return YesNoBox(program.Console, Question::Reindex) && RebuildIndex(program, sheet, sheet.Choice.BibColumn);
}

std::optional<IndexBlock> OpenOrOfferReindex(Program& program, const Sheet& sheet) {
  IndexBlock index;
  // A rebuilt index is opened by the next turn of the loop, and if that fails too the offer is
  // made again.
  while (!OpenIndexOrExplain(program, index, sheet.FileName, sheet.Event.Layout, sheet.Choice.BibColumn)) {
    if (!OfferReindex(program, sheet)) return std::nullopt;
  }
  return index;
}

}  // namespace

std::optional<IndexBlock> OpenGridIndex(Program& program, const Sheet& sheet, bool workingFileIsNew) {
  const int bibColumn = sheet.Choice.BibColumn;
  if (bibColumn > 1) {
    // Nothing keeps the index of a later leg up to date.
    ClearScreen(program.Console, 4);
    ShowNotice(program.Console, " REINDEXING FILE FOR TIME ENTRY ", 8);
    if (!RebuildIndex(program, sheet, bibColumn)) return std::nullopt;
  } else if (!workingFileIsNew && !Check(FileExists(program.Disks, BibIndexName(sheet.FileName, bibColumn)))) {
    // A missing file is reported like an unreadable one. With a new working file this test is
    // skipped, and OpenOrOfferReindex meets the missing index instead.
    IndexErrorMsg(program.Reporter, IndexStatus::Unreadable);
    if (!OfferReindex(program, sheet)) return std::nullopt;
  }

  std::optional<IndexBlock> index = OpenOrOfferReindex(program, sheet);
  if (!index || !IsOutOfDate(*index, program.Disks, sheet)) return index;
  // Closes the index for the rebuild. The one opened afterwards is not compared again, so a
  // lasting mismatch cannot cause endless rebuilding.
  index.reset();
  return RebuildIndex(program, sheet, bibColumn) ? OpenOrOfferReindex(program, sheet) : std::nullopt;
}

bool RebuildIndex(Program& program, const Sheet& sheet, int bibColumn) {
  return RebuildIndexOrExplain(program, sheet.FileName, sheet.Event.Layout, bibColumn);
}

BibList BuildBibList(IndexBlock& index) {
  BibList bibs;
  // The bib is the first kBibWidth characters of a key; the rest is dropped. A bib under several
  // keys is added each time, which is what IsDuplicate counts.
  for (const std::string& key : BibKeysIn(index)) AddBib(bibs, {StrToInt(key.substr(0, kBibWidth))});
  return bibs;
}

}  // namespace lapwell::grid
