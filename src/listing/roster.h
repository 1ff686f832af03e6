// Roster: lists an event's entries on the screen or the printer, sorted first if the operator wishes.
#pragma once

#include "handover/program.h"

namespace lapwell::listing {

void RunRoster(Program& program);

}  // namespace lapwell::listing
