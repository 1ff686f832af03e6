// The files that an event keeps beside its description, for whatever replaces an event to erase.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lapwell {

// Every file that another program would take for the event's own, in an order in which any of them that are left still
// fit together: a cut-short sort's work files in the order in which opening the event puts that sort right, then the
// sort file, what the times and the index owe, the times and the indexes, and the entrants last. An event has a bib
// column, and a time file of each kind, at most for each time group. Result files are the operator's.
std::vector<std::string> EventDataFiles(std::string_view fileName);

}  // namespace lapwell
