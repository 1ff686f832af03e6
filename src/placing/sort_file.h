// The sort file, NAME.sor: a placed list that was adjusted by hand, kept so that it need not be adjusted again.
//
// A failed file call raises 200 + its code.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "event/entry_file.h"
#include "placing/places.h"

namespace lapwell::placing {

// All or nothing. The format tells apart those who were in a tie group. A full disk raises kErrDiskFull.
void WriteSortFile(const Disks& disks, std::string_view fileName, const PlacedList& placed,
                   const std::set<RecordNumber>& tied);

// Whether no sort file is left. It raises nothing: a file that will not go is the caller's to tell of.
bool RemoveSortFile(const Disks& disks, std::string_view fileName);

// Nothing for a file that no longer fits: one that ends within a row, or that does not list each of `finishers`
// exactly once and nobody else. Times or entrants that changed since it was written thus never lose a finisher or
// place someone without a time.
std::optional<PlacedList> ReadSortFile(const Disks& disks, std::string_view fileName,
                                       std::span<const SortEntry> finishers);

}  // namespace lapwell::placing
