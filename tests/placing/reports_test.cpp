// Whole reports on all four destinations, against files that have been read by eye. With LAPWELL_KEEP_REPORTS set, the
// files are written instead.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/code_page.h"
#include "races.h"

namespace lapwell::placing {
namespace {

using ::testing::HasSubstr;

// One event with its entrants and the way to place it. The tests fill it by position, so a new
// member belongs at the end, with a default. Event and Choices are written with their namespaces
// because each member takes over the name of its type.
struct Sample {
  std::string Name;
  lapwell::Event Event;
  std::vector<Fields> Entrants;
  placing::Choices Choices;
  std::string Keys;  // For the dialogs after the first, but for the printer's.
  int LinesPerPage = 24;
};

// Reads the report page by page, copying each screen before the key that replaces it. It ends when
// row 25 is blank or the first dialog is back. The limit of 20 pages keeps a report that never
// ends from hanging the test.
std::string Screens(RaceDesk& desk) {
  std::string screens;
  for (int page = 0; page < 20 && !IsBlank(desk.Row(25)) && desk.Text().find("Send Output") == std::string::npos;
       ++page) {
    screens += "=== screen\n";
    for (int row = 1; row <= kScreenRows; ++row) screens += std::string(TrimCtl(desk.Row(row), Trim::Right)) + "\n";
    // Row 25 tells which key the page waits for: <PgDn> while it offers a next page, otherwise
    // <Enter>.
    desk.Type(desk.Row(25).find("Next Page") == std::string::npos ? "<Enter>" : "<PgDn>");
  }
  return screens;
}

// Puts a mark before each printed page, so that a page break in another place shows up as a
// difference even when the lines are the same.
std::string Sheets(const FakePrinter& printer) {
  std::string sheets;
  for (const PrintJob& job : printer.Jobs) {
    for (const PrintedPage& page : job.Pages) {
      sheets += "=== sheet\n";
      for (const std::string& line : page) sheets += ExportText(TrimCtl(line, Trim::Right)) + "\n";
    }
  }
  return sheets;
}

// The <Enter> answers the dialog that is still open, and has to come before the file is read. A
// file that was not written reads as "none", which passes the count below and then differs from
// the kept report.
std::string ResultFile(RaceDesk& desk, const std::string& extension) {
  desk.Type("<Enter>");
  std::string bytes = desk.File(extension);
  // Carriage returns are dropped so that the kept file has plain line ends. Their number must
  // equal that of the newlines, or a line end without one would go unnoticed.
  const std::size_t returns = std::erase(bytes, '\r');
  EXPECT_EQ(returns, static_cast<std::size_t>(std::ranges::count(bytes, '\n')));
  return "=== " + extension + "\n" + bytes;
}

// Makes the report for one destination on a new desk, so nothing carries over from the destination
// before. The page length is set before Run starts the program, and the sample's own keys follow
// those for the first dialog.
std::string Output(const Sample& sample, Destination output) {
  RaceDesk desk(sample.Event, sample.Entrants);
  desk.Shared.LinesPerPage = sample.LinesPerPage;
  Choices choices = sample.Choices;
  choices.Output = output;
  desk.Run(choices);
  desk.Type(sample.Keys);
  if (output == Destination::Screen) return Screens(desk);
  if (output != Destination::Printer) return ResultFile(desk, output == Destination::BibPlaceFile ? ".TXT" : ".ASC");
  // The printer has one more dialog to answer after the sample's keys.
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Row(8), HasSubstr("PRINTING COMPLETED"));
  return Sheets(desk.Printer);
}

// Joins the output of the four destinations in a fixed order and compares it with one kept file.
// The path comes from __FILE__, so the source folder must still be where it was compiled.
void ExpectAsKept(const Sample& sample) {
  using enum Destination;
  std::string report;
  for (const Destination output : {Screen, Printer, BibPlaceFile, FullResultsFile}) report += Output(sample, output);
  const auto path = std::filesystem::path(__FILE__).parent_path() / "expected" / (sample.Name + ".txt");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before it is read back below. A run that keeps reports thus compares each with itself. Without
  // a kept file, the text read is empty and the test fails.
  if (std::getenv("LAPWELL_KEEP_REPORTS") != nullptr) std::ofstream(path) << report;
  std::ostringstream kept;
  kept << std::ifstream(path).rdbuf();
  EXPECT_EQ(report, kept.str());
}

// Bibs 12 and 1003 share 21:30 and so tie. One entrant has no time, one has no sex, one needs the
// hours column, and one name holds two bytes outside ASCII.
TEST(Reports, OneLegWithAgeGroups) {
  ExpectAsKept({"age_groups",
                RoadRace(),
                {{"12", "KIM LARSEN", "", "21", "30", "W", "34"},
                 {"7", "LEE OKAFOR", "", "19", "05.5", "M", "51"},
                 {"1003", "JOS\x90 M\x9ALLER", "", "21", "30", "M", "39"},
                 {"4", "DID NOT FINISH", "", "", "", "M", "20"},
                 {"5", "ANA RUIZ", "1", "02", "03.45", "W", "40"},
                 {"6", "SAM BROOK", "", "25", "00", "M", "18"},
                 {"8", "NO SEX GIVEN", "", "26", "00", "", "18"}},
                {.Results = Results::Both, .EqualTimes = EqualTimes::SameTimeTie}});
}

TEST(Reports, RelayWithRepeatedBibsAndNames) {
  std::vector<Fields> teams;
  // The last time runs against the first two. Team 1 has 11:00, 51:10.5 and 1:26:30.25, while team
  // 6 has 16:00, 56:10.5 and 1:21:30.25. Only team 3 is in the women's category.
  for (int team = 1; team <= 6; ++team) {
    const std::string n = std::to_string(team);
    teams.push_back({n + "1", "SWIMMER " + n, "CLUB " + n, "", "1" + n, "00", n + "2", "RIDER " + n, "", "5" + n,
                     "10.5", n + "3", "RUNNER " + n, "1", "2" + std::to_string(7 - team), "30.25",
                     team == 3 ? "W" : "M"});
  }
  ExpectAsKept({"relay",
                MakeEvent({.EventName = "Lake Relay",
                           .EventDate = "06/20/26",
                           .NumLegs = 3,
                           .NumExtraCols = 1,
                           .BlanksCode = {.Name = true, .Bib = true},
                           .AnyCategories = true,
                           .LegsNamed = true,
                           .LegName = {"SWIM", "BIKE", "RUN"},
                           .ColLabel = {"CLUB"},
                           .SexCat = SexCat::MenAndWomen}),
                teams,
                {.MoreOptions = true},
                "<Tab><Down><Enter>",  // Each category on a new page.
                28});
}

// The start time comes first in each record and the end time last. Bib 2 goes from 9:01:00 to
// 9:29:59, which is 28:59 and beats the 31:15.5 of bib 1, who started earlier. Bib 4 crosses the
// hour with 1:02:00, and bib 3 has no end time.
TEST(Reports, IntervalStartWithStartAndEndTimesAndPace) {
  ExpectAsKept({"interval_start",
                MakeEvent({.IntervalStart = true, .EventName = "Hill Climb", .EventDate = "08/01/26"}),
                {{"9", "00", "00", "1", "FIRST OFF", "9", "31", "15.5"},
                 {"9", "01", "00", "2", "FASTEST", "9", "29", "59"},
                 {"9", "02", "00", "3", "STILL OUT", "", "", ""},
                 {"9", "03", "00", "4", "LAST IN", "10", "05", "00"}},
                {.MoreOptions = true},
                "<Down><Tab><Tab><Tab><Down><Enter>Mile<Tab>7<Enter>",
                17});
}

// Bib 1 takes 10:00 and 30:00, bib 2 takes 20:00 and 24:00. Bib 1 leads over the whole race by
// 40:00 to 44:00, but bib 2 is faster on the second leg, so the two orders can be told apart.
TEST(Reports, IntervalStartOfTwoLegsByTheSecond) {
  ExpectAsKept({"interval_split",
                MakeEvent({.IntervalStart = true, .EventName = "Duathlon", .EventDate = "08/02/26", .NumLegs = 2}),
                {{"9", "00", "00", "1", "GOOD START", "9", "10", "00", "9", "40", "00"},
                 {"9", "01", "00", "2", "GOOD FINISH", "9", "21", "00", "9", "45", "00"}},
                {.Split = true},
                "<Down><Enter>"});
}

// Bibs 11 to 20 finish in as many minutes as their number, so the list of teams is also the order
// of finish. Team 1 has two runners where three are needed to score, and the fourth runner has no
// team.
TEST(Reports, TeamMeetByPlaces) {
  std::vector<Fields> runners;
  for (const char* team : {"2", "7", "1", "", "7", "2", "1", "2", "7", "7"}) {
    const std::string n = std::to_string(runners.size() + 11);
    runners.push_back({n, "RUNNER " + n, "", n, "00", team});
  }
  ExpectAsKept({"team_places", TeamMeet(TeamScoreBy::Places, 3), runners, {.Results = Results::Both}, "<Up><Enter>"});
}

// The final times of team 1 add up to 1:02:03.4, with the tenths carrying into the seconds, and
// those of team 2 to 59:05.05.
TEST(Reports, TeamMeetOfTwoLegsByTimes) {
  ExpectAsKept({"team_times",
                TeamMeet(TeamScoreBy::Times, 2, 2),
                {{"101", "ANA", "", "15", "00", "", "31", "00.7", "1"},
                 {"102", "BEN", "", "16", "00", "", "31", "02.7", "1"},
                 {"201", "CAT", "", "14", "00", "", "29", "00", "2"},
                 {"202", "DAN", "", "15", "30", "", "30", "05.05", "2"}},
                {.Results = Results::Both},
                "",
                30});
}

}  // namespace
}  // namespace lapwell::placing
