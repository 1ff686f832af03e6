/*
 * Keeps the row count, the bib list and the places in step while single cells change. PutCell
 * writes the changed row through StoreRow, which moves the bib list from the old bib to the new
 * one, and then decides whether the rows in use grow or shrink. TimeSheet builds the starting
 * state for time entry, and FinishRow recomputes a record after an edit.
 */
#include "grid/sheet.h"

#include "event/bib_index.h"
#include "event/time_columns.h"
#include "grid/places.h"

namespace lapwell::grid {
namespace {

// From the place to the end of the last cell, with any hidden columns on the way.
bool IsBlankRow(Sheet& sheet, RecordNumber row) {
  const Column& last = sheet.Layout.Columns.back();
  // A place that was filled in automatically is no content. Counted from the row's start, a row
  // with nothing but its place would never be blank.
  const int first = sheet.Choice.AutoPlacing ? kPlaceColumn.ColWidth : 0;
  return IsBlank(sheet.Rows.Row(row).substr(first, last.Offset + last.ColWidth - first));
}

void DropLastRow(Sheet& sheet) {
  const RecordNumber last = sheet.Rows.RowCount();
  // Stored past the bib list, which PutCell has already updated through StoreRow.
  sheet.Rows.Store(last, sheet.BlankRow());
  sheet.Rows.SetRowCount(last - 1);
  // The row after it may have been given its place already.
  if (sheet.Choice.AutoPlacing && last < kRecordLimit) sheet.Rows.Store(last + 1, sheet.BlankRow());
}

}  // namespace

Sheet TimeSheet(std::string fileName, const Event& event, const GridChoice& choice, const TimeFile& times) {
  Sheet sheet{std::move(fileName), event, choice, WorkingFileSetup(event, choice),
              GridRows(times, choice.TimeFile().Kind)};
  for (const TimeRow& row : times.Rows) AddBib(sheet.BibList, row.Bib());
  return sheet;
}

Bib BibIn(const Sheet& sheet, std::string_view rowText) {
  if (sheet.Choice.EditsTimes()) return UnpackTimeRow(rowText, sheet.Choice.TimeFile().Kind).Bib();
  return BibOf(rowText, sheet.Layout.Columns[sheet.Layout.BibField]);
}

void StoreRow(Sheet& sheet, RecordNumber row, std::string_view text) {
  // The old bib must be read before the store, after which the row holds only the new text.
  const Bib oldBib = BibIn(sheet, sheet.Rows.Row(row));
  sheet.Rows.Store(row, text);
  UpdateBibList(sheet.BibList, oldBib, BibIn(sheet, text));
}

std::string CellText(Sheet& sheet, RecordNumber row, const Column& column) {
  return std::string(FieldOf(sheet.Rows.Row(row), column));
}

void PutCell(Sheet& sheet, RecordNumber row, const Column& column, std::string_view text) {
  // The edit is made in a copy, so that StoreRow still finds the old bib in the stored row.
  std::string rowText(sheet.Rows.Row(row));
  SetField(rowText, column, text);
  StoreRow(sheet, row, rowText);
  // With 5 rows in use, text in row 6 makes the count 6, and clearing the last filled cell of row
  // 5 makes it 4. Only one row goes at a time, even if row 4 is blank too.
  if (!IsBlank(text) && row > sheet.Rows.RowCount()) {
    sheet.Rows.SetRowCount(row);
    if (sheet.Choice.AutoPlacing) FillPlace(sheet.Rows, row);
  } else if (row == sheet.Rows.RowCount() && IsBlankRow(sheet, row)) {
    DropLastRow(sheet);
    // The drop has blanked the place as well, so the first entrant's row gets its place back for
    // the next time typed.
    if (sheet.Choice.AutoPlacing && row == kFirstEntrant) FillPlace(sheet.Rows, row);
  }
}

void FinishRow(Sheet& sheet, RecordNumber row) {
  if (sheet.Choice.Mode != GridMode::AllMode || row > sheet.Rows.RowCount()) return;
  std::string record(sheet.Rows.Row(row));
  RebuildRecord(record, sheet.Event);
  sheet.Rows.Store(row, record);
}

std::string SteppedCell(std::string_view text, int step, bool rightJustified) {
  const int value = StrToInt(text);
  const std::string stepped = std::to_string(value + step);
  // In a cell two wide, 19 steps to 20, but 99 stays, as 100 needs three characters. A step from 1
  // to 0 is made, after which the cell steps no more.
  if (step == 0 || value == 0 || stepped.size() > text.size()) return std::string(text);
  return rightJustified ? FitRight(stepped, text.size()) : FitLeft(stepped, text.size());
}

}  // namespace lapwell::grid
