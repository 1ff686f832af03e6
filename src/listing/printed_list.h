// The list on paper.
#pragma once

#include <optional>

#include "forms/questions.h"
#include "handover/program.h"
#include "listing/entry_list.h"

namespace lapwell::listing {

// Prints one copy, which Esc stops. The result is where the operator chose to go instead of finishing it, and nothing
// for a whole copy. A printer that does not take it raises kErrPrinterFault.
std::optional<LeaveChoice> PrintList(Program& program, const Event& event, const EntryList& list, bool pausePerPage);

// Says that the last copy is done, and waits until the operator chooses where to go next.
LeaveChoice ShowPrintingCompleted(Console& console, int entriesListed);

}  // namespace lapwell::listing
