// A save of the times reaches two files, the time file and the entrants merged from it. Whatever stops it, the next
// program that opens the event places by the time that the rows hold, and never by one that they no longer hold.

#include <gmock/gmock.h>

#include "entry/entry_form.h"
#include "event/merge_owed.h"
#include "event/open_event.h"
#include "event/save_times.h"
#include "grid/grid_desk.h"
#include "listing/roster.h"
#include "placing/races.h"
#include "series/ev_merge.h"

namespace lapwell::grid {
namespace {

using testing::HasSubstr;

// Bibs 1 and 2 finished in this order, and the row of bib 1 is then changed so that it comes second.
struct SaveCase {
  const char* What;
  lapwell::Event Event = RoadRace();
  TimeFileId File;
  int BibColumn = 1;                          // Whose bibs the file holds. Each entrant has its bib in every column.
  std::string Opening = std::string(kTimes);  // Into the grid of that file.
  std::string Heading = "Repeat Time";        // Which the grid then shows.
  std::string Before = "  20";                // The time group of bib 1 as saved, as typed.
  std::string Second = "  21";                // And of bib 2.
  std::string Changed = "<Tab><Tab>22";       // Keys that change the first row's time.
  std::string Saving = "<F7>";                // Keys that save, or none for a hang-up.
};

// With an interval start the final time counts from the start: a start time changed to 8:00 puts bib 1 behind bib 2.
const SaveCase kSaves[] = {
    {.What = "a regular file"},
    {.What = "an auto placing file",
     .File = {TimeFileKind::AutoPlacing, 1},
     .Opening = std::string(kAutoPlacing),
     .Heading = "PLACE"},
    {.What = "an interval start's start times",
     .Event = MakeEvent({.IntervalStart = true}),
     .Opening = "<Down><Enter><Up><Enter>",
     .Heading = "INTERVAL START",
     .Before = "  10",
     .Second = "   9",
     .Changed = "<Tab><Tab>08"},
    {.What = "a relay's second leg",
     .Event = MakeEvent({.NumLegs = 2}),
     .File = {TimeFileKind::Regular, 2},
     .Opening = "<Down><Enter><Enter><Enter>",
     .Heading = "FINAL LEG"},
    {.What = "a relay's second leg with bibs of its own",
     .Event = MakeEvent({.NumLegs = 2, .BlanksCode = {.Bib = true}}),
     .File = {TimeFileKind::Regular, 2},
     .BibColumn = 2,
     .Opening = "<Down><Enter><Down><Enter><Enter><Enter>",
     .Heading = "bib: LAST   Enter times from: FINAL LEG"},
    {.What = "leaving with Esc and YES", .Saving = "<Esc><Enter>"},
    {.What = "a hang-up", .Saving = ""},
};

struct Race {
  explicit Race(const SaveCase& save) : Save(save), Grid({}, save.Event) {
    const ColumnLayout& layout = Save.Event.Layout;
    PutEvent(Grid.Disks(), "RACE", Save.Event, {MakeRecord(layout, {}), MakeRecord(layout, {})});
    EntryFile entries = ReadEntryFile(Grid.Disks(), "RACE", layout.TotalWidth());
    for (const int bib : {1, 2}) {
      std::string record(entries.Record({bib + 1}));
      for (int column = 1; layout.Find(ColumnKind::Bib, column); ++column) {
        SetField(record, layout.Nth(ColumnKind::Bib, column), FitRight(bib, kBibWidth));
      }
      RecPut(entries.Records, bib + 1, record);
    }
    EXPECT_EQ(WriteEntryFile(Grid.Disks(), "RACE", entries), FileCode::Ok);
    if (Save.Event.Settings.IntervalStart) Merge({TimeFileKind::Regular, 2}, 1, "  30", "  30");
    Merge(Save.File, Save.BibColumn, Save.Before, Save.Second);
  }

  void Merge(TimeFileId id, int bibColumn, const std::string& first, const std::string& second) {
    EXPECT_FALSE(RebuildBibIndex(Grid.Disks(), "RACE", Save.Event.Layout, bibColumn).Failed());
    const bool places = id.Kind == TimeFileKind::AutoPlacing;
    SaveTimes(Grid.Disks(), "RACE", Save.Event, id,
              {bibColumn, {{places ? "   1" : "", "   1", first}, {places ? "   2" : "", "   2", second}}});
  }

