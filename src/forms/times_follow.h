// The end of a save of entrants whose times have changed: the time files follow them, or are told to later.
#pragma once

#include <string_view>

#include "errors/error_boxes.h"
#include "event/layout.h"
#include "handover/program.h"

namespace lapwell {

// Rings the bell and says why, that `saved` ("cards", "entrants") are saved, and that the time files follow them when
// they can, or when the event is next opened. True for Try Again.
bool TimeFilesFollowLater(const Reporter& reporter, ErrorNumber number, std::string_view saved);

// Pays what the saved entrants' times owe the time files. The entrants are safe by now and the debt is marked, so a
// failure keeps nobody from going on: it is told, with Try Again, and otherwise left for the next program that opens
// the event.
void PayTimesOwedOrSayLater(Program& program, std::string_view fileName, const Event& event, std::string_view saved);

}  // namespace lapwell
