// The file chooser. It lets the operator walk through drives and directories and pick an event, and then starts its
// caller again with a reply. The current drive and directory are left as they were found.
#pragma once

#include "handover/program.h"

namespace lapwell::shell {

void RunPathPick(Program& program);

}  // namespace lapwell::shell
