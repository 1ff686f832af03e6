// The entrants and their bib index change as one: a save of the entrants in the spreadsheet and a permanent sort mark
// the index as owed before the entry file is touched, and a sort that stopped half-way is finished by whichever program
// opens the event next. Judged by what those programs do with the index: placing from the auto placing file, card
// entry's duplicate warning.

#include <gmock/gmock.h>

#include <memory>

#include "entry/card_desk.h"
#include "event/open_event.h"
#include "grid/grid_desk.h"
#include "kit/raised.h"
#include "listing/roster.h"
#include "placing/races.h"
#include "setup/ev_setup.h"

namespace lapwell {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

const std::string kMark = "/races/.EV1.index";

// Four finishers, placed 1 to 4 in the auto placing file. 102 and 103 share a time, and placing settled them by hand
// with 103 first: that is the sort file.
struct Finish {
  Finish() {
    PutEvent(Now->Disks(), "EV1", Event, Records({101, 102, 103, 104}));
    TimeFile rows{1};
    for (const int bib : {101, 102, 103, 104}) rows.Rows.push_back({FitRight(bib - 100, 4), FitRight(bib, 4), ""});
    WriteTimeFile(Now->Disks(), "EV1", {TimeFileKind::AutoPlacing, 1}, rows);
    Now->Files().Put("/races/EV1.sor", "   1   2   24      33      4   5");
    Now->Shared.FileName = "EV1";
  }

  std::vector<std::string> Records(const std::vector<int>& bibs) const {
    std::vector<std::string> records;
    for (const int bib : bibs) {
      const std::string seconds = bib == 101 ? "1201" : bib == 104 ? "1260" : "1230";
      records.push_back(MakeRecord(Event.Layout, {std::to_string(bib), "RUNNER", "", "", seconds, "W", "30"}));
      TimeColumns(records.back(), Event);
    }
    return records;
  }
  std::string EntryFile(const std::vector<int>& bibs) const { return EntryFileBytes(Event.Layout, Records(bibs)); }

  // Those of the entrants, in the order of their records.
  std::vector<int> Bibs() const {
    const lapwell::EntryFile entries = ReadEntryFile(Now->Disks(), "EV1", Event.Layout.TotalWidth());
    std::vector<int> bibs;
    for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
      bibs.push_back(BibOf(entries.Record(record), Event.Layout.Nth(ColumnKind::Bib, 1)).Value);
    }
    return bibs;
  }

  // The next program runs on the disk as the last one left it, whether it ended or the machine stopped.
  Desk& Next() {
    auto next = std::make_unique<Desk>();
    for (const auto& [path, bytes] : Now->Files().AllFiles()) next->Files().Put(path, bytes);
    next->Shared.FileName = "EV1";
    Now = std::move(next);
    return *Now;
  }

  // The overall places as "1:101 2:102 ", from the auto placing file or by the times and the sort file.
  std::string Placed(bool autoFile) {
    Next().Start(placing::RunPlacer, ProgramName::Placer);
    using placing::Choose;
    Now->Type(Choose(2) + Choose(1) + Choose(0) + Choose(0) + Choose(0) + "<Enter>");
    Now->Type(autoFile ? "<Enter>" : "<Tab><Enter>");
    if (!autoFile && Now->Text().find("Use sort file") == std::string::npos) return "no sort file offered";
    if (!autoFile) Now->Type("<Enter>");
    const std::optional<std::string> file = Now->Files().Get("/races/EV1.TXT");
    if (!file) return Now->Text();
    std::string listed;
    for (const char c : *file) {
      if (c != '"' && c != ' ' && c != '\r') listed += c == ',' ? ':' : c == '\n' ? ' ' : c;
    }
    return listed;
  }

  // Whether card entry warns that a new card's bib is taken.
  bool WarnsOfSecond(int bib) {
    Next().Start(entry::RunEntryForm, ProgramName::EntryForm);
    Now->Type("<Enter>" + std::to_string(bib) + "<Tab>");
    return Now->Text().find(entry::kDuplicate) != std::string::npos;
  }

  lapwell::Event Event = RoadRace();
  std::unique_ptr<Desk> Now = std::make_unique<Desk>();
};

