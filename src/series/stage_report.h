// The results of a series as a report: for each competitor a line for each event, and the total on the last.
#pragma once

#include <string>
#include <vector>

#include "event/layout.h"
#include "placing/options.h"
#include "placing/report.h"
#include "series/combine.h"

namespace lapwell::series {

struct StageResults {
  std::string Title;  // The series' name and date.
  const Event& First;
  const Event& Last;
  const series::Stage& Stage;
  placing::PlacedList Overall;
  std::vector<placing::PlacedCategory> Categories;
};

// Whether the report has a part for the categories.
bool ListsCategories(const Event& first, const placing::PlacingOptions& options);

// The report has no part at all when only category results are wanted and the first event has no categories.
placing::Report StageReport(const StageResults& results, const placing::PlacingOptions& options);

}  // namespace lapwell::series
