// Placing by a leg, where some entrants have no time for it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "races.h"

namespace lapwell::placing {
namespace {

// Bib 3 has a start and a finish but no end of the first leg, which is where the second leg
// starts. The whole race still gives 9:50 - 9:03 = 47:00, behind the 40:00 of bib 1.
TEST(SplitPlacing, LeavesOutALegWhoseStartWasNotTypedButNotTheRace) {
  const Event duathlon =
      MakeEvent({.IntervalStart = true, .EventName = "Duathlon", .EventDate = "08/02/26", .NumLegs = 2});
  const std::vector<Fields> entrants = {{"9", "00", "00", "1", "BOTH TYPED", "9", "10", "00", "9", "40", "00"},
                                        {"9", "03", "00", "3", "FIRST MISSED", "", "", "", "9", "50", "00"}};
  const struct {
    bool Split;
    std::string Keys;
    std::string Places;
  } cases[] = {
      {true, "<Down><Enter><Enter>", "1:1 "},
      {false, "<Enter>", "1:1 2:3 "},
  };
  for (const auto& [split, keys, places] : cases) {
    RaceDesk desk(duathlon, entrants);
    // Listed reads EV1.TXT as place and bib, so the output must be the bib and place file.
    desk.Run({.Output = Destination::BibPlaceFile, .Results = Results::OverallOnly, .Split = split});
    desk.Type(keys);
    EXPECT_EQ(desk.Listed(), places) << split;
  }
}

}  // namespace
}  // namespace lapwell::placing
