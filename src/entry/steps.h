// The steps of the card program. From Begin they lead through the file dialog to EditField, which repeats until a key
// or the menu bar names a command; each command leads back to EditField, or out of the event.
#pragma once

#include "entry/card_entry.h"
#include "entry/card_keys.h"
#include "handover/flow.h"

namespace lapwell::entry {

using CardStep = Step<CardEntry>;

inline constexpr StartProgram kToMainMenu{ProgramName::Lapwell, ProgCode::BackFromEntryForm};

// opening.cpp: into an event.
CardStep Begin(CardEntry& entry);
CardStep StartOver(CardEntry& entry);
CardStep AskFile(CardEntry& entry);
CardStep LoadEvent(CardEntry& entry);
CardStep BackToEvent(CardEntry& entry);

// edit_loop.cpp
CardStep EditField(CardEntry& entry);
CardStep ShowCardAgain(CardEntry& entry);

// Shows a card with the cursor at the start of `field`. When its page cannot be fetched this raises, and the card
// before it stays.
void ShowCard(CardEntry& entry, RecordNumber record, int field);

// commands.cpp. The card has been stored before any command.
CardStep StepFor(Command command);
CardStep OpenFile(CardEntry& entry);
CardStep SaveAndContinue(CardEntry& entry);
CardStep SaveAndExit(CardEntry& entry);
CardStep Reindex(CardEntry& entry);

// searching.cpp
CardStep AskSearch(CardEntry& entry);
CardStep RepeatSearch(CardEntry& entry);
CardStep ReportNotFound(CardEntry& entry);

}  // namespace lapwell::entry
