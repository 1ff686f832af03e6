// LWCOLOR, the full-screen editor of the colour table.
#pragma once

#include "shell/colour_controls.h"
#include "toolkit/screen/console.h"

namespace lapwell::shell {

enum class ColourEdit { Saved, Dropped };

// Edits `table`, which is the one that the console draws in, so every change shows at once. Writing it to disk, or
// putting it back as it was, is left to the caller. `controls` say where the editor is, so that a call can go on
// where the last one ended.
ColourEdit ColourEditor(Console& console, ColourTable& table, ColourControls& controls);

}  // namespace lapwell::shell
