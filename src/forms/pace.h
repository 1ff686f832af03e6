// The distance that a pace is worked out over.
#pragma once

#include <string>

#include "event/numbers.h"
#include "handover/program.h"

namespace lapwell {

struct PaceSettings {
  std::string PaceUnit;  // "Mile", "K" and the like.
  int PaceUnits = 0;
};

// The time for one unit, rounded. PaceUnits must be positive.
Hundredths PaceOf(Hundredths time, const PaceSettings& pace);

// Asks, in the program's own form of the dialog, until the number of units is positive. False after Cancel.
bool PaceDialog(Program& program, PaceSettings& pace);

}  // namespace lapwell
