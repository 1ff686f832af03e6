// The boxes for a hidden mark beside an event that keeps the event from opening: a mark that cannot be read, which the
// operator may set aside and go on without, and a file that refuses what a mark says it is owed.
#pragma once

#include <span>
#include <string_view>

#include "errors/error_boxes.h"
#include "handover/program.h"

namespace lapwell {

// What the box says of a kind of mark.
struct MarkWords {
  std::string_view End;        // How the mark's name ends.
  std::string_view What;       // What it notes: a sentence.
  std::string_view WithoutIt;  // What going on without it means, to end the sentence "Set aside, it is kept, but".
};

// A row for each kind of mark.
std::span<const MarkWords> OwedMarkWords();

// Rings the bell and shows the number's message, as ShowError does, but names `file` for the two numbers of a mark
// that keeps the event from opening. At a mark that cannot be read the operator may go back, which gives StartOver, or
// set the mark aside, which gives TryAgain once it is done; a failure to set it aside is raised. At a file that
// refuses a payment, the choices are those of the program's other boxes.
RetryChoice ShowFailure(const Program& program, ErrorNumber number, std::string_view file);

}  // namespace lapwell