// Whatever fails or stops in the spreadsheet's save of a deleted row, no finisher goes missing from placing, and card
// entry still knows every bib.
TEST(OwedIndex, AStopAnywhereInASaveOfTheEntrantsLosesNoFinisher) {
  for (const Crash crash : {Crash::Killed, Crash::PowerCut}) {
    ForEachFileFault([&](const FileFault& fault) {
      const std::string trace = std::to_string(fault.After) + (fault.Lasting ? " lasting" : "");
      Finish finish;
      Desk& grid = finish.Next();
      grid.Start(grid::RunTimeGrid, ProgramName::TimeGrid);
      grid.Type(std::string(grid::kNames) + "<Down><Down><F6>");
      grid.Files().Inject(fault);
      grid.Type("<F7>");
      const bool struck = grid.Files().FaultStruck();
      grid.Files().Stop(crash);

      const std::vector<int> bibs = finish.Bibs();
      EXPECT_THAT(bibs, AnyOf(std::vector{101, 102, 103, 104}, std::vector{101, 102, 104})) << trace;
      const bool deleted = bibs.size() == 3;
      EXPECT_EQ(finish.Placed(true), deleted ? "1:101 2:102 4:104 " : "1:101 2:102 3:103 4:104 ") << trace;
      EXPECT_TRUE(finish.WarnsOfSecond(104)) << trace;
      EXPECT_FALSE(finish.Now->Files().Get(kMark)) << trace;
      return struck;
    });
  }
}

// A page that the spreadsheet turns is written back at once, long before the save makes the index anew.
TEST(OwedIndex, APageWrittenBackStaysOwedUntilTheSaveEnds) {
  grid::GridDesk desk(500);
  desk.Open(grid::kNames);
  desk.Type("<F2>999<Ctrl+PgDn>");
  EXPECT_EQ(desk.File("").substr(0, 4), " 502");
  EXPECT_EQ(desk.Files().Get("/races/.RACE.index"), "1\r\n");

  grid::GridDesk next(0);
  next.TakeFilesOf(desk);
  EventHold hold;
  std::string fileName = "RACE";
  OpenEvent(hold, next.Disks(), fileName, EventUse::Read);
  IndexBlock index;
  ASSERT_EQ(OpenBibIndex(index, next.Disks(), "RACE", 1), IndexStatus::Ok);
  EXPECT_EQ(FindBib(index, Bib{999}).Record, RecordNumber{2});

  desk.Type("<F7>");
  EXPECT_FALSE(desk.Files().Get("/races/.RACE.index"));
}

// How a permanent sort into the order 104, 103, 102, 101 can stop: the records move, so the sort file moves with them.
enum class SortStop {
  BeforeTheRename,      // The sort file is set aside, and the new entry file waits beside the old one.
  AfterTheRename,       // The new order stands, and the old index and sort file are still there.
  AfterTheRenameOfOld,  // As a sort of before the mark left it.
};

void LeaveSortCutShort(Finish& finish, SortStop stop) {
  MemoryFiles& files = finish.Now->Files();
  const std::string sorted = finish.EntryFile({104, 103, 102, 101});
  files.Put("/races/EV1.$$S", "   1   5   23      34      4   2");
  files.Put("/races/EV1.$$O", files.Get("/races/EV1.sor").value());
  std::ignore = files.Remove("/races/EV1.sor");
  if (stop != SortStop::AfterTheRenameOfOld) files.Put(kMark, "1\r\n");
  files.Put(stop == SortStop::BeforeTheRename ? "/races/EV1.$$$" : "/races/EV1", sorted);
}

void OpenIn(Desk& desk, std::function<void(Program&)> program, ProgramName name, std::string_view keys) {
  desk.Start(std::move(program), name);
  desk.Type(keys);
}

