// The columns that the grid shows in each mode: where each lies in a row and on the screen, and what heads it.
#pragma once

#include <string>
#include <vector>

#include "event/layout.h"
#include "grid/grid_choice.h"

namespace lapwell::grid {

// The place begins a row of auto placing. It is the only column of the grid that is not typed.
inline constexpr Column kPlaceColumn{ColumnKind::Computed, 4, 0};

// Grid columns count from 0.
struct GridLayout {
  std::vector<Column> Columns;  // Their offsets are those in a row of the working file.
  std::vector<int> ScreenCols;  // Of each cell, before any scrolling sideways.
  int FirstTyped = 0;           // The column after the place, if there is one.
  int BibField = 0;             // The column whose bibs are checked.
  int RowLength = 0;
  std::string Description;  // Which bibs and times are being typed, where the event leaves a choice.
  std::string Titles;
  std::string SubTitles;

  int Count() const { return static_cast<int>(Columns.size()); }

  // Of a time file: the hours, minutes and seconds as one field.
  Column TimeField() const { return {ColumnKind::Hours, kTimeGroupWidth, RowLength - kTimeGroupWidth}; }
};

GridLayout WorkingFileSetup(const Event& event, const GridChoice& choice);

}  // namespace lapwell::grid
