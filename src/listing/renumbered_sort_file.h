// The placed list that placing keeps, NAME.sor, with its record numbers changed for entrants whose records have moved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event/numbers.h"

namespace lapwell::listing {

// Where each record went, by its old number: kHeaderRecord's entry and those of records that are gone hold 0.
using NewNumbers = std::vector<RecordNumber>;

// The rows with each record number replaced by its new one, and all else kept: the places, and whether a number was
// written for someone in a tie group. Nothing for a file that does not fit the old records: one that ends within a
// row, or names a record that is gone or was never there.
std::optional<std::string> RenumberedSortFile(std::string_view rows, const NewNumbers& moves);

}  // namespace lapwell::listing
