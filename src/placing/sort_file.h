// The sort file, NAME.sor: a placed list that was adjusted by hand, kept so that it need not be adjusted again.
//
// A failed file call raises 200 + its code.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "event/entry_file.h"
#include "placing/places.h"

namespace lapwell::placing {

// All or nothing. The format tells apart those who were in a tie group.
void WriteSortFile(const Disks& disks, std::string_view fileName, const PlacedList& placed,
                   const std::set<RecordNumber>& tied);

// Nothing for a file that does not fit the entrants: it ends within a row, or names a record twice or one that is not
// in use.
std::optional<PlacedList> ReadSortFile(const Disks& disks, std::string_view fileName, const EntryFile& entries);

}  // namespace lapwell::placing
