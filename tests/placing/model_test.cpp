// Both programs, from the keys to the result file, against a naive model, on random fields with many equal times.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "races.h"

namespace lapwell::placing {
namespace {

// Random fields of runners go through both placing programs, and the result files are compared
// with places worked out afresh by plain counting. A Trial takes its settings from its seed,
// builds the field, writes the arrivals and answers the opening dialogs; each test types the
// remaining answers and reads the file back. PlaceOf gives the expected places, which are joined
// into strings such as "3:14" and compared as multisets, so the order among equals is left open. A
// place depends on who else is in the list, so it must be computed within the same list that the
// program ranks.
struct Runner {
  int Bib = 0;
  int Seconds = 0;  // 0 for someone who did not finish.
  int Arrival = 0;
  int Group = 0;  // Category or team.
};

using Runners = std::vector<Runner>;

struct Trial {
  // The settings follow from the seed, so a failing seed can be repeated. Its remainder by 3 picks
  // the rule for equal times: 0 separates them by arrival, 1 lets them tie, 2 lets them tie with
  // Dense places. Seeds divisible by 4 have just two different times, which makes very long ties.
  explicit Trial(unsigned seed)
      : Random(seed), SameTimeTie(seed % 3 != 0), Dense(seed % 3 == 2), Field(seed % 2 == 0 ? 130 : 25) {
    const int differentTimes = seed % 4 == 0 ? 2 : 20;
    for (int i = 0; i < std::ssize(Field); ++i) {
      Field[i] = {i + 1, Below(10) == 0 ? 0 : 1 + Below(differentTimes), i, Below(seed % 2 == 0 ? 12 : 6)};
      // Swapping with a random index from 0 to i keeps the arrivals a shuffled permutation of 0 to
      // n - 1. Start depends on that, as it uses them as indexes.
      std::swap(Field[i].Arrival, Field[Below(i + 1)].Arrival);
    }
  }

  // The limit must be above zero, and the result runs from 0 to limit - 1. A further call anywhere
  // shifts the numbers drawn after it, and so changes the fields of existing seeds.
  int Below(int limit) { return static_cast<int>(Random() % limit); }

  // One more than those of `among` who are ahead, or than their different times.
  int PlaceOf(const Runner& runner, const Runners& among) const {
    // With times 10, 10 and 20, the last runner has two entries ahead and gets place 3; when
    // Dense, the set reduces them to one time and he gets place 2. A time of 0 would count as the
    // fastest, so callers pass finishers.
    std::multiset<int> ahead;
    for (const Runner& other : among) {
      const bool earlier = !SameTimeTie && other.Seconds == runner.Seconds && other.Arrival < runner.Arrival;
      if (other.Seconds < runner.Seconds || earlier) ahead.insert(other.Seconds);
    }
    return 1 + static_cast<int>(Dense ? std::set(ahead.begin(), ahead.end()).size() : ahead.size());
  }

  // Writes the arrivals, and answers the first two dialogs.
  void Start(RaceDesk& desk, Destination output) const {
    std::vector<int> bibs(Field.size());
    for (const Runner& runner : Field) bibs[runner.Arrival] = runner.Bib;
    desk.PutArrivals(bibs);
    desk.Run({.Output = output,
              .Results = Results::Both,
              .EqualTimes = SameTimeTie ? EqualTimes::SameTimeTie : EqualTimes::NoPause,
              .MoreOptions = true});
    // The team program's dialog takes one Tab fewer to reach the choice that Dense decides.
    desk.Type((desk.ScoresTeams ? "<Tab>" : "<Tab><Tab>") + Choose(Dense) + "<Enter>");
  }

