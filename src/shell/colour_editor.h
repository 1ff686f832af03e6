// LWCOLOR, the full-screen editor of the colour table.
#pragma once

#include "toolkit/screen/console.h"

namespace lapwell::shell {

enum class ColourEdit { Saved, Dropped };

// Edits `table`, which is the one that the console draws in, so every change shows at once. Writing it to disk, or
// putting it back as it was, is left to the caller.
ColourEdit ColourEditor(Console& console, ColourTable& table);

}  // namespace lapwell::shell
