// The main menu: the program that the operator starts, and to which every other returns.
#pragma once

#include "handover/program.h"

namespace lapwell::shell {

void RunLapwell(Program& program);

}  // namespace lapwell::shell
