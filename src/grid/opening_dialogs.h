// The dialogs that choose what the grid is to edit.
#pragma once

#include <string>

#include "event/settings.h"
#include "forms/filing.h"
#include "grid/grid_choice.h"

namespace lapwell::grid {

inline constexpr int kWaitWindowTop = 14;

// Numbered in the order of Tab.
enum class OpeningFocus { FileName = 1, Mode = 3 };

// Asks for the event and the mode, which are changed only with Ok. The other results are Cancel and kViewDirectory.
DialogResult EntryModeDialog(Console& console, FilingNames& names, GridChoice& choice, OpeningFocus focus,
                             Afterwards afterwards = Afterwards::RestoreScreen);

enum class Question { ReturnToMain, Reindex };

// True only for YES.
bool YesNoBox(Console& console, Question question);

inline bool HasBibPerLeg(const EventSettings& settings) { return settings.NumLegs > 1 && settings.BlanksCode.Bib; }

inline constexpr std::string_view kFinalTimeItem = "Final Time   ";

// The items last picked from the two lists, to be offered again, for whatever event.
struct LastPicked {
  std::string Bib;
  std::string Time{kFinalTimeItem};
};

// As the bib list offers it, such as "Second bib".
std::string BibChoiceName(int bibColumn);

// Asks, as far as the event leaves a choice, for the bib column, the time group and the kind of time file. Cancel goes
// back one question; false after Cancel in the first.
bool TimeEntrySetupDialog(Console& console, const EventSettings& settings, GridChoice& choice, LastPicked& picked);

// Says that a time file holds the bibs of another column than the one chosen, and must be opened with that one.
void OtherBibBox(const Reporter& reporter, const EventSettings& settings, int fileBibColumn);

// With an interval start the order of arrival is not that of the times. False when the operator chooses to start over.
bool ConfirmAutoPlacing(const Reporter& reporter);

}  // namespace lapwell::grid
