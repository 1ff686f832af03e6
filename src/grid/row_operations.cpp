/*
 * Changes whole rows while keeping the bib list and the places in step with them. The order of
 * steps matters: places and ties are read before the rows move, and FillPlace comes last, to
 * number a row that still has no place.
 */
#include "grid/row_operations.h"

#include "grid/places.h"

namespace lapwell::grid {
namespace {

// `text` as it is to stand at `row`: with the place that is there now.
std::string FittedTo(Sheet& sheet, RecordNumber row, std::string_view text) {
  std::string fitted = std::ssize(text) == sheet.Layout.RowLength ? std::string(text) : sheet.BlankRow();
  if (sheet.Choice.AutoPlacing) SetField(fitted, kPlaceColumn, CellText(sheet, row, kPlaceColumn));
  return fitted;
}

}  // namespace

// Keeps the last record free even after the insertion.
bool HasRoomForRow(const Sheet& sheet) { return sheet.Rows.RowCount() + 1 < kRecordLimit; }

void InsertRow(Sheet& sheet, RecordNumber row, std::string_view text) {
  GridRows& rows = sheet.Rows;
  const bool placing = sheet.Choice.AutoPlacing;
  const std::string fitted = FittedTo(sheet, row, text);
  if (row > rows.RowCount()) {
    rows.Store(row, fitted);
    rows.SetRowCount(row);
  } else {
    // Inserting at the second of places 1, 2, 3 shifts them to 1, 3, 4, and the new row brings the
    // 2 that FittedTo read before.
    if (placing && !TiedWithRowAbove(rows, row)) ShiftPlaces(rows, row, 1);
    rows.Insert(row, fitted);
  }
  AddBib(sheet.BibList, BibIn(sheet, fitted));
  if (placing) FillPlace(rows, row);
}

std::string DeleteRow(Sheet& sheet, RecordNumber row) {
  GridRows& rows = sheet.Rows;
  const bool placing = sheet.Choice.AutoPlacing;
  // Must be known before the row goes. Deleting the second of 1, 2, 3 leaves 1, 3, which becomes
  // 1, 2; deleting one of a tied pair leaves its place in use, and nothing shifts.
  const bool freesPlace = placing && !TiedWithRowAbove(rows, row) && !TiedWithRowAbove(rows, row + 1);
  std::string text(rows.Row(row));
  rows.Delete(row);
  RemoveBib(sheet.BibList, BibIn(sheet, text));
  if (freesPlace) ShiftPlaces(rows, row, -1);
  if (placing) FillPlace(rows, row);
  return text;
}

std::string EraseRow(Sheet& sheet, RecordNumber row) {
  std::string text(sheet.Rows.Row(row));
  // The empty text does not have the length of a row, so FittedTo gives a blank one.
  StoreRow(sheet, row, FittedTo(sheet, row, ""));
  return text;
}

}  // namespace lapwell::grid
