// Whether an event's files can be placed as they stand. Placing from a damaged entry file would give wrong places
// without a word, so the programs that place ask this first; and they name the bibs of typed times that have not
// reached their entrants, for the operator to decide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "event/entry_file.h"
#include "event/layout.h"
#include "platform/drives.h"

namespace lapwell {

enum class EntryFinding {
  Sound,
  NoEntrants,  // The file is empty, or holds no record after its header.
  Damaged,     // It ends inside a record, or before the last record that its header counts.
};

// Only the entry file, as ReadEntryFile gave it.
EntryFinding CheckEntryFile(const EntryFile& entries);

// Raises what the operator is to be told: kErrNoRecords or kErrFileCorrupt.
void RaiseUnlessSound(EntryFinding finding);

// The bibs, as typed, of the entrants for whom one of the event's time files holds a time that their record lacks in
// that time group: as a save leaves them when it stops between writing the time file and merging it. Each is named
// once, in the order of the rows. A time whose bib belongs to nobody is not named, since no save can help it, and
// neither is one that a card cleared, since the card also blanks it in the time file. A failed file call raises
// 200 + its code.
std::vector<std::string> UnmergedBibs(const Disks& disks, std::string_view fileName, const Event& event,
                                      const EntryFile& entries);

}  // namespace lapwell
