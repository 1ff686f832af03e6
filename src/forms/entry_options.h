// The option dialogs of the entry screens. Cancel changes nothing in any of them.
#pragma once

#include <optional>

#include "event/search.h"
#include "handover/program.h"

namespace lapwell {

// Whether a field is left by itself when it is full.
void AutoTerminateDialog(Console& console, bool& autoTerminate);

enum class BibCheckLevel {
  Warn,       // Of a bib that is there twice.
  NoWarning,  // But the card still keeps the index, and time entry still looks each bib up.
  NothingAtAll,
};

enum class BibCheckForm {
  Card,
  GridEntries,  // Does not offer NothingAtAll, and shows it as NoWarning.
  GridTimes,
};

void BibCheckDialog(Console& console, BibCheckForm form, BibCheckLevel& level);

// Which leg's bib an index is to be made of, from 1; nothing after Cancel.
std::optional<int> IndexBibDialog(Console& console, int numLegs);

// Asks what to search for. A bib search for something that is no number gets a note, in the program's own words, and
// the dialog again. False after Cancel.
bool SearchDialog(Program& program, SearchQuery& query);

}  // namespace lapwell
