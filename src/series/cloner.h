// Cloner makes the later events of a series from the first, as the list from EvMerge says. It only reads the first
// event, and an event that is to be replaced stays as it is until all the new ones are complete.
#pragma once

#include "handover/program.h"

namespace lapwell::series {

void RunCloner(Program& program);

}  // namespace lapwell::series
