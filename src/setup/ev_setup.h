// EvSetup, in which the operator describes an event: a row of question screens, the summary page, and the save of the
// description file.
#pragma once

#include "handover/program.h"

namespace lapwell::setup {

void RunEvSetup(Program& program);

}  // namespace lapwell::setup
