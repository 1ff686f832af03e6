// The way out of a placing, from any of its screens.
#pragma once

#include <optional>

#include "toolkit/screen/console.h"

namespace lapwell::placing {

enum class Leave { ToMain, StartOver };

// Nothing after Cancel.
std::optional<Leave> LeavePlacingDialog(Console& console);

}  // namespace lapwell::placing
