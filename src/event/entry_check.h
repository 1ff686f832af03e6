// Whether an event's files can be placed as they stand. Placing from a damaged entry file, or from one that lacks
// times which were typed, would give wrong places without a word, so the programs that place ask this first.
#pragma once

#include <string_view>

#include "event/entry_file.h"
#include "event/layout.h"
#include "platform/drives.h"
#include "toolkit/failure.h"

namespace lapwell {

inline constexpr ErrorNumber kErrTimesNotMerged{193};

enum class EntryFinding {
  Sound,
  NoEntrants,      // The file is empty, or holds no record after its header.
  Damaged,         // It ends inside a record, or before the last record that its header counts.
  TimesNotMerged,  // A time file holds a time for an entrant whose record has none in that time group.
};

// Only the entry file, as ReadEntryFile gave it.
EntryFinding CheckEntryFile(const EntryFile& entries);

// And then the event's time files. A time whose bib belongs to nobody is not counted: saving it cannot help. A failed
// file call raises 200 + its code.
EntryFinding CheckEntries(const Disks& disks, std::string_view fileName, const Event& event, const EntryFile& entries);

// Raises what the operator is to be told: kErrNoRecords, kErrFileCorrupt or kErrTimesNotMerged.
void RaiseUnlessSound(EntryFinding finding);

}  // namespace lapwell
