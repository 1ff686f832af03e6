// The description file, NAME.PRE: an event's settings and the layout of its records.
//
// The readers raise the standard numbers of a text file (kErrFileNotFound and so on). A file that is cut off after the
// extra columns' titles raises kErrFileCorrupt. One that is cut off sooner, has a count outside its range, or has a
// layout that does not follow from its settings raises kErrEventFileCorrupt.
#pragma once

#include <string>
#include <string_view>

#include "event/layout.h"
#include "platform/drives.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"

namespace lapwell {

// `fileName` is the event's path without extension, here and for all of its files.
inline std::string EventFileName(std::string_view fileName) { return std::string(fileName) + ".PRE"; }

// The settings come back reconciled, and their list has exactly NumCat entries.
Event ReadEventFile(const Disks& disks, std::string_view fileName);

// Whether a reader raised this number for what the file holds, rather than for a failed call.
constexpr bool MeansDamage(ErrorNumber number) { return number == kErrFileCorrupt || number == kErrEventFileCorrupt; }

// Reads only as far as it must.
TeamType ReadTeamType(const Disks& disks, std::string_view fileName);

// Creates or replaces the file, all or nothing, with the layout that BuildColumnLayout gives. Teams and own categories
// without a number are left out.
void WriteEventFile(const Disks& disks, std::string_view fileName, EventSettings settings);

// WriteEventFile in two halves, for a new event that takes the place of an old one: the description is written in full,
// but no program sees it until PlaceEventFile, which is to follow once the old event's other files are gone. It keeps
// the old description's spelling. Both raise as WriteEventFile does; PlaceEventFile may be called again after that.
PendingFile WritePendingEventFile(const Disks& disks, std::string_view fileName, EventSettings settings);
void PlaceEventFile(PendingFile& description);

}  // namespace lapwell
