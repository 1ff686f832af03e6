/*
 * Lets the rest of the grid work on numbered rows without knowing whether they belong to the paged
 * entry file or to a time file. The methods look in the variant, and either work on the block of
 * time records or turn to EntryPages. Times are packed into fixed-length records on construction,
 * and Times unpacks them for saving.
 */
#include "grid/grid_rows.h"

#include <algorithm>

namespace lapwell::grid {

GridRows::GridRows(const TimeFile& times, TimeFileKind kind)
    : rows_(TimeRows{kind, MakeRecordBlock(TimeRowLength(kind), kRecordLimit.Value), kHeaderRecord}) {
  auto& rows = std::get<TimeRows>(rows_);
  // Rows not in use must read as blanks, since Row may be asked for them.
  std::ranges::fill(rows.Block.Bytes, ' ');
  // Count starts at the header and is raised before each row is put, so three times go to records
  // 2, 3 and 4 and leave Count at 4.
  for (const TimeRow& row : times.Rows) RecPut(rows.Block, (++rows.Count).Value, PackTimeRow(row, kind));
}

RecordNumber GridRows::RowCount() const {
  const auto* times = std::get_if<TimeRows>(&rows_);
  return times ? times->Count : std::get<EntryPages>(rows_).EntryCount();
}

void GridRows::SetRowCount(RecordNumber count) {
  auto* times = std::get_if<TimeRows>(&rows_);
  if (!times) return Entries().SetEntryCount(count);
  times->Count = count;
}

PageRange GridRows::PageAround(RecordNumber row) const {
  const auto* entries = std::get_if<EntryPages>(&rows_);
  if (!entries) return {kFirstEntrant, kRecordLimit};
  const PageRange page = entries->BoundsOf(entries->PageOf(row));
  // Cuts the header from the first page, and what lies beyond the record limit from the last.
  return {std::max(page.First, kFirstEntrant), std::min(page.Last, kRecordLimit)};
}

PageRange GridRows::HeldPage() const {
  const auto* entries = std::get_if<EntryPages>(&rows_);
  // A current page below 1 is taken as page 1.
  return PageAround(entries ? entries->BoundsOf(std::max(entries->CurrentPage(), 1)).First : kFirstEntrant);
}

void GridRows::Fetch(RecordNumber row) {
  if (auto* entries = std::get_if<EntryPages>(&rows_)) entries->LoadEntryPage(entries->PageOf(row));
}

std::string_view GridRows::Row(RecordNumber row) {
  const auto* times = std::get_if<TimeRows>(&rows_);
  return times ? RecGet(times->Block, row.Value) : Entries().Record(row);
}

void GridRows::Store(RecordNumber row, std::string_view text) {
  auto* times = std::get_if<TimeRows>(&rows_);
  if (!times) return Entries().Store(row, text);
  RecPut(times->Block, row.Value, text);
}

void GridRows::Insert(RecordNumber row, std::string_view text) {
  auto* times = std::get_if<TimeRows>(&rows_);
  if (!times) return Entries().Insert(row, text);
  RecInsert(times->Block, row.Value, kRecordLimit.Value);
  RecPut(times->Block, row.Value, text);
  ++times->Count;
}

void GridRows::Delete(RecordNumber row) {
  auto* times = std::get_if<TimeRows>(&rows_);
  if (!times) return Entries().Delete(row);
  RecDelete(times->Block, row.Value, kRecordLimit.Value);
  // The block keeps its length, so the record freed at its end is blanked like the other unused
  // ones.
  RecPut(times->Block, kRecordLimit.Value, std::string(times->Block.RecordLength, ' '));
  times->Count = times->Count - 1;
}

TimeFile GridRows::Times(int bibColumn) const {
  // Throws std::bad_variant_access when the grid holds the entry file.
  const auto& rows = std::get<TimeRows>(rows_);
  TimeFile times{bibColumn};
  for (RecordNumber row = kFirstEntrant; row <= rows.Count; ++row) {
    times.Rows.push_back(UnpackTimeRow(RecGet(rows.Block, row.Value), rows.Kind));
  }
  return times;
}

}  // namespace lapwell::grid
