// Saving typed times: into their time file, and into the entrants' records.
#pragma once

#include <string>
#include <string_view>

#include "event/bib_index.h"
#include "event/time_file.h"
#include "event/times_owed.h"

namespace lapwell {

// The bibs that belong to no entrant, the last row's first, each followed by two blanks.
using NotFoundList = std::string;

// Gives each row's time to the entrant who holds its bib (BibHolders), and recomputes that entrant's columns. Of two
// rows with one bib the later decides, a blank time clears the earlier one, and a row without a bib is passed over.
NotFoundList MergeTimes(EntryFile& entries, const Event& event, const TimeFile& times, int timeNumber,
                        const Progress& progress = {});

// Writes the time file, all or nothing. Its rows are first marked as owed to the entrants, who get them at the next
// merge, whether a save's or the payment of the next program that opens the event. Each bib that had a row in the file
// as it stood and has none now is marked too, with the time of its last row, which its entrant then loses. A failed
// file call raises 200 + its code.
void WriteTypedTimes(const Disks& disks, std::string_view fileName, TimeFileId id, const TimeFile& times);

// Writes the time file as WriteTypedTimes does and then merges it into the entry file, all or nothing, pays what is
// owed, and removes the marks; a look-up that failed leaves the mark of the merge. What was typed is thus safe even
// when the merge fails, and the next save, or the next program that opens the event, completes it. A failed file call
// raises 200 + its code.
NotFoundList SaveTimes(const Disks& disks, std::string_view fileName, const Event& event, TimeFileId id,
                       const TimeFile& times, const Progress& progress = {});

}  // namespace lapwell
