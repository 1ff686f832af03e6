// The two question screens whose answers can be refused. A refusal is explained and the screen opens again on what was
// typed, but the settings take only answers that have passed.
#pragma once

#include "errors/error_boxes.h"
#include "event/settings.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::setup {

// No legs at all counts as one.
DialogResult AskCheckedBasics(const Reporter& reporter, EventSettings& settings, int focusItem = 1);

DialogResult AskCheckedCategories(const Reporter& reporter, EventSettings& settings, int focusItem = 1);

}  // namespace lapwell::setup
