// Saving typed times: into their time file, and into the entrants' records.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "event/bib_index.h"
#include "event/time_file.h"

namespace lapwell {

// The bibs that belong to no entrant, the last row's first, each followed by two blanks.
using NotFoundList = std::string;

// Gives each row's time to the entrant with its bib, and recomputes that entrant's columns. Of two rows with one bib
// the later decides, a blank time clears the earlier one, and a row without a bib is passed over. `index` is the open
// index of the times' bib column.
NotFoundList MergeTimes(EntryFile& entries, const Event& event, IndexBlock& index, const TimeFile& times,
                        int timeNumber, const Progress& progress = {});

// Writes the time file and then merges it into the entry file, each all or nothing. What was typed is thus safe even
// when the merge fails, and the next save completes it. A failed file call raises 200 + its code.
NotFoundList SaveTimes(const Disks& disks, std::string_view fileName, const Event& event, IndexBlock& index,
                       TimeFileId id, const TimeFile& times, const Progress& progress = {});

// After cards have cleared or given the time of time group `timeNumber` of these entrants, whose records are given as
// saved, the rows of both time files of the group that have one of their bibs follow, so that no later save of the
// times undoes the card: a cleared time is blanked, and a given time goes to each such row whose time is blank. The
// rows stay, with their bibs, in their order of arrival. A time file is rewritten only when one of its rows changes; a
// failed file call raises 200 + its code.
void FollowCards(const Disks& disks, std::string_view fileName, const Event& event, int timeNumber,
                 std::span<const std::string> entrants);

}  // namespace lapwell
