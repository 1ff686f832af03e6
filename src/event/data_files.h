// The files that an event keeps beside its description: their names, for whatever replaces an event to erase, and the
// spelling that they have on the disk, for whatever writes one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace lapwell {

// Every file that another program would take for the event's own, in an order in which any of them that are left still
// fit together: a cut-short sort's work files in the order in which opening the event puts that sort right, then the
// sort file, what the times and the index owe, the times and the indexes, and the entrants last. An event has a bib
// column, and a time file of each kind, at most for each time group. Result files are the operator's.
std::vector<std::string> EventDataFiles(std::string_view fileName);

// The event's path with its last name spelt as the event's files have it on the disk: as its description has it, or,
// without one, as its entrants have it; as it is given when neither is there. A file written for an event under that
// spelling joins the others under theirs, so that one spelling of the name takes them all, as a backup does. Raises
// nothing: a path that cannot be looked at is given back as it is.
std::string EventSpelling(const Disks& disks, std::string_view fileName);

}  // namespace lapwell
