// The results of one event as a report: overall, and then by category or by team.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "event/entry_file.h"
#include "placing/options.h"
#include "placing/racer_layout.h"
#include "placing/report.h"
#include "placing/teams.h"

namespace lapwell::placing {

struct ReportSource {
  const lapwell::Event& Event;
  const EntryFile& Entries;
  const PlacingOptions& Options;
  BlockExtras Extras;
  std::optional<int> SplitLeg;
};

// An event without categories gets its overall results, whatever the options ask for.
Report CategoryReport(const ReportSource& source, const PlacedList& placed, std::span<const PlacedCategory> categories);

// The team's name, which is empty where the event names no teams. Nothing for a number that its list lacks.
std::optional<std::string> TeamName(const EventSettings& settings, int team);

// `entries` are the overall results. A team without a TeamName is left out of the team results.
Report TeamReport(const ReportSource& source, std::span<const TeamEntry> entries,
                  std::span<const TeamScoreEntry> teams);

}  // namespace lapwell::placing