// Each program that opens the event finishes the sort first, and leaves the event as the sort would have.
TEST(OwedIndex, EveryProgramThatOpensTheEventFinishesASortCutShort) {
  const struct {
    const char* What;
    std::function<void(Desk&)> Open;
  } programs[] = {
      {"card entry", [](Desk& desk) { OpenIn(desk, entry::RunEntryForm, ProgramName::EntryForm, "<Enter>"); }},
      {"names grid", [](Desk& desk) { OpenIn(desk, grid::RunTimeGrid, ProgramName::TimeGrid, grid::kNames); }},
      {"time grid", [](Desk& desk) { OpenIn(desk, grid::RunTimeGrid, ProgramName::TimeGrid, grid::kTimes); }},
      {"listing", [](Desk& desk) { OpenIn(desk, listing::RunRoster, ProgramName::Roster, "<Enter>"); }},
      {"placing", [](Desk& desk) { OpenIn(desk, placing::RunPlacer, ProgramName::Placer, "<Enter>"); }},
      {"setup",
       [](Desk& desk) {
         desk.Shared.ProgCode = ProgCode::PickedFileAlt;
         OpenIn(desk, setup::RunEvSetup, ProgramName::EvSetup, "");
       }},
  };
  for (const SortStop stop : {SortStop::BeforeTheRename, SortStop::AfterTheRename, SortStop::AfterTheRenameOfOld}) {
    for (const auto& [what, open] : programs) {
      const std::string trace = std::string(what) + " " + std::to_string(static_cast<int>(stop));
      Finish finish;
      LeaveSortCutShort(finish, stop);
      open(finish.Next());
      MemoryFiles& files = finish.Now->Files();
      const bool sorted = stop != SortStop::BeforeTheRename;
      EXPECT_EQ(files.Get("/races/EV1"),
                finish.EntryFile(sorted ? std::vector{104, 103, 102, 101} : std::vector{101, 102, 103, 104}))
          << trace;
      EXPECT_EQ(files.Get("/races/EV1.sor"),
                sorted ? "   1   5   23      34      4   2" : "   1   2   24      33      4   5")
          << trace;
      for (const char* work : {".$$$", ".$$S", ".$$O"}) EXPECT_FALSE(files.Get("/races/EV1" + std::string(work)));
      EXPECT_FALSE(files.Get(kMark)) << trace;
      const EntryFile entries = ReadEntryFile(finish.Now->Disks(), "EV1", finish.Event.Layout.TotalWidth());
      IndexBlock index;
      ASSERT_EQ(OpenBibIndex(index, finish.Now->Disks(), "EV1", 1), IndexStatus::Ok) << trace;
      EXPECT_TRUE(IndexMatches(index, entries, finish.Event.Layout.Nth(ColumnKind::Bib, 1))) << trace;
    }
  }
}

// Placing finds every finisher and the ties settled by hand, and card entry every bib, wherever the sort stopped.
TEST(OwedIndex, ASortCutShortCostsPlacingNoFinisherAndNoTieSettledByHand) {
  for (const SortStop stop : {SortStop::BeforeTheRename, SortStop::AfterTheRename, SortStop::AfterTheRenameOfOld}) {
    const std::string trace = std::to_string(static_cast<int>(stop));
    for (const bool autoFile : {true, false}) {
      Finish finish;
      LeaveSortCutShort(finish, stop);
      EXPECT_EQ(finish.Placed(autoFile), autoFile ? "1:101 2:102 3:103 4:104 " : "1:101 2:103 3:102 4:104 ") << trace;
    }
    Finish finish;
    LeaveSortCutShort(finish, stop);
    EXPECT_TRUE(finish.WarnsOfSecond(102)) << trace;
  }
}

// A mark that cannot be read is named, for the operator to set aside, and stays; one that names a bib column that the
// event lacks is refused as damaged, and stays too.
TEST(OwedIndex, AMarkThatIsNotAMarksIsRefusedAsDamaged) {
  const std::pair<std::string, std::optional<ErrorNumber>> cases[] = {
      {"1\r\n", std::nullopt},        {"", kErrMarkUnreadable},
      {"1", kErrMarkUnreadable},      {"1\r\n1\r\n", kErrMarkUnreadable},
      {" 1\r\n", kErrMarkUnreadable}, {"x\r\n", kErrMarkUnreadable},
      {"0\r\n", kErrMarkUnreadable},  {"2\r\n", kErrFileCorrupt},
      {"9\r\n", kErrMarkUnreadable},  {"12\r\n", kErrMarkUnreadable},
  };
  for (const auto& [bytes, raised] : cases) {
    Finish finish;
    finish.Now->Files().Put(kMark, bytes);
    EventHold hold;
    std::string fileName = "EV1";
    EXPECT_EQ(Raised([&] { OpenEvent(hold, finish.Now->Disks(), fileName, EventUse::Read); }), raised) << bytes;
    EXPECT_EQ(finish.Now->Files().Get(kMark).has_value(), raised.has_value()) << bytes;
  }
}

// Without entrants there is nothing for an index to lead to.
TEST(OwedIndex, AMarkBesideNoEntryFileTakesTheIndexAway) {
  Finish finish;
  MemoryFiles& files = finish.Now->Files();
  std::ignore = files.Remove("/races/EV1");
  files.Put(kMark, "1\r\n");
  EventHold hold;
  std::string fileName = "EV1";
  OpenEvent(hold, finish.Now->Disks(), fileName, EventUse::Read);
  EXPECT_FALSE(files.Get("/races/EV1.dx1"));
  EXPECT_FALSE(files.Get(kMark));
}

}  // namespace
}  // namespace lapwell
