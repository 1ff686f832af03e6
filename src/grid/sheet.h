// The working file with all that must stay in step with its rows: their count, the list of their bibs, their places and
// their computed times. These are the rules for changing a cell; those for whole rows are in row_operations.h.
#pragma once

#include <string>
#include <string_view>

#include "grid/bib_list.h"
#include "grid/grid_layout.h"
#include "grid/grid_rows.h"
#include "toolkit/text.h"

namespace lapwell::grid {

struct Sheet {
  std::string FileName;  // The event's.
  lapwell::Event Event;
  GridChoice Choice;
  GridLayout Layout;
  GridRows Rows;
  grid::BibList BibList;

  std::string BlankRow() const { return FitLeft("", Layout.RowLength); }
};

// The sheet of a time file.
Sheet TimeSheet(std::string fileName, const Event& event, const GridChoice& choice, const TimeFile& times);

// The bib in a row's text, read as it will be when the row is saved.
Bib BibIn(const Sheet& sheet, std::string_view rowText);

// Replaces a row, and leaves the count alone.
void StoreRow(Sheet& sheet, RecordNumber row, std::string_view text);

std::string CellText(Sheet& sheet, RecordNumber row, const Column& column);

// A text beyond the last row in use makes its row the last. Blanks that leave nothing in the last row take it out of
// use.
void PutCell(Sheet& sheet, RecordNumber row, const Column& column, std::string_view text);

// Where times are typed into the entry file, brings a row's computed columns up to date.
void FinishRow(Sheet& sheet, RecordNumber row);

// A cell's text with `step` added to its whole number. It stays as it is when that number is 0, or the new one would
// not fit.
std::string SteppedCell(std::string_view text, int step, bool rightJustified);

}  // namespace lapwell::grid
