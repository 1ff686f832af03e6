// The boxes for a hidden mark beside an event that keeps the event from opening: a mark that cannot be read, which the
// operator may set aside and go on without, and a file that refuses what a mark says it is owed.
#pragma once

#include <string_view>

#include "errors/error_boxes.h"
#include "handover/program.h"

namespace lapwell {

// Rings the bell and shows the number's message, as ShowError does, but names `file` for the two numbers of a mark
// that keeps the event from opening. At a mark that cannot be read the operator may go back, which gives StartOver, or
// set the mark aside, which gives TryAgain once it is done; a failure to set it aside is raised. What the box says of
// each kind of mark is a row of data in the source. At a file that refuses a payment, the choices are those of the
// program's other boxes.
RetryChoice ShowFailure(const Program& program, ErrorNumber number, std::string_view file);

}  // namespace lapwell
