// The place column of auto placing. Neighbouring rows with equal places are tied. The row after the last one in use may
// already have its place, and is kept in step with the others.
#pragma once

#include "grid/grid_rows.h"

namespace lapwell::grid {

// 0 for a row without one.
int PlaceOf(GridRows& rows, RecordNumber row);
void SetPlace(GridRows& rows, RecordNumber row, int place);

// Gives a row without a place the one after that of the row above; the first row gets 1. Nothing is filled below a row
// that has none itself, nor further down than just after the last row in use.
void FillPlace(GridRows& rows, RecordNumber row);

bool TiedWithRowAbove(GridRows& rows, RecordNumber row);

// Adds `change` to every place from `row` down.
void ShiftPlaces(GridRows& rows, RecordNumber row, int change);

// These do nothing on the first row, which has nobody to be tied with. Nor does Tie go below place 1.
void Tie(GridRows& rows, RecordNumber row);
void Untie(GridRows& rows, RecordNumber row);

// Every row from `row` down gets its position as its place.
void RenumberPlaces(GridRows& rows, RecordNumber row);

}  // namespace lapwell::grid
