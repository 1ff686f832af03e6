// The commands that stay within the open event.
#pragma once

#include "grid/editor.h"
#include "grid/grid_menu.h"

namespace lapwell::grid {

// Those that leave the event are the program's own business, and do nothing here.
void RunCommand(Editor& editor, Command command);

}  // namespace lapwell::grid
