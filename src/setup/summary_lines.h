// An event's settings in words, as the summary page shows them and the printout repeats them.
#pragma once

#include <string>
#include <vector>

#include "event/settings.h"
#include "forms/filing.h"

namespace lapwell::setup {

enum class Question { Filing, Basics, LegNames, EntryBlanks, Categories, TeamScoring };

struct SummaryLine {
  Question Opens = Question::Filing;
  int FocusItem = 1;
  std::string Text;  // From its letter on.
  std::string Hint;  // Follows the text on the screen only, and tells of a list.
  std::vector<std::string> ExtraRows;
};

// Lettered from A, in order. They tell the settings as a save keeps them, and of a list that it drops.
std::vector<SummaryLine> SummaryLines(const EventSettings& asked, const FilingNames& filing);

// Whether the page leads to the list editor.
bool ListOffered(const EventSettings& settings);

}  // namespace lapwell::setup
