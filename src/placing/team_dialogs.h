// What the operator is asked and told only where teams are scored.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "placing/leave.h"
#include "placing/teams.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::placing {

DialogResult TeamScoringDialog(Console& console, int teamMembers, TeamExclusion& exclusion);

// Both give true to go on, and false to start over. The first says that kEliminatedTeamLimit has been reached. The
// second shows a list that is too long for the screen a part at a time.
bool TooManyEliminatedBox(Console& console, int teamMembers);
bool ListEliminatedTeams(Console& console, std::span<const int> teams, int teamMembers);

// Rings the bell and says that this competitor's team is not in the event's list. Nothing when the operator goes on.
std::optional<Leave> TeamCodePrompt(Console& console, const std::string& bib);

}  // namespace lapwell::placing
