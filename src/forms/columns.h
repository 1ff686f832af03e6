// The columns of an entry record as the operator meets them: what each is called, and what may be typed into it.
#pragma once

#include <string>

#include "event/layout.h"
#include "toolkit/widgets/masked_entry.h"

namespace lapwell {

// "BIB #", "NAME", "HR" and so on; for an extra column its title.
std::string ColumnName(ColumnKind kind, const EventSettings& settings);

// The mask and the allowed letters of a lead column.
MaskedField ColumnField(const Column& column, const EventSettings& settings);

}  // namespace lapwell
