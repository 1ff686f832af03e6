// Keeping the bib index in step with the cards, and asking it for duplicates.
//
// The index changes as bibs are typed, but the cards are saved later. The first change therefore marks the index as
// unfinished, and only a save takes the mark away: an index that can be opened is that of the saved cards.
#pragma once

#include "event/bib_index.h"
#include "event/entry_pages.h"

namespace lapwell::entry {

// Leaves the record with a key for `newBib` and none for `oldBib`. An index that is so already is not touched.
IndexStatus MoveBibKey(IndexBlock& index, RecordNumber record, Bib oldBib, Bib newBib);

struct BibClaim {
  RecordNumber Record;
  lapwell::Bib Bib;
  bool IsNew = true;  // False for the bib that the card came with: cards that share one already keep it.
};

// Duplicate when another entrant has the bib in `column`, and Ok when none has. The index is out of date after cards
// were changed without its upkeep, so a key counts only when its card bears it out. Reading that card may raise.
IndexStatus CheckBib(IndexBlock& index, const EntryPages& pages, const Column& column, BibClaim claim);

}  // namespace lapwell::entry
