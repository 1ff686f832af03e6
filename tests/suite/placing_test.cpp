// Final placing and team scoring through the real programs, where what the operator chose must survive a switch of
// program and a disk that fills up.

#include <gmock/gmock.h>

#include "event/time_columns.h"
#include "kit/sample_events.h"
#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

// Each entrant is its lead columns.
void PutRace(const TempFolder& races, const Event& event, const std::vector<std::vector<std::string>>& entrants) {
  std::vector<std::string> records;
  for (const std::vector<std::string>& fields : entrants) {
    records.push_back(MakeRecord(event.Layout, fields));
    TimeColumns(records.back(), event);
  }
  PutEvent(races.AsDisks(), "RACE", event, records);
}

TEST(FinalPlacing, TheChosenDestinationSurvivesAVisitToTheChooser) {
  const TempFolder races;
  PutRace(races, RoadRace(), {{"1", "ANN", "", "", "10", "W", "30"}});
  SuiteWindow window(races);
  window.Type("fRACE<Enter>");
  window.Await("Send Output To");
  for (const auto& [keys, output] : {std::pair{"<Esc>", "Printer"}, {"<Tab><Down><End><Enter>", "File (All"}}) {
    const bool printer = std::string_view(output) == "Printer";
    window.Type((printer ? "<Down>" : "<Down><Down>") + std::string("<Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab>"));
    window.Type("<Enter>");
    window.Await("Dirs/Drives");
    window.Type(keys);
    window.Await("Send Output To");
    EXPECT_THAT(window.Text(), HasSubstr("(•) " + std::string(output))) << keys;
  }
}

TEST(TeamScoring, ATeamThatIsNotListedTakesNoTeamPlace) {
  const TempFolder races;
  PutRace(races,
          MakeEvent({.EventName = "County Meet",
                     .TeamType = TeamType::TeamsScored,
                     .NumCat = 2,
                     .TeamsNamed = true,
                     .TeamMembers = 1,
                     .CatList = {.Type = CatListType::Teams, .Codes = {{"1", "HILLTOP"}, {"2", "RIVERSIDE"}}}}),
          {{"1", "AL", "", "", "10", "1"}, {"2", "BO", "", "", "11", "9"}, {"3", "CY", "", "", "12", "2"}});
  SuiteWindow window(races);
  window.Type("fRACE<Enter>");
  window.Await("FINAL PLACING & TEAM SCORING");
  window.Type("<Enter>");
  window.Await("TEAM SCORING OPTIONS");
  window.Type("<Enter>");
  window.Await("Bib #    2 is not any of those");
  window.Type("<Enter>");
  window.Await("To continue, press <ENTER>");
  EXPECT_THAT(window.Text(), HasSubstr("HILLTOP  TEAM PLACE: 1 "));
  EXPECT_THAT(window.Text(), HasSubstr("RIVERSIDE  TEAM PLACE: 2 "));
}

TEST(FinalPlacing, ATieIsSettledWithinItsOwnPlaces) {
  const TempFolder races;
  PutRace(
      races, MakeEvent({.EventName = "Hill Run"}),
      {{"1", "ANN", "", "", "10"}, {"2", "BEA", "", "", "20"}, {"3", "CAT", "", "", "20"}, {"4", "DOT", "", "", "30"}});
  SuiteWindow window(races);
  window.Type("fRACE<Enter>");
  window.Await("Send Output To");
  window.Type("<Tab><Tab><Tab><Down><Enter>");
  window.Await("PLACING ADJUSTMENT SCREEN");
  const std::string first = window.Row(9).find("BEA") != std::string::npos ? "BEA" : "CAT";
  window.Type("1<F7>");
  window.Await("new places in this tie are 2 to 3");
  // The 3 takes the place of the 1 that the cursor stood within, and the 2 typed below, after a Backspace that had
  // nothing to take, is still there.
  window.Type("<Down><Backspace>2<Up><Right><Right>3<F7>");
  window.Await("* * * END * * *");
  EXPECT_THAT(window.Row(5), testing::StartsWith("       2"));
  EXPECT_THAT(window.Row(6), testing::AllOf(testing::StartsWith("       3"), HasSubstr(first)));
  EXPECT_THAT(window.Row(7), testing::AllOf(testing::StartsWith("       4"), HasSubstr("DOT")));
}

// The programs may write files of 20 blocks of 512 bytes, which hold what a switch of program carries, but the sort
// file of 1500 finishers needs 12000 bytes.
TEST(FinalPlacing, ADiskThatIsFullForTheSortFileStillGetsTheResults) {
  const TempFolder races;
  std::vector<std::vector<std::string>> runners;
  for (int bib = 1; bib <= 1500; ++bib) {
    runners.push_back(
        {std::to_string(bib), "RUNNER " + std::to_string(bib), "", "", std::to_string(bib < 3 ? 1 : bib)});
  }
  PutRace(races, MakeEvent({.EventName = "Hill Run"}), runners);
  { const SuiteWindow first(races); }  // Writes the defaults while it may.
  races.Put("small-disk", "#!/bin/sh\ntrap '' XFSZ\nulimit -f 20\nexec '" LAPWELL_PROGRAM_FOLDER "/Lapwell'\n", 0755);

  TerminalWindow window({.Executable = races / "small-disk", .Folder = races.Path()});
  window.Await("Use UP & DOWN arrow keys");
  window.Type("fRACE<Enter>");
  window.Await("Send Output To");
  window.Type("<Tab><Tab><Tab><Down><Enter>");
  window.Await("PLACING ADJUSTMENT SCREEN");
  window.Type("<Down>1<F7>");
  window.Await("Disk Full");
  window.Type("<Enter>");
  window.Await("Disk Full");
  window.Type("<Tab><Enter>");
  window.Await("order was not kept");
  window.Type("<Enter>");
  window.Await("Next Page");
  // The tie as it was settled by hand, and the places after it.
  EXPECT_EQ(window.Row(4).substr(0, 8), "       1");
  EXPECT_EQ(window.Row(5).substr(0, 8), "       1");
  EXPECT_EQ(window.Row(6).substr(0, 16), "       3       3");
  EXPECT_THROW(races.Get("RACE.sor"), std::exception);
}

}  // namespace
}  // namespace lapwell
