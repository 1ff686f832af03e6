// The screen on which the operator settles the places of finishers with the same time.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "placing/leave.h"
#include "placing/places.h"

namespace lapwell::placing {

// A finisher as the screen shows him or her.
struct TiedRacer {
  std::string Bib;
  std::string Name;
  std::string Time;
};

// F7 stores the new places in the group and gives nothing. It is refused with the bell, and the foot of the screen
// names the group's places, until each new place is one of those that the group holds. Esc offers the ways to leave.
std::optional<Leave> PlacingAdjustmentScreen(Console& console, TieGroup& group,
                                             const std::function<TiedRacer(RecordNumber)>& describe);

}  // namespace lapwell::placing
