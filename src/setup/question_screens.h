// The five screens that ask for an event's settings. Each opens on item `focusItem`, stays on the screen, and changes
// the settings only when it ends with Ok. Its other results are Cancel and kReturnToMain.
#pragma once

#include "event/settings.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::setup {

inline constexpr DialogResult kReturnToMain{3};

// The wish to have the entries of a list numbered. It is never saved.
struct AutoNumbering {
  bool TeamAutoNumber = false;
  int TeamAutoStart = 0;
  int TeamAutoStep = 0;
};

// NumLegs comes back as typed, and may be out of range.
DialogResult EventBasicsDialog(Console& console, EventSettings& settings, int focusItem);

// The legs' names, the extra columns' titles, or both.
DialogResult LegNamesDialog(Console& console, EventSettings& settings, int focusItem = 1);

// Whether there are categories, and which columns each leg has. A team event of one leg has neither question.
DialogResult EntryBlanksDialog(Console& console, EventSettings& settings, int focusItem = 1);

// The classes that have a code are moved to the front, and counted. Their codes may clash.
DialogResult CategoriesDialog(Console& console, EventSettings& settings, int focusItem);

// Always opens with the numbering off and its fields empty.
DialogResult TeamScoringDialog(Console& console, EventSettings& settings, AutoNumbering& numbering, int focusItem = 1);

}  // namespace lapwell::setup
