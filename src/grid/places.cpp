/*
 * Keeps the places as text in the rows themselves, so each change reads a row, alters its place
 * field and stores it again. Changes that run down the grid stop at LastWithPlace, one row past
 * the last in use.
 */
#include "grid/places.h"

#include <algorithm>

#include "grid/grid_layout.h"
#include "toolkit/text.h"

namespace lapwell::grid {
namespace {

RecordNumber LastWithPlace(const GridRows& rows) { return std::min(rows.RowCount() + 1, kRecordLimit); }

}  // namespace

int PlaceOf(GridRows& rows, RecordNumber row) { return StrToInt(FieldOf(rows.Row(row), kPlaceColumn)); }

void SetPlace(GridRows& rows, RecordNumber row, int place) {
  // Copied, because the view from Row does not outlast the call to Store.
  std::string text(rows.Row(row));
  SetField(text, kPlaceColumn, FitRight(place, kPlaceColumn.ColWidth));
  rows.Store(row, text);
}

void FillPlace(GridRows& rows, RecordNumber row) {
  if (PlaceOf(rows, row) != 0 || row > LastWithPlace(rows)) return;
  if (row == kFirstEntrant) return SetPlace(rows, row, 1);
  if (const int above = PlaceOf(rows, row - 1); above > 0) SetPlace(rows, row, above + 1);
}

bool TiedWithRowAbove(GridRows& rows, RecordNumber row) {
  // The upper bound lets DeleteRow ask about the row after the last record.
  return row > kFirstEntrant && row <= kRecordLimit && PlaceOf(rows, row) == PlaceOf(rows, row - 1);
}

void ShiftPlaces(GridRows& rows, RecordNumber row, int change) {
  for (; row <= LastWithPlace(rows); ++row) {
    if (const int place = PlaceOf(rows, row); place > 0) SetPlace(rows, row, place + change);
  }
}

// Places 1, 2, 3, 4 tied at the third row become 1, 2, 2, 3; Untie there brings back the first
// order.
void Tie(GridRows& rows, RecordNumber row) {
  // Place 0 would count as none, which Untie passes over.
  if (row > kFirstEntrant && PlaceOf(rows, row) != 1) ShiftPlaces(rows, row, -1);
}

void Untie(GridRows& rows, RecordNumber row) {
  if (row > kFirstEntrant) ShiftPlaces(rows, row, 1);
}

void RenumberPlaces(GridRows& rows, RecordNumber row) {
  // Row 2 is the first after the header and gets place 1. Ties from `row` down are lost.
  for (; row <= LastWithPlace(rows); ++row) SetPlace(rows, row, row.Value - 1);
}

}  // namespace lapwell::grid
