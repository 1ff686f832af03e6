// The summary page: every setting on one screen, from which each can be changed and all can be printed.
#pragma once

#include "event/settings.h"
#include "forms/printer_dialogs.h"

namespace lapwell::setup {

enum class SummaryEnd { Save, Exit };

// Changes the settings in place, and the event's name in the shared block. A printer fault is raised.
SummaryEnd SetupSummary(Program& program, EventSettings& settings, PrintOptions& print);

}  // namespace lapwell::setup
