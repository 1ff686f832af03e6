/*
 * Works out team results from entries that already have overall places. TeamElimination names the
 * short teams, LeaveOut removes them and renumbers the rest, and RankWithinTeam and ScoreTeams
 * then rely on the sorted order that LeaveOut gives. Times and places are both added up by
 * ScoreOf, where a low sum is good.
 */
#include "placing/teams.h"

#include <algorithm>
#include <map>
#include <set>

#include "toolkit/storage/sorts.h"

namespace lapwell::placing {
namespace {

Place OverallPlace(const TeamEntry& entry) { return entry.Overall.Place; }

std::optional<std::int64_t> ScoreOf(std::span<const TeamEntry> members, TeamScoreBy scoreBy, int teamMembers) {
  std::int64_t score = 0;
  int counted = 0;
  for (const TeamEntry& member : members) {
    const std::int64_t share = scoreBy == TeamScoreBy::Times ? member.Time.Value : OverallPlace(member).Value;
    // A share of zero or less is passed over without using up a counting position. With three to
    // count, places 2, 0, 9 and 14 give 2 + 9 + 14 = 25.
    if (share <= 0 || counted == teamMembers) continue;
    score += share;
    ++counted;
  }
  return counted == teamMembers ? std::optional(score) : std::nullopt;
}

}  // namespace

std::vector<int> TeamElimination(std::span<const int> finishersTeams, int teamMembers) {
  std::map<int, int> finishers;
  std::vector<int> teams;
  for (const int team : finishersTeams) {
    // A team is listed when its count reaches 1, which keeps the order of first occurrence.
    // Whether it is short can only be told after the loop, when all are counted.
    if (team != kIndependent && ++finishers[team] == 1) teams.push_back(team);
  }
  std::erase_if(teams, [&](int team) { return finishers[team] >= teamMembers; });
  return teams;
}

std::vector<TeamEntry> LeaveOut(std::vector<TeamEntry> entries, std::span<const int> leftOut) {
  const std::set<int> teamsOut(leftOut.begin(), leftOut.end());
  std::ranges::stable_sort(entries, IsAhead, OverallPlace);

  std::vector<TeamEntry> kept;
  int closedUp = 0;
  for (auto next = entries.begin(); next != entries.end();) {
    const Place place = OverallPlace(*next);
    int gone = 0;
    bool stillHeld = false;
    for (; next != entries.end() && OverallPlace(*next) == place; ++next) {
      if (teamsOut.contains(next->Team)) {
        ++gone;
        continue;
      }
      stillHeld = true;
      kept.push_back(*next);
      // The whole tie moves by the same amount, since `closedUp` changes only after the group.
      // Place{} stays as it is.
      if (place != Place{}) kept.back().Overall.Place = place - closedUp;
    }
    // Those who go free only places that their tie took up, whichever rule it was numbered by.
    if (next != entries.end()) {
      // When one of two tied at 2 leaves and the next place is 4, min(1, 4 - 2 - 1) = 1, so 4
      // becomes 3. If the next place is 3, the result is 0 and it stays 3. If both leave, min(2, 3
      // - 2) = 1 moves it up to 2.
      closedUp += std::min(gone, OverallPlace(*next).Value - place.Value - (stillHeld ? 1 : 0));
    }
  }
  return kept;
}

void RankWithinTeam(std::span<TeamEntry> entries, TieRule rule) {
  // Pointers let the positions be written back into the caller's entries, and each team keeps
  // their overall order.
  std::map<int, std::vector<TeamEntry*>> teams;
  for (TeamEntry& entry : entries) teams[entry.Team].push_back(&entry);
  for (const auto& [team, members] : teams) {
    PlacedList overall;
    for (const TeamEntry* member : members) overall.push_back(member->Overall);
    const std::vector<Place> positions = PlacesWithinGroup(overall, rule);
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->InTeam = positions[i];
  }
}

std::vector<TeamScoreEntry> ScoreTeams(std::span<const TeamEntry> entries, TeamScoreBy scoreBy, int teamMembers) {
  std::map<int, std::vector<TeamEntry>> byTeam;
  for (const TeamEntry& entry : entries) byTeam[entry.Team].push_back(entry);
  byTeam.erase(kIndependent);

  std::vector<TeamScoreEntry> teams;
  teams.reserve(byTeam.size());
  for (auto& [team, members] : byTeam) {
    // The score has to be taken before the members are moved away in the next statement.
    const std::optional<std::int64_t> score = ScoreOf(members, scoreBy, teamMembers);
    teams.push_back({.Team = team, .Score = score, .Members = std::move(members)});
  }
  SortFarRecords(teams, [](const TeamScoreEntry& a, const TeamScoreEntry& b) {
    return a.Score && (!b.Score || *a.Score < *b.Score);
  });
  // Places are simply counted off, so equal scores get different places, in the order the sort
  // left them.
  for (int i = 0; i < std::ssize(teams); ++i) teams[i].TeamPlace = {i + 1};
  return teams;
}

}  // namespace lapwell::placing
