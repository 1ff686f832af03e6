// The rules of placing, on the cases that random fields would seldom meet.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/sample_events.h"
#include "placing/categories.h"
#include "placing/teams.h"

namespace lapwell::placing {
namespace {

using ::testing::ElementsAre;
using Numbers = std::vector<int>;
using enum EqualTimes;
using enum TieRule;

// Record n has the n-th time, and arrived n-th.
PlacedList Placed(const Numbers& times, EqualTimes equalTimes, TieRule rule, const Adjuster& adjust) {
  // The record number is the size before the entry goes in, plus one, so the first time belongs to
  // record 1.
  std::vector<SortEntry> finishers;
  for (const int time : times) finishers.push_back({{static_cast<int>(finishers.size()) + 1}, {time}});
  // Giving the record number as the arrival makes equal times fall in the order they are listed.
  return PlaceFinishers(finishers, {equalTimes, rule, [](RecordNumber record) { return record.Value; }}, adjust)
      .value();
}

Numbers PlacesOf(const PlacedList& list) {
  Numbers places;
  for (const PlacedEntry& entry : list) places.push_back(entry.Place.Value);
  return places;
}

TEST(Placing, NumbersEqualTimesAsTheOptionsAndTheOperatorSay) {
  // Times of zero or less get no place, so the fourth case places four of six. With 7, 5, 5 typed
  // for the three nines, the two fives come first and the next finisher is 8th. A typed 9999 is
  // the highest place, and the one behind it gets 9999 too.
  const struct {
    Numbers Times;
    EqualTimes Option;
    TieRule Rule;
    Numbers Typed;
    Numbers Places;
  } cases[] = {
      {{10, 20, 20, 30}, SameTimeTie, Skip, {}, {1, 2, 2, 4}},
      {{10, 20, 20, 30}, SameTimeTie, Dense, {}, {1, 2, 2, 3}},
      {{10, 10, 10, 20, 20, 30}, SameTimeTie, Skip, {}, {1, 1, 1, 4, 4, 6}},
      {{30, 0, 20, -5, 20, 10}, NoPause, Skip, {}, {1, 2, 3, 4}},
      {{1, 2, 3, 4, 9, 9, 9, 10}, Pause, Skip, {7, 5, 5}, {1, 2, 3, 4, 5, 5, 7, 8}},
      {{10, 10, 20}, Pause, Skip, {1, 1}, {1, 1, 3}},
      {{10, 10, 20}, Pause, Dense, {1, 1}, {1, 1, 2}},
      {{10, 10, 20}, Pause, Skip, {1, 9999}, {1, 9999, 9999}},
  };
  for (const auto& c : cases) {
    const Adjuster type = [&](TieGroup& group) {
      // Using at() makes a group larger than the typed list throw. The cases with nothing typed
      // therefore also show that no tie is offered to the operator under those options.
      for (std::size_t row = 0; row < group.TieRows.size(); ++row) group.TieRows[row].NewPlace = {c.Typed.at(row)};
      return true;
    };
    EXPECT_EQ(PlacesOf(Placed(c.Times, c.Option, c.Rule, type)), c.Places);
  }
}

TEST(Placing, ALongTieGoesOnInFurtherGroupsInOrderOfArrival) {
  // The 101 equal times exceed two groups of 50 by one, and the 600 is a finisher behind the tie.
  Numbers times(101, 500);
  times.push_back(600);
  Numbers sizes;
  const PlacedList placed = Placed(times, Pause, Skip, [&](TieGroup& group) {
    sizes.push_back(static_cast<int>(group.TieRows.size()));
    return true;
  });
  EXPECT_THAT(sizes, ElementsAre(50, 50, 1));
  ASSERT_EQ(placed.size(), times.size());
  // The adjuster changed nothing, so the proposed places stand: record n is n-th, across the
  // borders of the groups too.
  for (int n = 1; n <= 102; ++n) EXPECT_EQ(placed[n - 1], (PlacedEntry{{n}, {n}}));

  const Adjuster allFirst = [](TieGroup& group) {
    for (TieRow& row : group.TieRows) row.NewPlace = {1};
    return true;
  };
  // All 101 share first place although they were shown in three groups, so the next place is 1 +
  // 101 = 102.
  EXPECT_EQ(Placed(times, Pause, Skip, allFirst).back().Place, Place{102});
}

TEST(Categories, PlacesFollowTheOverallPlacesAndNoPlaceWinsNothing) {
  std::vector<CategoryEntry> entries;
  // All are in one category, with the places out of order. Sorted they are 3, 5, 5, 9, and the
  // entry without a place goes last and keeps 0.
  for (const int place : {9, 0, 5, 3, 5}) entries.push_back({{{place}, {2}}, {"M      "}});
  EXPECT_THAT(PlacesOf(PlaceByCategory(entries, Skip).at(0).Members), ElementsAre(1, 2, 2, 4, 0));
  EXPECT_THAT(PlacesOf(PlaceByCategory(entries, Dense).at(0).Members), ElementsAre(1, 2, 2, 3, 0));
}

TEST(Categories, ProgressCountsTheEntriesOfAllCategoriesInTens) {
  std::vector<CategoryEntry> entries;
  // Five categories of five entries each: none reaches ten alone, so the calls at 10 and 20 can
  // come only from a count that runs on across categories.
  for (int place = 1; place <= 25; ++place) entries.push_back({{{place}, {2}}, {std::to_string(place % 5)}});
  std::vector<int> shown;
  PlaceByCategory(entries, Skip, [&](int tens) { shown.push_back(tens); });
  EXPECT_THAT(shown, ElementsAre(1, 2));
}

TEST(Categories, CodesAndHeadingsAgreeWithWhatCanBeSelected) {
  const Event event = MakeEvent({.AnyCategories = true,
                                 .SexCat = SexCat::MenWomenAndMixed,
                                 .TeamType = TeamType::TeamAndSolo,
                                 .NumClasses = 2,
                                 .ClassCode = {"M", "S"},
                                 .ClassName = {"MASTER", "SPORT"},
                                 .AgeCat = true,
                                 .NumCat = 2,
                                 .CatList = {CatListType::Ages, {{"05", "12", "KIDS"}, {"10", "39", "OPEN"}}}});
  // Built by length, since a literal "\0" would turn into an empty string.
  const std::string zero(1, '\0');
  // Age 12 lies in both ranges and takes the first, whose lower bound 5 goes into the code. Age 39
  // is still within its range, while 40 is in none and gives #### and no name. A team of a zero
  // byte adds no letter, yet the code stays seven characters long.
  const struct {
    std::string Sex, Team, Class, Age;
    std::string Code;
    std::string Heading;
    bool CanBeSelected;
  } cases[] = {
      {"M", "S", "M", "12", "MSM   5", "MEN'S SOLO MASTER KIDS", true},
      {"X", "T", "S", "39", "XTS  10", "MIXED TEAM SPORT OPEN", true},
      {"W", "T", "S", "40", "WTS####", "WOMEN'S TEAM SPORT ", false},
      {"W", zero, "M", " 5", "WM    5", "WOMEN'S MASTER KIDS", false},
  };
  const CategoryScheme scheme(event);
  const std::vector<NamedCategory> all = scheme.AllCategories();
  EXPECT_EQ(all.size(), 3U * 2 * 2 * 2);
  for (const auto& c : cases) {
    const CategoryCode code =
        scheme.CodeOf(MakeRecord(event.Layout, {"1", "", "", "", "", c.Sex, c.Team, c.Class, c.Age}));
    EXPECT_EQ(code.Text, c.Code);
    EXPECT_EQ(scheme.HeadingOf(code), c.Heading);
    // A code that can be selected must be listed exactly once, and the others not at all.
    EXPECT_EQ(std::ranges::count(all, code, &NamedCategory::Code), c.CanBeSelected ? 1 : 0) << c.Code;
  }
}

// The lists run in parallel, so teams, and times when given, must be as long as places. Without
// times, each entry gets 0.
std::vector<TeamEntry> Entries(const Numbers& places, const Numbers& teams, const Numbers& times = {}) {
  std::vector<TeamEntry> entries;
  for (std::size_t i = 0; i < places.size(); ++i)
    entries.push_back({{{places[i]}, {2}}, teams[i], {times.empty() ? 0 : times[i]}});
  return entries;
}

// With one runner left out ahead, place 4 becomes 3. In 1, 2, 2, 3 without one of the tied pair,
// the last stays 3, since 2 would make a new tie. An entry with place 0 keeps it and moves to the
// end.
TEST(Teams, PlacesCloseUpWithoutMakingOrBreakingATie) {
  const struct {
    Numbers Places;
    Numbers Teams;  // Team 0 is left out.
    Numbers ClosedUp;
  } cases[] = {
      {{1, 2, 3, 4, 5}, {1, 0, 1, 0, 1}, {1, 2, 3}}, {{1, 2, 2, 4}, {1, 0, 1, 1}, {1, 2, 3}},
      {{1, 2, 2, 3}, {1, 0, 1, 1}, {1, 2, 3}},       {{1, 2, 2, 3}, {1, 0, 0, 1}, {1, 2}},
      {{1, 2, 2, 2, 5}, {0, 1, 0, 1, 1}, {1, 1, 3}}, {{1, 0, 2, 4}, {0, 1, 1, 1}, {1, 3, 0}},
  };
  for (const auto& c : cases) {
    Numbers places;
    for (const TeamEntry& entry : LeaveOut(Entries(c.Places, c.Teams), Numbers{0})) {
      places.push_back(entry.Overall.Place.Value);
    }
    EXPECT_EQ(places, c.ClosedUp);
  }
}

// By places team 7 scores 2 + 5 + 9 = 16. By times its second member has 0 and is passed over, so
// the sum is 20 + 90 + 120 = 230. Team 4 has two members of the three needed, so it has no score
// and comes last despite its first place.
TEST(Teams, TheFirstMembersWhoHaveSomethingToAddCount) {
  const auto entries = Entries({1, 2, 3, 5, 9, 12}, {4, 7, 4, 7, 7, 7}, {10, 20, 30, 0, 90, 120});
  for (const auto& [scoreBy, score] : {std::pair{TeamScoreBy::Places, 16}, {TeamScoreBy::Times, 230}}) {
    const std::vector<TeamScoreEntry> teams = ScoreTeams(entries, scoreBy, 3);
    ASSERT_EQ(teams.size(), 2U);
    EXPECT_EQ(teams[0].Team, 7);
    EXPECT_EQ(teams[0].Score, score);
    EXPECT_EQ(teams[1].Score, std::nullopt);
  }
}

}  // namespace
}  // namespace lapwell::placing
