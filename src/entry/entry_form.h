// EntryForm, which registers an event's entrants one card at a time. steps.h is the map of the program.
#pragma once

#include "handover/program.h"

namespace lapwell::entry {

void RunEntryForm(Program& program);

}  // namespace lapwell::entry
