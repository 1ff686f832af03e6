// What the screen says while the placing goes on.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/screen/console.h"

namespace lapwell::placing {

// Clears the screen and says that the "Final" or "Stage" placing is underway, in a window that stays.
void UnderwayWindow(Console& console, const std::string& kind);

// Such as " SORTING ", in place of whatever the status cells held.
void ShowActivity(Console& console, std::string_view activity);

}  // namespace lapwell::placing
