// The columns of an entry record as the operator meets them: what each is called, and what may be typed into it.
#pragma once

#include <optional>
#include <string>

#include "event/layout.h"
#include "toolkit/widgets/masked_entry.h"

namespace lapwell {

// "BIB #", "NAME", "HR" and so on; for an extra column its title.
std::string ColumnName(ColumnKind kind, const EventSettings& settings);

// The mask and the allowed letters of a lead column. A time field also refuses what the time would not mean.
MaskedField ColumnField(const Column& column, const EventSettings& settings);

// The key line that says why a field of this kind is held and what it takes, for a field that can be refused.
std::optional<std::string> HeldLine(ColumnKind kind);

}  // namespace lapwell
