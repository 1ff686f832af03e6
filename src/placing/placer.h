// Placer: the final placing, overall and by category, of an event that scores no teams.
#pragma once

#include "handover/program.h"

namespace lapwell::placing {

void RunPlacer(Program& program);

}  // namespace lapwell::placing