  std::mt19937 Random;
  bool SameTimeTie;
  bool Dense;
  Runners Field;
};

Runners Those(Runners runners, const std::function<bool(const Runner&)>& wanted) {
  std::erase_if(runners, std::not_fn(wanted));
  return runners;
}

Runners InGroup(const Runners& runners, int group) {
  return Those(runners, [&](const Runner& runner) { return runner.Group == group; });
}

Runners Finishers(const Runners& runners) {
  return Those(runners, [](const Runner& runner) { return runner.Seconds > 0; });
}

std::string Joined(std::initializer_list<int> numbers) {
  std::string line;
  for (const int number : numbers) line += (line.empty() ? "" : ":") + std::to_string(number);
  return line;
}

// The next lines must be these, in ascending order of their first number.
void ExpectLines(std::istream& listed, const std::multiset<std::string>& expected) {
  std::vector<std::string> lines(expected.size());
  // A listing that ends early leaves the remaining strings empty, so the comparison fails. Lines
  // beyond the expected number stay in the stream for the caller's next list.
  for (std::string& line : lines) listed >> line;
  EXPECT_EQ(std::multiset(lines.begin(), lines.end()), expected);
  EXPECT_TRUE(std::ranges::is_sorted(lines, {}, StrToInt));
}

// Twelve seeds pair each remainder by 3 with each remainder by 4, so both ways of drawing times
// meet all three rules for ties.
TEST(PlacingModel, OverallAndCategoryPlacesAgree) {
  for (unsigned seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    Trial trial(seed);
    std::vector<Fields> entrants;
    for (Runner& runner : trial.Field) {
      runner.Group %= 4;
      // Even groups get ages 0 to 39 and odd ones 40 to 79. With the sex taken from the group
      // below, groups 0 to 3 become the four categories in the order in which they are read back.
      const int age = runner.Group % 2 * 40 + trial.Below(40);
      entrants.push_back({std::to_string(runner.Bib), "", "", "", std::to_string(runner.Seconds),
                          runner.Group < 2 ? "M" : "W", std::to_string(age)});
    }
    RaceDesk desk(RoadRace(), entrants);
    trial.Start(desk, Destination::BibPlaceFile);
    desk.Type("<Enter>");

    const Runners all = Finishers(trial.Field);
    std::istringstream listed(desk.Listed());
    for (const Runners& list : {all, InGroup(all, 0), InGroup(all, 1), InGroup(all, 2), InGroup(all, 3)}) {
      std::multiset<std::string> expected;
      for (const Runner& runner : list) expected.insert(Joined({trial.PlaceOf(runner, list), runner.Bib}));
      ExpectLines(listed, expected);
    }
    EXPECT_TRUE((listed >> std::ws).eof());
  }
}

// Each team's score and its members' lines, in the order of the team results.
struct ListedTeam {
  // Stays at -1 for a team with too few finishers to score.
  int Score = -1;
  std::multiset<std::string> Members;
  bool operator==(const ListedTeam&) const = default;
};

TEST(PlacingModel, TeamPlacesAndScoresAgree) {
  constexpr int kMembers = 4;
  for (unsigned seed = 0; seed < 24; ++seed) {
    SCOPED_TRACE(seed);
    // Six seeds in a row share a method, which gives each method both field sizes and all three
    // rules for ties.
    const int method = static_cast<int>(seed / 6);  // The dialog's three options, and then times.
    const bool byTimes = method == 3;
    const Trial trial(seed);
    std::vector<Fields> entrants;
    for (const Runner& runner : trial.Field) {
      entrants.push_back(
          {std::to_string(runner.Bib), "", "", "", std::to_string(runner.Seconds), std::to_string(runner.Group)});
    }
    RaceDesk desk(MakeEvent({.TeamType = TeamType::TeamsScored,
                             .TeamScoreBy = byTimes ? TeamScoreBy::Times : TeamScoreBy::Places,
                             .TeamMembers = kMembers}),
                  entrants);
    trial.Start(desk, Destination::FullResultsFile);
    desk.Type(byTimes ? "<Enter>" : Choose((method + 1) % 3) + "<Enter><Enter>");

    const Runners finishers = Finishers(trial.Field);
    // Methods 2 and 3 keep all finishers. Method 1 drops those of group 0, and method 0 also drops
    // teams with fewer than four finishers. Places are counted after this, so those who remain
    // move up.
    const Runners all = Those(finishers, [&](const Runner& runner) {
      return method >= 2 || (runner.Group != 0 && (method == 1 || InGroup(finishers, runner.Group).size() >= kMembers));
    });
    std::multiset<std::string> overall;
    std::map<int, ListedTeam> expected;
    std::map<int, std::multiset<int>> shares;
    for (const Runner& runner : all) {
      const int place = trial.PlaceOf(runner, all);
      const int inTeam = trial.PlaceOf(runner, InGroup(all, runner.Group));
      overall.insert(Joined({place, inTeam, runner.Bib}));
      if (runner.Group == 0) continue;
      expected[runner.Group].Members.insert(Joined({inTeam, place, runner.Bib}));
      // The multiset sorts the shares, so the score below is the sum of the four lowest: 2, 5, 5,
      // 9 and 12 give 21.
      shares[runner.Group].insert(byTimes ? runner.Seconds : place);
    }
    for (const auto& [team, share] : shares) {
      if (share.size() >= kMembers)
        expected[team].Score = std::accumulate(share.begin(), std::next(share.begin(), kMembers), 0);
    }

    std::vector<ListedTeam> listed(1);  // The first is the overall results.
    std::istringstream file(desk.File(".ASC"));
    for (std::string line; std::getline(file, line);) {
      int place = 0, second = 0, bib = 0;
      if (std::sscanf(line.c_str(), "%d %d %d", &place, &second, &bib) == 3) {
        listed.back().Members.insert(Joined({place, second, bib}));
      } else if (std::sscanf(line.c_str(), " TEAM PLACE: %d SCORE: %d", &place, &second) == 2) {
        // Entry 0 holds the overall results, so the size before the push is the next team's place.
        // Scores may not fall from one team to the next, and no scored team may follow one without
        // a score.
        EXPECT_EQ(place, std::ssize(listed));
        EXPECT_TRUE(place == 1 || (listed.back().Score >= 0 && listed.back().Score <= second));
        listed.push_back({second});
      } else if (line.starts_with("  Not enough")) {
        listed.emplace_back();
      }
    }
    EXPECT_EQ(listed[0].Members, overall);
    EXPECT_EQ(listed.size(), expected.size() + 1);
    // The headings read here give no team number, so a team is recognized by its score and its
    // members' lines together.
    for (const auto& [team, results] : expected) EXPECT_EQ(std::ranges::count(listed, results), 1) << "team " << team;
  }
}

}  // namespace
}  // namespace lapwell::placing
