// The summary page: every setting on one screen, from which each can be changed and all can be printed.
#pragma once

#include <string>

#include "event/settings.h"
#include "forms/printer_dialogs.h"

namespace lapwell::setup {

enum class SummaryEnd { Save, Exit };

// Changes the settings in place, and the event's name in the shared block. When the operator agrees to take another
// event's name, `replaced` becomes that event's path. A printer fault is raised.
SummaryEnd SetupSummary(Program& program, EventSettings& settings, PrintOptions& print, std::string& replaced);

}  // namespace lapwell::setup
