// The way of a card from the screen into its page and onto the disk, with the bib index following it.
//
// A failure of the entry file raises, and loses nothing. A failure of the index is explained here and never holds up
// the cards: the index is given up, and the next save makes it again.
#pragma once

#include "entry/card_entry.h"

namespace lapwell::entry {

// Fetches a card, after saving the page that has to be left for it.
Card ReadCard(LoadedEvent& event, RecordNumber record);

// For when the cursor leaves the first bib field. False after the warning that another entrant has that bib.
bool AcceptBib(CardEntry& entry);

// Works out the times of a changed card, counts it, and puts it into its page.
void StoreCard(CardEntry& entry);

// Blanks the card. The last one is no longer counted.
void EraseCard(CardEntry& entry);

// Once the cards are saved, a time file that cannot follow their times is told, with Try Again, and then left for the
// next program that opens the event.
void SaveCards(CardEntry& entry);

// Saves, and makes the index of that leg's bibs anew.
void SaveAndReindex(CardEntry& entry, int bibColumn);

// Offers to make a missing or damaged index again. False when the operator starts over instead, or that fails.
bool OpenCardIndex(Program& program, LoadedEvent& event, bool entryFileIsNew);

void CloseCardIndex(CardEntry& entry);

}  // namespace lapwell::entry
