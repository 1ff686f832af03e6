// What the entrants still owe a time file that was saved: its rows' times, merged as a save of the times merges them.
//
// A save of a time file reaches two files: the time file, and the entry file that takes its times. Before the time
// file is touched, the file is marked beside the event, hidden, with its folder synced, and only the end of the merge
// removes the mark: a failure, a stop or a hang-up leaves it for whoever opens the event next, who merges the file
// before reading or writing a time, so that no program places by a time that the rows no longer hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "event/layout.h"
#include "event/time_file.h"
#include "platform/drives.h"

namespace lapwell {

// How the mark's name ends: ".SPRING.merge" beside SPRING.
inline constexpr std::string_view kMergeOwedEnd = ".merge";

// The mark's name as a path of the event's, for deleting it with the event's other files.
std::string MergeOwedName(std::string_view fileName);

// The time files whose rows the entrants are owed, the earliest saved first; none when the event has no mark. A
// damaged one raises kErrFileCorrupt, a failed file call 200 + its code.
std::vector<TimeFileId> ReadMergeOwed(const Disks& disks, std::string_view fileName);

// Whether the event has a mark. A failed file call raises 200 + its code.
bool MergeOwedLeft(const Disks& disks, std::string_view fileName);

// Marks the time file as owed, after any others that are, as the latest saved. Raises 200 + the code of a failed file
// call, and has then marked nothing.
void OweMerge(const Disks& disks, std::string_view fileName, TimeFileId id);

// Merges each marked time file into the entry file, in the order in which they were saved, looking each bib up as a
// save of the times does, and then removes the mark. Without an entry file there is nobody to give a time to, and the
// mark goes. Merging twice, or again after a stop half-way, gives the same files. A mark of a time group that the event
// lacks, or a time file whose header names a bib column that it lacks, raises kErrFileCorrupt, and a failed file
// call 200 + its code. The mark then stays.
void PayMergeOwed(const Disks& disks, std::string_view fileName, const Event& event);

// The end of a save that merged the time file `id` itself: removes the mark, or, where it also names other files,
// pays it whole, so that a later save's rows still come after an earlier one's. Raises as PayMergeOwed does.
void EndMerge(const Disks& disks, std::string_view fileName, const Event& event, TimeFileId id);

}  // namespace lapwell
