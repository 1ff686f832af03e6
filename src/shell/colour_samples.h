// A picture in which every element of the colour table can be seen.
#pragma once

#include "toolkit/screen/console.h"

namespace lapwell::shell {

// Draws rows 1 to 14, in the console's colours.
void PaintSamples(Console& console);

}  // namespace lapwell::shell
