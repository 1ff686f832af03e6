// What the operator has chosen to edit.
#pragma once

#include "event/time_file.h"

namespace lapwell::grid {

// In the order of the opening dialog.
enum class GridMode {
  NamesMode,  // The entry file, without its times.
  TimeMode,   // A time file.
  AllMode,    // The entry file, with its times.
};

struct GridChoice {
  GridMode Mode = GridMode::NamesMode;
  int BibColumn = 1;         // Which leg's bibs the times are typed under. Always 1 for the entry file.
  int TimeNumber = 0;        // The time group, from 1; 0 for the entry file.
  bool AutoPlacing = false;  // Each row has a place. Only for the final time.

  bool EditsTimes() const { return Mode == GridMode::TimeMode; }
  TimeFileId TimeFile() const { return {AutoPlacing ? TimeFileKind::AutoPlacing : TimeFileKind::Regular, TimeNumber}; }
};

}  // namespace lapwell::grid
