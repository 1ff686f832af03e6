// A bib that two entrants share gives its rows to one of them, the same one in every program: the entrant of the bib's
// first index key. Bib 101 stands on records 2 and 11 here, whose keys sort record 11 first (" 101-11" before
// " 101-2"), so anything that found entrants by record order would pick the other one.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <tuple>

#include "entry/card_desk.h"
#include "event/entry_pages.h"
#include "event/time_columns.h"
#include "event/times_owed.h"
#include "grid/grid_desk.h"
#include "placing/races.h"

namespace lapwell {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr TimeFileId kRegular{TimeFileKind::Regular, 1};

// Records 2 to 12: ADA has bib 101 and 19:00 on record 2 and BEA the same bib on record 11; the others have bibs 102 to
// 110, with 104 on record 5. In the team meet ADA and 103 run for HILLTOP, BEA and 102 for RIVERSIDE.
std::vector<std::string> Entrants(const Event& event) {
  const bool teams = event.Settings.TeamType == TeamType::TeamsScored;
  std::vector<std::string> records;
  for (int record = 2; record <= 12; ++record) {
    const int bib = record == 11 ? 101 : record < 11 ? 99 + record : 110;
    const std::string name = record == 2 ? "ADA" : record == 11 ? "BEA" : "RUNNER " + std::to_string(bib);
    const std::string team = record == 2 || record == 4 ? "1" : record == 11 || record == 3 ? "2" : "7";
    records.push_back(MakeRecord(event.Layout, {std::to_string(bib), name, "", record == 2 ? "19" : ""}));
    if (teams) SetField(records.back(), event.Layout.Nth(ColumnKind::TeamNumber, 1), team);
    TimeColumns(records.back(), event);
  }
  return records;
}

struct SharedBib {
  explicit SharedBib(lapwell::Event event) : Event(std::move(event)) {
    PutEvent(Now->Disks(), "EV1", Event, Entrants(Event));
    Now->Shared.FileName = "EV1";
  }

  // The next program runs on the disk as the last one left it.
  Desk& Next() {
    auto next = std::make_unique<Desk>();
    for (const auto& [path, bytes] : Now->Files().AllFiles()) next->Files().Put(path, bytes);
    next->Shared.FileName = "EV1";
    Now = std::move(next);
    return *Now;
  }

  bool TeamsScored() const { return Event.Settings.TeamType == TeamType::TeamsScored; }

  // 20:01 for bib 101, 21:00 for 102 and 22:00 for 103, saved in time mode. A merge stopped by an entry file that
  // cannot be opened leaves them in the time file alone.
  void TypeTimes(bool mergeStopped = false) {
    Next().Start(grid::RunTimeGrid, ProgramName::TimeGrid);
    Now->Type(std::string(grid::kTimes) +
              "101<Enter><Enter>2001<Shift+F5>102<Enter><Enter>2100<Shift+F5>103<Enter><Enter>2200");
    if (mergeStopped) Now->Files().Inject({.Only = FileCall::Open, .PathEnd = "/EV1", .Lasting = true});
    Now->Type("<F7>");
    Now->Files().Stop(Crash::Killed);
  }

  void Card(const std::string& keys) {
    Next().Start(entry::RunEntryForm, ProgramName::EntryForm);
    Now->Type(keys);
  }

  void Grid(std::string_view opening, const std::string& keys = "") {
    Next().Start(grid::RunTimeGrid, ProgramName::TimeGrid);
    Now->Type(std::string(opening) + keys + "<F7><Alt+F>E");
  }

  // "ADA=19:30 BEA=20:01": the final time of each of the two.
  std::string Finals() const {
    const EntryFile entries = ReadEntryFile(Now->Disks(), "EV1", Event.Layout.TotalWidth());
    return "ADA=" + STRIP(FieldOf(entries.Record({2}), Event.Layout.FinalTimeText())) +
           " BEA=" + STRIP(FieldOf(entries.Record({11}), Event.Layout.FinalTimeText()));
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const TimeRow& row : ReadTimeFile(Now->Disks(), "EV1", kRegular).value_or(TimeFile{}).Rows) {
      rows.push_back(STRIP(row.BibText) + "=" + STRIP(row.Time));
    }
    return rows;
  }

  // The full results, as placing or team scoring writes them.
  std::string Results() {
    Next();
    const bool teams = TeamsScored();
    Now->Start(teams ? placing::RunCrewRank : placing::RunPlacer, teams ? ProgramName::CrewRank : ProgramName::Placer);
    using placing::Choose;
    Now->Type(Choose(3) + Choose(teams ? 0 : 1) + Choose(0) + Choose(0) + (teams ? "" : Choose(0)) + "<Enter>");
    Now->Type("<Enter><Enter><Enter>");
    return Now->Files().Get("/races/EV1.ASC").value_or(Now->Text());
  }

