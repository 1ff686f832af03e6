// The summary page on paper, followed by the event's list of categories or teams.
#pragma once

#include "event/settings.h"
#include "forms/printer_dialogs.h"

namespace lapwell::setup {

// Asks how, and prints. A printer that does not take a job raises kErrPrinterFault.
void PrintSettings(Program& program, const EventSettings& settings, PrintOptions& options);

}  // namespace lapwell::setup
