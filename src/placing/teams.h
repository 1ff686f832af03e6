// Team scoring: who is left out, how the places close up, and the teams' scores and places.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "event/settings.h"
#include "placing/places.h"

namespace lapwell::placing {

// The team number of someone who runs for no team.
inline constexpr int kIndependent = 0;

inline constexpr int kEliminatedTeamLimit = 200;

enum class TeamExclusion {
  Nobody,
  Independents,
  ShortTeams,        // Also the members of teams with too few finishers.
  ShortTeamsListed,  // The same, and the operator is shown those teams first.
};

struct TeamEntry {
  PlacedEntry Overall;
  int Team = kIndependent;
  Hundredths Time;  // What a time score adds up.
  Place InTeam;
};

// The teams that occur fewer than `teamMembers` times among the finishers' team numbers, in order of first occurrence.
std::vector<int> TeamElimination(std::span<const int> finishersTeams, int teamMembers);

// Sorts by overall place and drops the members of `leftOut`, which may hold kIndependent. The places close up behind
// them, but no tie is made or broken.
std::vector<TeamEntry> LeaveOut(std::vector<TeamEntry> entries, std::span<const int> leftOut);

// Sets the position in the team of entries that are sorted by overall place. Independents are numbered among
// themselves.
void RankWithinTeam(std::span<TeamEntry> entries, TieRule rule);

struct TeamScoreEntry {
  int Team = 0;
  Place TeamPlace;
  std::optional<std::int64_t> Score;  // Places, or hundredths. Nothing when too few members count.
  std::vector<TeamEntry> Members;
};

// The teams in the order of their places, which are never tied: the lowest score first, and those without one last.
// The first `teamMembers` of a team count, passing over any who lack what is added up. `entries` is sorted by overall
// place.
std::vector<TeamScoreEntry> ScoreTeams(std::span<const TeamEntry> entries, TeamScoreBy scoreBy, int teamMembers);

}  // namespace lapwell::placing
