// Drafts: an event is made under a name of its own before it takes the event's name, so that no failure or stop
// leaves half of one under its proper name. A draft is no event, and nothing lists or opens it as one.
#pragma once

#include <string>
#include <string_view>

namespace lapwell {

// The draft's path, from which its files are named as an event's are: PATH.$$$, PATH.$$$.dx1, PATH.$$$.PRE.
inline std::string DraftName(std::string_view path) { return std::string(path) + ".$$$"; }

// Whether a file, by its last name, is one of a draft's.
bool IsDraftFile(std::string_view name);

}  // namespace lapwell
