// Drawing the card, and what stands around it.
#pragma once

#include "entry/card_entry.h"

namespace lapwell::entry {

// Everything that is the same for each card of the event, the menu bar included.
void DrawForm(Console& console, const LoadedEvent& event, EntryMode mode);

// The fields, and the status line that says which card this is.
void DrawCard(Console& console, const LoadedEvent& event);

void DrawModeBox(Console& console, EntryMode mode);

}  // namespace lapwell::entry