  // The bibs in the order that Final Placing gives them by their times, as "1:2 2:1 ".
  std::string Placed(Desk& desk) {
    desk.Shared.FileName = "RACE";
    desk.Start(placing::RunPlacer, ProgramName::Placer);
    using placing::Choose;
    desk.Type(Choose(2) + Choose(1) + Choose(0) + Choose(0) + Choose(0) + "<Enter>");
    if (desk.Text().find("Auto Placing File") != std::string::npos) desk.Type("<Tab><Enter>");
    const std::optional<std::string> file = desk.Files().Get("/races/RACE.TXT");
    if (!file) return desk.Text();
    std::string listed;
    for (const char c : *file) {
      if (c != '"' && c != ' ' && c != '\r') listed += c == ',' ? ':' : c == '\n' ? ' ' : c;
    }
    return listed;
  }

  SaveCase Save;
  GridDesk Grid;
};

// Whether the machine stops or a call fails at any step of the save, Final Placing, which merges nothing itself, places
// bib 1 by the time that its row holds: second when the changed row reached the time file, first when it did not.
TEST(MarkedSave, PlacingGoesByTheRowsWhateverStopsTheSave) {
  for (const SaveCase& save : kSaves) {
    ForEachFileFault([&](const FileFault& fault) {
      const std::string trace = std::string(save.What) + " " + std::to_string(fault.After) +
                                (fault.Only ? " one kind" : "") + (fault.Lasting ? " lasting" : "");
      Race race(save);
      race.Grid.Open(save.Opening);
      EXPECT_THAT(race.Grid.Text(), HasSubstr(save.Heading)) << trace;
      race.Grid.Type(save.Changed);
      race.Grid.Files().Inject(fault);
      if (save.Saving.empty()) {
        race.Grid.HangUp();
      } else {
        race.Grid.Type(save.Saving);
      }
      const bool struck = race.Grid.Files().FaultStruck();
      race.Grid.Files().Stop(fault.Lasting ? Crash::Killed : Crash::PowerCut);

      GridDesk next(0);
      next.TakeFilesOf(race.Grid);
      const TimeFile rows = ReadTimeFile(next.Disks(), "RACE", save.File).value();
      const bool changed = rows.Rows.front().Time != FitLeft(save.Before, kTimeGroupWidth);
      EXPECT_EQ(race.Placed(next), changed ? "1:2 2:1 " : "1:1 2:2 ") << trace;
      EXPECT_FALSE(OwesAnything(next.Disks(), "RACE")) << trace;
      return struck;
    });
  }
}

// Each program that opens the event merges what a hang-up left owed before it reads a time; series scoring does so for
// its first race and for a later one alike.
TEST(MarkedSave, EveryProgramThatOpensTheEventMergesFirst) {
  const auto series = [](const char* races) {
    return [races](Desk& desk) {
      desk.Start(series::RunEvMerge, ProgramName::EvMerge);
      desk.Type(std::string("<Enter>Tour<Tab>2026<Tab>") + races + "<Enter>");
    };
  };
  const struct {
    const char* What;
    lapwell::Event Event;
    std::function<void(Desk&)> Open;
  } programs[] = {
      {"card entry", RoadRace(),
       [](Desk& desk) {
         desk.Start(entry::RunEntryForm, ProgramName::EntryForm);
         desk.Type("<Enter>");
       }},
      {"names mode", RoadRace(),
       [](Desk& desk) {
         desk.Start(RunTimeGrid, ProgramName::TimeGrid);
         desk.Type(std::string(kNames));
       }},
      {"the listing", RoadRace(),
       [](Desk& desk) {
         desk.Start(listing::RunRoster, ProgramName::Roster);
         desk.Type("<Enter>");
       }},
      {"team scoring", placing::TeamMeet(TeamScoreBy::Times, 1),
       [](Desk& desk) {
         desk.Start(placing::RunCrewRank, ProgramName::CrewRank);
         desk.Type("<Enter>");
       }},
      {"series scoring's first race", RoadRace(), series("RACE<Tab>RACE2")},
      {"series scoring's later race", RoadRace(), series("RACE2<Tab>RACE")},
  };
  for (const auto& [what, event, open] : programs) {
    Race race({.What = what, .Event = event, .Saving = ""});
    race.Grid.Open(race.Save.Opening);
    race.Grid.Type(race.Save.Changed);
    race.Grid.HangUp();
    PutEvent(race.Grid.Disks(), "RACE2", event, {});
    ASSERT_TRUE(MergeOwedLeft(race.Grid.Disks(), "RACE")) << what;

    GridDesk next({}, event);
    next.TakeFilesOf(race.Grid);
    next.Shared.FileName = "RACE";
    open(next);
    EXPECT_FALSE(OwesAnything(next.Disks(), "RACE")) << what << next.Text();
    EXPECT_EQ(next.FinalTimeOf(1), "22:00") << what;
  }
}

}  // namespace
}  // namespace lapwell::grid