  lapwell::Event Event;
  std::unique_ptr<Desk> Now = std::make_unique<Desk>();
};

// Update mode finds ADA's card first and, at F4, BEA's. The clear takes the card from its bib to an empty time.
const std::string kFind101 = "<Down><Enter>101<Enter>";
const std::string kClearTime = "<Tab><Tab><Del><Del><Tab><Del><Del><Tab><Del><Del><Del><Del><Del>";
const std::string kSaveCard = "<F7><Esc><Esc><Enter>";
// All mode warns of the shared bib as its cell is left, and the key that left it then moves on.
const std::string kPastTheWarning = "<Enter>";

std::string Repeated(const std::string& keys, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += keys;
  return repeated;
}

std::string CardTime(const std::string& minutesAndSeconds) {
  return kClearTime + (minutesAndSeconds.empty() ? "" : "<Shift+Tab>" + minutesAndSeconds);
}

// The time as typed, in seconds, as team scoring adds it: "20:01" is 1201.
int SecondsOf(const std::string& time) {
  return time.empty() ? 0 : StrToInt(time.substr(0, 2)) * 60 + StrToInt(time.substr(3, 2));
}

struct Case {
  const char* What;
  std::function<void(SharedBib&)> Steps;  // After 20:01 was typed for bib 101, and 21:00 and 22:00 for 102 and 103.
  std::string Row;                        // The row that 20:01 was typed on, as it ends.
  std::string Ada, Bea;                   // Their final times.
  bool MergeStopped = false;              // The typed times stayed in the time file.
};

const Case kCases[] = {
    {"BEA's card corrected", [](SharedBib& race) { race.Card(kFind101 + "<F4>" + CardTime("1850") + kSaveCard); },
     "101=1850", "19:00", "18:50"},
    {"BEA corrected in All mode",
     [](SharedBib& race) {
       race.Grid(grid::kAll, "<Down>" + kPastTheWarning + Repeated("<Down>", 8) + "<Enter>" + kPastTheWarning +
                                 "<Enter><Enter>1850");
     },
     "101=1850", "19:00", "18:50"},
    {"ADA's card changed", [](SharedBib& race) { race.Card(kFind101 + CardTime("1930") + kSaveCard); }, "101=2001",
     "19:30", "20:01"},
    {"ADA's card changed, then row 101 corrected to 104",
     [](SharedBib& race) {
       race.Card(kFind101 + CardTime("1930") + kSaveCard);
       race.Grid(grid::kTimes, "<Del><Del><Del><Del>104");
     },
     "104=2001", "19:30", ""},
    {"row 101 corrected to 104", [](SharedBib& race) { race.Grid(grid::kTimes, "<Del><Del><Del><Del>104"); },
     "104=2001", "19:00", ""},
    // The time files follow the cards only when the event next opens.
    {"BEA's card corrected while the time file refuses writes",
     [](SharedBib& race) {
       race.Card(kFind101 + "<F4>" + CardTime("1850"));
       race.Now->Files().Inject({.PathEnd = ".TM1", .Code = FileCode::AccessDenied, .Lasting = true});
       race.Now->Type("<F7>");
       race.Now->Files().Stop(Crash::Killed);
     },
     "101=1850", "19:00", "18:50"},
    {"ADA's card changed while the time file refuses writes",
     [](SharedBib& race) {
       race.Card(kFind101 + CardTime("1930"));
       race.Now->Files().Inject({.PathEnd = ".TM1", .Code = FileCode::AccessDenied, .Lasting = true});
       race.Now->Type("<F7>");
       race.Now->Files().Stop(Crash::Killed);
     },
     "101=2001", "19:30", "20:01"},
    // ADA's card is not the rows' entrant, and owes them nothing: what BEA is still owed stays in them.
    {"ADA's time cleared while the rows wait for their merge",
     [](SharedBib& race) { race.Card(kFind101 + CardTime("") + kSaveCard); }, "101=2001", "", "20:01", true},
};

