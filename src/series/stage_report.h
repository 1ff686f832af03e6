// The results of a series as a report: for each competitor a line for each event, and the total on the last.
#pragma once

#include <string>

#include "event/layout.h"
#include "placing/options.h"
#include "placing/report.h"
#include "series/combine.h"

namespace lapwell::series {

// `title` is the series' name and date, and `placed` its overall places. The report has no part at all when only
// category results are wanted and the first event has no categories.
placing::Report StageReport(const std::string& title, const Event& first, const Stage& stage,
                            const placing::PlacedList& placed, const placing::PlacingOptions& options);

}  // namespace lapwell::series
