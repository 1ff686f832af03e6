/*
 * Checks the text of a listed entry, titles and lines alike, down to the column. A helper builds
 * the titles from an event, hands them to the call that makes the entry's lines, and pastes the
 * placed items into plain strings without trailing blanks. The tests compare these strings whole,
 * so a shift of one column fails.
 */
#include "listing/list_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/sample_events.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

using testing::ElementsAre;

// The column titles, and below them the entry.
std::vector<std::string> Listed(const Event& event, const std::vector<std::string>& fields) {
  const ColumnTitles titles = MakeColumnTitles(event);
  std::vector<std::string> lines{titles.Line};
  for (const ScreenLine& items : EntryLines(event, titles, MakeRecord(event.Layout, fields))) {
    std::string line;
    // Col counts from 1, so the text so far is first brought to Col - 1 characters: an item at Col
    // 5 gets four before it.
    for (const ScreenItem& item : items) line = FitLeft(line, item.Col - 1) + item.Text;
    lines.push_back(line);
  }
  for (std::string& line : lines) line = std::string(TrimCtl(line, Trim::Right));
  return lines;
}

TEST(ListLayout, AnOnlyLegTakesOneLine) {
  EXPECT_THAT(Listed(RoadRace(), {"12", "KIM LARSEN", "", "21", "30.5", "W", "34"}),
              ElementsAre("  BIB #         NAME              HR MN SEC     SX  AGE",
                          "    12   KIM LARSEN                  21:30.5    W   34"));
}

TEST(ListLayout, EachTimeGroupHasItsOwnLineAndItsOwnColons) {
  const Event event = MakeEvent({.IntervalStart = true,
                                 .NumLegs = 3,
                                 .NumExtraCols = 2,
                                 .BlanksCode = {.Name = true},
                                 .ColLabel = {"CLUB", "SIZE"},
                                 .TeamType = TeamType::TeamsScored});
  // The second leg's minutes are " 0", with a blank in front, and its time shows as 0  0 59
  // without colons, while the third leg's 2, 05 and 01 give 2:05:01.
  EXPECT_THAT(Listed(event, {" 1", "00", "00", "7", "ANN", "ACE", "XL", "", " 5", "10", "BEA", " 0", " 0", "59", "CY",
                             " 2", "05", "01", "  42"}),
              ElementsAre("   LEG      BIB #        NAME             CLUB SIZE  HR MN SEC    TEAM",
                          "                                                      1:00:00",
                          "  1st Leg      7  ANN                     ACE  XL        5:10",
                          "  2nd Leg         BEA                                 0  0 59",
                          "  3rd Leg         CY                                  2:05:01       42"));
}

}  // namespace
}  // namespace lapwell::listing
