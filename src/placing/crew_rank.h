// CrewRank: the final placing of an event that scores teams, and the teams' scores.
#pragma once

#include "handover/program.h"

namespace lapwell::placing {

void RunCrewRank(Program& program);

}  // namespace lapwell::placing
