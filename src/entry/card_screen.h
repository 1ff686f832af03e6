// Drawing the card, and what stands around it.
#pragma once

#include "entry/card_entry.h"

namespace lapwell::entry {

// Everything that is the same for each card of the event, the menu bar included.
void DrawForm(Console& console, const LoadedEvent& event, EntryMode mode);

// The fields, and the status line that says which card this is.
void DrawCard(Console& console, const LoadedEvent& event);

// The key help line and the status line; or, while the field at the cursor is held, the reason in their place.
void ShowKeyLine(Console& console, const LoadedEvent& event, bool fieldHeld);

void DrawModeBox(Console& console, EntryMode mode);

}  // namespace lapwell::entry
