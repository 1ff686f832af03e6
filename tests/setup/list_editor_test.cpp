/*
 * Drives the category list editor by typed keys and checks the cursor, the screen text and the
 * settings left behind. A desk runs the editor on settings that it owns, so a test can read each
 * change while the editor is still open as well as after it ends. The table tests build a new desk
 * for each case, while the others carry one desk through several groups of keys.
 */
#include "setup/list_editor.h"

#include <gmock/gmock.h>

#include "setup/list_fields.h"
#include "setup_desk.h"

namespace lapwell::setup {
namespace {

using testing::HasSubstr;

struct EditorDesk : SetupDesk {
  explicit EditorDesk(EventSettings settings, AutoNumbering numbering = {})
      : Settings(std::move(settings)), Numbering(numbering) {
    // The editor works on this object's own members through the captured pointer, so the desk must
    // stay where it was built. Result stays empty until the editor returns.
    Start([this](Program& program) { Result = CategoryListEditor(program.Console, Settings, Numbering); });
  }

  // Numbers count from 1, so team 35 is index 34; a number past the end of the list throws.
  const CodedCategory& Team(int number) const { return Settings.CatList.Codes.at(number - 1); }

  EventSettings Settings;
  AutoNumbering Numbering;
  std::optional<DialogResult> Result;
};

TEST(ListEditor, MovesTheCursor) {
  // Positions are row and column. A left-hand number starts at column 10 and its name at 18, and
  // team 2 stands beside team 1, at 46. Going up or down stops at the end of the text: after
  // Harriers the cursor is at 26, but T3 below ends at 20. A page holds 17 rows of two, 34 teams,
  // so the second page has team 35 alone.
  const struct {
    std::string_view Keys;
    Position At;
  } cases[] = {
      {"<Enter><Tab>", {6, 46}},
      {"1234", {6, 18}},
      {"<Right><Right><Right><Right>", {6, 18}},
      {"<Tab>12345678901234567.", {6, 35}},
      {"<Tab>12345678901234567.<Home><End>", {6, 35}},
      {"<Tab><Tab><Left>", {6, 20}},
      {"<Tab><End><Home>", {6, 18}},
      {"<Shift+Tab><Left>", {6, 10}},
      {"<Tab>Harriers<Down>", {7, 20}},
      {"<Tab><Down><Up>", {6, 18}},
      {"<Tab><Tab><Up>", {6, 10}},
      {"<Ctrl+End><Down>", {22, 54}},
      {"<Ctrl+PgDn><Enter>", {6, 10}},
      {"<Down><Ctrl+Home>", {6, 10}},
      {"<PgDn><Ctrl+End>", {6, 18}},
      {"<Alt+J>S<Tab> <Enter><Enter><Enter>", {7, 10}},
      {"<Alt+J>S <Enter><Ctrl+End><Enter>", {6, 18}},
      {"<Alt+J>S<Tab> <Enter><F8><Enter>", {6, 18}},
      {"<Alt+J>A<Down><Enter>1234", {6, 13}},
      {"<Alt+J>A<Down><Enter><PgDn>1234", {6, 18}},
  };
  for (const auto& [keys, at] : cases) {
    EditorDesk desk(TeamMeet(35));
    desk.Type(keys);
    EXPECT_EQ(desk.Cursor().At, at) << keys;
  }
}

TEST(ListEditor, TurnsPagesAndKeepsEveryChangeHoweverItEnds) {
  const std::pair<std::string_view, DialogResult> endings[] = {
      {"<F7>", DialogResult::Ok}, {"<Esc>", DialogResult::Cancel}, {"<Alt><Enter>E", kReturnToMain}};
  for (const auto& [keys, result] : endings) {
    EditorDesk desk(TeamMeet(35));
    // T34 closes the first page, so seeing it proves that the list has turned back before the 9
    // goes into team 1.
    desk.Walk({{"<PgUp>", "More: <Page Down> │"},
               {"<PgDn><PgDn><Tab>Last", "  Previous: <Page Up> │"},
               {"<Alt+T>N<Esc><Alt+T>P9", "T34"}});
    EXPECT_EQ(desk.Bells, 1);
    desk.Type(keys);
    EXPECT_EQ(desk.Result, result);
    EXPECT_EQ(desk.Team(1).CatCode, "9   ");
    EXPECT_EQ(desk.Team(35).CatName, "Last              ");
  }
}

TEST(ListEditor, ShowsSeventeenAgeGroupsToAPageAndDoesNotNumberThem) {
  EventSettings race = RoadRace().Settings;
  // The total is raised past the two groups that the race has, so the editor must add the missing
  // entries; the eighteenth is the first on page two.
  race.NumCat = 18;
  EditorDesk desk(race, {true, 1, 1});
  desk.Walk({{"", "From 40 To 99    MASTERS"}, {"<Alt+C>A<Esc><PgDn>8099Elders", "From 80 To 99    Elders"}});
  EXPECT_EQ(desk.Bells, 1);
  EXPECT_EQ(desk.Settings.CatList.Ages.at(17).AgeFrom, "80");
}

TEST(ListEditor, StartsBlankWhenTheKindOfListHasChanged) {
  EventSettings settings = TeamMeet(2);
  // The list held is still one of teams, which no longer suits the settings, so T1 must not turn
  // up as a category.
  settings.DesignOwn = true;
  settings.NumCat = 0;
  EditorDesk desk(settings);
  EXPECT_TRUE(desk.Shows("Code Number   Category Name"));
  EXPECT_EQ(desk.Settings.NumCat, 1);
  EXPECT_EQ(desk.Team(1), CodedCategory{});
}

TEST(ListEditor, ChangesTheTotal) {
  EditorDesk desk(TeamMeet(35));
  // 250 is cut to 200, and the view stays on a page with others on both sides.
  desk.Walk({{"<PgDn><F5>", "made up of 35 teams"}, {"250<Enter>", "More: <Page Down>   Previous: <Page Up>"}});
  EXPECT_EQ(desk.Settings.NumCat, 200);
  EXPECT_EQ(desk.Team(35).CatName, "T35");

  // A total of 0 becomes 1, and Esc drops the 9. Going back up to 2 gives a blank team, because
  // shrinking the list discarded T2.
  desk.Walk({{"<F5>0<Enter>", "T1"}, {"<F5>9<Esc><F5>", "made up of 1 teams"}});
  desk.Type("2<Enter>");
  EXPECT_EQ(desk.Team(2), CodedCategory{});
}

TEST(ListEditor, SaysThatATotalOver200IsCutTo200) {
  EventSettings own = TeamMeet(1);
  own.DesignOwn = true;
  for (const auto& [settings, word] : {std::pair{TeamMeet(1), "teams"}, {own, "categories"}}) {
    EditorDesk desk(settings);
    desk.Type("<F5>");
    EXPECT_THAT(desk.Row(12),
                HasSubstr(std::string("of ") + word + " is 200, a number greater than 200 is cut to 200"));
    EXPECT_THAT(desk.Row(13), HasSubstr("what has been entered thus far is kept."));
  }
}

// The save keeps only the entries that have a number, so the total does not count the others as the event's.
TEST(ListEditor, TheTotalSaysHowManyEntriesHaveNoNumber) {
  // A number of 0 counts as none, as does the blank number of an entry added by a larger total.
  // Age groups carry no numbers, so their sentence never mentions any.
  const EventSettings own{.AnyCategories = true,
                          .NumCat = 3,
                          .DesignOwn = true,
                          .CatList = {CatListType::DesignOwn, {}, {{"1", "A"}, {"2", "B"}, {"3", "C"}}}};
  const struct {
    EventSettings Settings;
    std::string_view Keys;
    std::string_view Told;
  } cases[] = {
      {TeamMeet(3), "<F5>", "Currently, this event will be made up of 3 teams.  If"},
      {TeamMeet(3), "0<F5>", "Currently, 3 teams are listed, and 1 has no number.  If"},
      {own, "<F5>5<Enter><F5>", "Currently, 5 categories are listed, and 2 have no number.  If"},
      {{.AnyCategories = true, .AgeCat = true, .NumCat = 2, .CatList = {CatListType::Ages}},
       "<F5>",
       "Currently, there are 2 age categories in this event.  If"},
  };
  for (const auto& [settings, keys, told] : cases) {
    EditorDesk desk(settings);
    desk.Type(keys);
    EXPECT_THAT(desk.Row(9), HasSubstr(told)) << keys;
  }
}

TEST(ListEditor, NumbersTheListUnlessTheNumbersWouldNotFit) {
  EditorDesk desk(TeamMeet(20), {true, 100, 5});
  // The twentieth number is 100 + 19 * 5 = 195. The request is cleared once it has been carried
  // out.
  EXPECT_EQ(desk.Team(20).CatCode, "195 ");
  EXPECT_FALSE(desk.Numbering.TeamAutoNumber);

  // Starting at 500 in steps of 500, team 20 would get 500 + 19 * 500 = 10000, too wide for four
  // digits, so the bell sounds and the old numbers stay. Starting at 499 ends at 9999, which just
  // fits.
  desk.Type("<Alt+T>A<Enter><Alt+T>A7<Esc><Alt+T>A500<Tab>500<Enter>");
  EXPECT_EQ(desk.Bells, 1);
  EXPECT_EQ(desk.Team(1).CatCode, "100 ");

  desk.Walk({{"<Alt+T>A499<Tab>500<Enter>", "9999    T20"}});
}

}  // namespace
}  // namespace lapwell::setup
