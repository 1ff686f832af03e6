// What the bib index still owes the entrants while a change that reaches both is under way.
//
// The spreadsheet saves its entrants first and makes their index anew after, and a permanent sort renumbers the records
// before the old index goes. Before the entry file is touched, the index is marked as owed, hidden beside the event
// with its folder synced; only the end of the whole change removes the mark. A failure or a stop leaves it for whoever
// opens the event next, who makes the index anew from the entrants as they stand before anything looks a bib up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "event/layout.h"
#include "platform/drives.h"

namespace lapwell {

// How the mark's name ends: ".SPRING.index" beside SPRING.
inline constexpr std::string_view kIndexOwedEnd = ".index";

// The mark's name as a path of the event's, for deleting it with the event's other files.
std::string IndexOwedName(std::string_view fileName);

// Marks the index of the first bibs as owed; marking it again changes nothing. A full disk raises kErrDiskFull, any
// other failed file call 200 + its code, and the entry file must then not be touched.
void OweIndex(const Disks& disks, std::string_view fileName);

// The bib column whose index is owed, or nothing when the event has no mark. A damaged one raises kErrFileCorrupt, a
// failed file call 200 + its code.
std::optional<int> ReadIndexOwed(const Disks& disks, std::string_view fileName);

// Whether the event has a mark. A failed file call raises 200 + its code.
bool IndexOwedLeft(const Disks& disks, std::string_view fileName);

// Makes the index that the mark names anew from the entry file, or deletes it where there is no entry file, and then
// removes the mark; nothing without a mark. A mark whose bytes are not a mark's, or that names a bib column which the
// event lacks, raises kErrFileCorrupt; a failed file call 200 + its code. The mark then stays.
void PayIndexOwed(const Disks& disks, std::string_view fileName, const ColumnLayout& layout);

// Removes the mark, for the change that wrote it and has since made the index anew itself. A failed file call raises
// 200 + its code.
void IndexNoLongerOwed(const Disks& disks, std::string_view fileName);

}  // namespace lapwell
