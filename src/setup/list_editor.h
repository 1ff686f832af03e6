// The full-screen editor of an event's age categories, own categories or teams.
#pragma once

#include "setup/question_screens.h"

namespace lapwell::setup {

// Edits in place the list that the settings ask for, of at most kCategoryLimit entries, so every change is kept
// whether it ends with Ok, Cancel or kReturnToMain. A numbering that is on is carried out first, and turned off.
DialogResult CategoryListEditor(Console& console, EventSettings& settings, AutoNumbering& numbering);

}  // namespace lapwell::setup
