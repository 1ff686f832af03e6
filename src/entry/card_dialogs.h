// The dialogs that only the card program has.
#pragma once

#include "entry/card_entry.h"
#include "forms/filing.h"

namespace lapwell::entry {

// Which event, and in which mode; the answers are taken only on OK. `focus` is in and out.
DialogResult CardFileDialog(Console& console, FilingNames& names, EntryMode& mode, int& focus, Afterwards afterwards);

// The time of each leg of a stored card.
void SplitsDialog(Console& console, const Event& event, std::string_view record);

// What to tell of the pace over a final time, or that there is no such time.
MessageLines PaceMessage(Hundredths finalTime, const PaceSettings& pace);

}  // namespace lapwell::entry
