// EvMerge scores a series of up to eight events, or has Cloner make its later events from the first.
#pragma once

#include "handover/program.h"

namespace lapwell::series {

void RunEvMerge(Program& program);

}  // namespace lapwell::series
