// Drafts: an event is made under a name of its own before it takes the event's name, so that no failure or stop
// leaves half of one under its proper name. A draft is no event, and nothing lists or opens it as one.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lapwell {

// The draft's path, from which its files are named as an event's are: PATH.$$D, PATH.$$D.dx1, PATH.$$D.PRE. No work
// file of the event's own has that name, so the listing never takes the draft's entrants for those of a sort.
inline std::string DraftName(std::string_view path) { return std::string(path) + ".$$D"; }

// The files of the draft of the event at `path`, its description last.
std::array<std::string, 3> DraftFiles(std::string_view path);

// Whether a file, by its last name, is one of a draft's.
bool IsDraftFile(std::string_view name);

}  // namespace lapwell
