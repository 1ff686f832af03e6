// The computed columns of an entry record. The typed times are clock readings at the end of each leg; the legs' times
// and the final time follow from them.
#pragma once

#include <string>
#include <string_view>

#include "event/layout.h"
#include "event/numbers.h"

namespace lapwell {

// Both bring the typed times into their normal form and fill the computed columns. A leg that does not end after the
// reading before it, or follows a leg whose end was not typed, is left blank; the final time does not depend on them.
// A record of another length than the layout's raises kErrRecordLength.
//
// They differ only in how the final seconds are written: TimeColumns is the card's, RebuildRecord the spreadsheet's.
void TimeColumns(std::string& record, const Event& event);
void RebuildRecord(std::string& record, const Event& event);

// Not positive for an entrant who has not finished.
Hundredths FinalTime(std::string_view record, const ColumnLayout& layout);

}  // namespace lapwell
