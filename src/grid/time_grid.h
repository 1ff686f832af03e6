// TimeGrid, the spreadsheet: an event's entrants, or the times of one time group in order of arrival, typed in bulk.
#pragma once

#include "handover/program.h"

namespace lapwell::grid {

void RunTimeGrid(Program& program);

}  // namespace lapwell::grid
