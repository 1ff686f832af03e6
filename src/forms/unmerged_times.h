// What the programs that place ask when typed times have not reached their entrants, as a save leaves them when it
// stops between writing the time file and merging it.
#pragma once

#include <span>
#include <string>

#include "errors/error_boxes.h"

namespace lapwell {

// The bibs side by side, as many as one line of a box holds, and "..." when some are left out.
std::string BibRun(std::span<const std::string> bibs);

// Rings the bell and shows the lines, the bibs among them, with "Go Back" and "Place Without Them". True when the
// operator places without those times; Esc goes back.
bool PlacesWithoutTimes(const Reporter& reporter, const MessageLines& lines);

// The lines for the event that is being placed.
MessageLines UnmergedTimesLines(std::span<const std::string> bibs);

}  // namespace lapwell