TEST(SharedBib, TheEntrantOfTheFirstKeyTakesTheRowsCardsAndCorrectionsInEveryProgram) {
  for (const Event& event : {RoadRace(), placing::TeamMeet(TeamScoreBy::Times, 2)}) {
    for (const auto& [what, steps, row, ada, bea, mergeStopped] : kCases) {
      SharedBib race(event);
      race.TypeTimes(mergeStopped);
      ASSERT_EQ(race.Finals(), mergeStopped ? "ADA=19:00 BEA=" : "ADA=19:00 BEA=20:01") << what;
      steps(race);
      race.Grid(grid::kTimes);
      const std::string trace = std::string(what) + (race.TeamsScored() ? " in a team meet" : "");
      EXPECT_EQ(race.Rows(), (std::vector<std::string>{row, "102=2100", "103=2200"})) << trace;
      EXPECT_EQ(race.Finals(), "ADA=" + ada + " BEA=" + bea) << trace;
      const std::string results = race.Results();
      for (const auto& [name, time] : {std::pair{"ADA", ada}, {"BEA", bea}}) {
        const std::string placed = name + ("\t   " + time);
        EXPECT_EQ(results.find(time.empty() ? name : placed) != std::string::npos, !time.empty()) << trace << results;
      }
      if (!race.TeamsScored()) continue;
      // HILLTOP is ADA and 22:00; RIVERSIDE is BEA and 21:00.
      for (const auto& [team, time, other] : {std::tuple{"HILLTOP", ada, 1320}, {"RIVERSIDE", bea, 1260}}) {
        const std::size_t heading = results.find(std::string("\n") + team + "  ");
        ASSERT_NE(heading, std::string::npos) << trace << results;
        const std::string line = results.substr(heading, results.find('\r', heading) - heading);
        EXPECT_THAT(line, HasSubstr(time.empty() ? "Not enough team members"
                                                 : "SCORE: " + std::to_string(SecondsOf(time) + other) + ".00"))
            << trace;
      }
    }
  }
}

// Placing by the auto placing file finds the entrant of each row as the merge does, and places the time that a card of
// that entrant gave its rows, which the next save of the file keeps.
TEST(SharedBib, PlacingByTheAutoPlacingFileFindsTheSameEntrant) {
  SharedBib race(RoadRace());
  race.Grid(grid::kAutoPlacing, "101<Enter><Enter>2001<Shift+F5>102<Enter><Enter>2100");
  race.Card(kFind101 + "<F4>" + CardTime("1850") + kSaveCard);
  race.Grid(grid::kAutoPlacing);
  const std::string results = race.Results();
  EXPECT_THAT(results, HasSubstr("\t1\t101\tBEA\t   18:50")) << results;
  EXPECT_THAT(results, HasSubstr("\t2\t102\t")) << results;
  EXPECT_THAT(results, Not(HasSubstr("ADA"))) << results;
}

// In a relay with a bib for each leg, ADA's and BEA's teams share 201 on the second leg alone: the rows of the second
// leg's file, which looks bibs up in that column, go to BEA's team, and so does what a card owes them.
TEST(SharedBib, ARelaysLegColumnHasOneHolderAsWell) {
  const Event relay = grid::Relay();
  const Column leg2{.ColWidth = kTimeGroupWidth, .Offset = relay.Layout.Nth(ColumnKind::Hours, 2).Offset};
  std::vector<std::string> records;
  for (int record = 2; record <= 12; ++record) {
    const std::string second = record == 2 || record == 11 ? "201" : std::to_string(200 + record);
    records.push_back(MakeRecord(relay.Layout, {std::to_string(record), "", "", "", "", second,
                                                record == 2    ? "ADA"
                                                : record == 11 ? "BEA"
                                                               : ""}));
  }
  Desk desk;
  PutEvent(desk.Disks(), "RACE", relay, records);
  desk.Shared.FileName = "RACE";
  desk.Start(grid::RunTimeGrid, ProgramName::TimeGrid);
  desk.Type("<Down><Enter><Down><Enter><Up><Enter>201<Enter><Enter>2001<F7><Alt+F>E");
  const auto legTimes = [&] {
    const EntryFile entries = ReadEntryFile(desk.Disks(), "RACE", relay.Layout.TotalWidth());
    return "ADA=" + STRIP(FieldOf(entries.Record({2}), leg2)) + " BEA=" + STRIP(FieldOf(entries.Record({11}), leg2));
  };
  ASSERT_EQ(legTimes(), "ADA= BEA=2001");

  // As a card or All mode saves them.
  const auto saveCard = [&](RecordNumber record, std::string_view time) {
    OpenedEntryFile opened = OpenEntryFile(desk.Disks(), "RACE", relay.Layout.TotalWidth());
    opened.Pages.WatchTimes(relay);
    std::string text(opened.Pages.Record(record));
    SetField(text, leg2, time);
    RebuildRecord(text, relay);
    opened.Pages.Store(record, text);
    opened.Pages.Save();
    PayTimesOwed(desk.Disks(), "RACE", relay);
  };
  const auto rowOf201 = [&] {
    return ReadTimeFile(desk.Disks(), "RACE", {TimeFileKind::Regular, 2}).value().Rows[0].Time;
  };
  saveCard({2}, "  1930");
  EXPECT_EQ(STRIP(rowOf201()), "2001");
  saveCard({11}, "  1850");
  EXPECT_EQ(STRIP(rowOf201()), "1850");

  desk.Start(grid::RunTimeGrid, ProgramName::TimeGrid);
  desk.Type("<Down><Enter><Down><Enter><Up><Enter><F7><Alt+F>E");
  EXPECT_EQ(legTimes(), "ADA=1930 BEA=1850");
}

}  // namespace
}  // namespace lapwell
