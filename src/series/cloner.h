// Cloner makes the later events of a series from the first, as the list from EvMerge says. It only reads the first
// event. Each new event is made whole under a draft name first; then, one event at a time, what it replaces is deleted
// and the draft takes its place. Whatever fails, each event is thus its old self, its new self, or not there, and one
// that a stop caught in between is completed by making the series again.
#pragma once

#include "handover/program.h"

namespace lapwell::series {

void RunCloner(Program& program);

}  // namespace lapwell::series
