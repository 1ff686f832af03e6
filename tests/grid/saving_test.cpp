// Nothing typed is lost, whatever the disk or the machine does.

#include <csignal>

#include "event/merge_owed.h"
#include "event/time_columns.h"
#include "event/time_file.h"
#include "grid/grid_desk.h"
#include "kit/suite_window.h"

namespace lapwell::grid {
namespace {

using testing::AnyOf;

// Agrees to a new index, if the program asks on its way into the grid.
void OpenAfterStop(GridDesk& desk, std::string_view keys) {
  desk.Open(keys);
  // The Enters are sent only when the question is up; otherwise they would land in the grid as
  // typing.
  if (desk.Shows("Index file corrupted")) desk.Type("<Enter><Enter>");
}

TEST(GridSaving, ListsTheBibsThatBelongToNobody) {
  GridDesk desk(3);
  desk.Open(kTimes);
  desk.Type("7<Shift+F5>12<Shift+F5>9<F7>");
  // Typed as 7, 12, 9 and listed latest first, not by number.
  EXPECT_EQ(desk.Row(4), "9  12  7");
  EXPECT_TRUE(desk.Shows("The bib(s) listed above"));
  desk.Type("<Enter>");
  EXPECT_EQ(desk.Status(), "3/3");
  EXPECT_TRUE(desk.Shows("<F7=Save & Cont>"));
}

TEST(GridSaving, CutsAListTooLongForTheScreen) {
  GridDesk desk(0);
  // All 1609 rows carry the same unknown bib and repeats are listed too, so the list outgrows the
  // screen, whose last row must still show bibs.
  WriteTimeFile(desk.Disks(), "RACE", {}, {1, std::vector<TimeRow>(1609, {"", "1234", "  2130"})});
  desk.Open(kTimes);
  desk.Type("<F7>");
  EXPECT_THAT(desk.Row(25), testing::HasSubstr("1234  1234"));
}

TEST(GridSaving, AFullDiskOrAMissingEntryFileLeavesTheGridAsItIs) {
  GridDesk desk(3);
  desk.Open(kTimes);
  // Lasting keeps the writes failing until Heal, so the save on the way out fails and the program
  // has to stay in the grid.
  desk.Files().Inject({.Only = FileCall::Write, .Code = FileCode::Short, .Lasting = true});
  desk.Type("1<Enter><Enter>2130<Alt+F>E");
  EXPECT_TRUE(desk.Shows("Disk may be full"));

  desk.Files().Heal();
  // Read before the removal, because the same bytes are put back below to let the next save merge.
  const std::string entries = desk.File("");
  std::ignore = desk.Files().Remove("/races/RACE");
  desk.Type("<Enter><F7>");
  EXPECT_TRUE(desk.Shows("The times are kept in the time file"));
  EXPECT_EQ(desk.File(".TM1"), " 1              1  2130   ");

  desk.Files().Put("/races/RACE", entries);
  desk.Type("<Enter><F7>");
  EXPECT_EQ(desk.FinalTimeOf(1), "21:30");
}

TEST(GridSaving, TimesTypedBeforeThereAreEntrantsWaitForThemInTheTimeFile) {
  for (const char* leave : {"<F7><Enter><Esc><Enter><Enter>", "<Esc><Enter><Enter>", "<Alt+F>E<Enter>"}) {
    GridDesk desk(0);
    std::ignore = desk.Files().Remove("/races/RACE");
    std::ignore = desk.Files().Remove("/races/RACE.dx1");
    desk.Open(kTimes);
    desk.Type(std::string("1<Enter><Enter><Enter>2130") + leave);  // Each bib is unknown, and the typist is told.
    EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromTimeGrid);
    EXPECT_EQ(desk.StartedProgram, "Lapwell") << leave << "\n" << desk.Text();
    EXPECT_EQ(desk.File(".TM1"), " 1              1  2130   ") << leave;

    PutEvent(desk.Disks(), "RACE", desk.Event, ManyEntrants(desk.Event.Layout, 1));
    // No time is typed here: it comes from the time file, and the save merges it into the entrant
    // who now exists.
    desk.Open(std::string(kTimes) + "<F7>");
    EXPECT_EQ(desk.FinalTimeOf(1), "21:30") << leave;
  }
}

TEST(GridSaving, AHangUpKeepsEveryTimeTypedInTheTimeFile) {
  // Kept is the tail of the time file after the hang-up. In the third case two Ups and two Tabs
  // reach the saved time 2130, and typing 22 over its first digits makes 2230.
  const struct {
    std::string_view Mode;
    const char* Typing;
    const char* Extension;
    std::string Kept;
  } cases[] = {
      {kTimes, "3<Enter><Enter>2359.5", ".TM1", "   2  2245      3  2359.5 "},
      {kTimes, "3<Enter><Enter>12345", ".TM1", "   2  2245      3  12     "},  // Seconds that cannot be left.
      {kTimes, "<Up><Up><Tab><Tab>22", ".TM1", "   1  2230      2  2245   "},
      {kAutoPlacing, "3<Enter><Enter>2359.5", ".TP1", "   2   2  2245      3   3  2359.5 "},
  };
  for (const auto& one : cases) {
    GridDesk desk(3);
    desk.Open(one.Mode);
    // Bib 1 is saved and bib 2 is not, so the hang-up has an unsaved row to write besides whatever
    // is being typed.
    desk.Type("1<Enter><Enter>2130<Enter><F7>2<Enter><Enter>2245<Enter>");
    desk.Type(one.Typing);
    desk.HangUp();
    EXPECT_TRUE(desk.Ended());
    EXPECT_THAT(desk.File(one.Extension), testing::EndsWith(one.Kept)) << one.Typing;
    EXPECT_EQ(desk.FinalTimeOf(2), "") << "merged by the next program that opens the event";
    EXPECT_TRUE(MergeOwedLeft(desk.Disks(), "RACE")) << one.Typing;
  }
}

TEST(GridSaving, AHangUpAfterASaveWritesNothing) {
  GridDesk desk(3);
  desk.Open(kTimes);
  desk.Type("1<Enter><Enter>2130<Enter><F7>");
  const auto saved = desk.Files().AllFiles();
  desk.HangUp();
  EXPECT_EQ(desk.Files().AllFiles(), saved);
}

TEST(GridSaving, AHangUpThatCannotWriteLeavesTheTimesOfTheLastSave) {
  ForEachFileFault([](const FileFault& fault) {
    GridDesk desk(3);
    desk.Open(kTimes);
    desk.Type("1<Enter><Enter>2130<Enter><F7>2<Enter><Enter>2245<Enter>");
    desk.Files().Inject(fault);
    desk.HangUp();
    // A fault placed beyond the last file call never strikes; false reports that this run had
    // nothing to check.
    if (!desk.Files().FaultStruck()) return false;

    desk.Files().Stop(fault.Lasting ? Crash::Killed : Crash::PowerCut);
    GridDesk next(0);
    next.TakeFilesOf(desk);
    next.Open(kTimes);
    // Bib 2 may or may not have reached the file, so one row or two are both right, but bib 1 was
    // saved before the fault and must be there.
    EXPECT_THAT(next.Status(), AnyOf("1/1", "1/2"));
    EXPECT_EQ(next.FinalTimeOf(1), "21:30");
    return true;
  });
}

TEST(GridSaving, TimesSurviveAFaultOrAStopAtAnyFileCall) {
  ForEachFileFault([](const FileFault& fault) {
    GridDesk desk(3);
    desk.Open(kTimes);
    desk.Type("1<Enter><Enter>2130<Enter><F7>2<Enter><Enter>2245");
    desk.Files().Inject(fault);
    desk.Type("<F7>");
    if (!desk.Files().FaultStruck()) return false;
    const bool told = desk.Shows("< Continue >");
    // A fault may pass silently only if it did not matter; otherwise a box must be up.
    EXPECT_TRUE(told || !desk.Files().FaultMattered());

    desk.Files().Stop(fault.Lasting ? Crash::Killed : Crash::PowerCut);
    GridDesk next(0);
    next.TakeFilesOf(desk);
    next.Open(kTimes);
    EXPECT_THAT(next.Status(), AnyOf("1/1", "1/2"));
    EXPECT_EQ(next.FinalTimeOf(1), "21:30");

    // The first desk still holds its grid, so once any box is closed another save has to bring bib
    // 2 through.
    desk.Type(told ? "<Enter><F7>" : "<F7>");
    if (desk.Shows("listed above")) ADD_FAILURE() << desk.Text();
    EXPECT_EQ(desk.FinalTimeOf(2), "22:45");
    return true;
  });
}

TEST(GridSaving, TimeEntryReachesEveryEntrantSavedBeforeAStop) {
  ForEachFileFault([](const FileFault& fault) {
    GridDesk desk(0);
    desk.Open(kNames);
    desk.Type("7<F7><F2>8");
    desk.Files().Inject(fault);
    desk.Type("<F7>");
    // Kept for the return at the end, so that a run where the fault never strikes goes through all
    // the checks too.
    const bool struck = desk.Files().FaultStruck();
    const bool told = desk.Shows("< Continue >");
    EXPECT_TRUE(told || !desk.Files().FaultMattered());

    desk.Files().Stop(fault.Lasting ? Crash::Killed : Crash::PowerCut);
    GridDesk next(0);
    next.TakeFilesOf(desk);
    OpenAfterStop(next, kTimes);
    next.Type("7<Enter><Enter>2130<Shift+Enter>8<F7>");
    EXPECT_EQ(next.FinalTimeOf(7), "21:30");
    // If the typist was told, bib 8 may be missing from the entries; if not, both choices are
    // 21:30 and the save must have worked.
    EXPECT_THAT(next.FinalTimeOf(8), AnyOf("21:30", told ? "(nobody)" : "21:30"));

    desk.Type(told ? "<Enter><F7>" : "<F7>");
    EXPECT_EQ(desk.Entrants().size(), 2U);
    return struck;
  });
}

TEST(GridSaving, TimeEntryReachesEntrantsMovedByAPageThatWasWrittenBack) {
  GridDesk desk(500);
  desk.Open(kNames);
  // The new row goes in above the 500 others, so each moves down one record, and turning the page
  // writes without F7. After the stop, time entry must still find the moved records by their bibs.
  desk.Type("<F2>999<Ctrl+PgDn>");
  desk.Files().Stop(Crash::Killed);

  GridDesk next(0);
  next.TakeFilesOf(desk);
  next.Open(kTimes);
  next.Type("999<Enter><Enter>2130<Shift+Enter>500<F7>");
  EXPECT_EQ(next.FinalTimeOf(999), "21:30");
  EXPECT_EQ(next.FinalTimeOf(500), "21:30");
}

TEST(GridSaving, APageThatCannotBeTurnedKeepsItsChanges) {
  GridDesk desk(500);
  desk.Open(kNames);
  desk.Files().Inject({.Only = FileCall::Write, .Code = FileCode::Short, .Lasting = true});
  desk.Type("<F2>999<Ctrl+PgDn>");
  EXPECT_TRUE(desk.Shows("Disk Full"));
  desk.Files().Heal();
  desk.Type("<Enter><F7>");
  // The cursor is still on the first row, and the inserted row is counted with the 500.
  EXPECT_EQ(desk.Status(), "1/501");
  EXPECT_THAT(desk.Entrants().front(), testing::StartsWith(" 999"));
}

TEST(GridSaving, TimesAreMergedAfterAReindexThatFailed) {
  GridDesk desk(3);
  desk.Open(kTimes);
  desk.Files().Inject({.Only = FileCall::Write});
  desk.Type("<Alt+U>R");
  EXPECT_TRUE(desk.Shows("read-write problem"));
  desk.Type("<Enter>1<Enter><Enter>2130<F7>");
  EXPECT_EQ(desk.FinalTimeOf(1), "21:30");
}

TEST(GridSaving, ABurstThroughARealTerminalArrivesWhole) {
  constexpr int kFinishers = 600;
  const TempFolder races;
  const Event event = RoadRace();
  PutEvent(races.AsDisks(), "RACE", event, ManyEntrants(event.Layout, kFinishers));

  std::string keys = "SRACE<Tab><Tab>" + std::string(kTimes);
  TimeFile typed;
  std::map<int, Hundredths> timeOfBib;
  for (int finisher = 0; finisher < kFinishers; ++finisher) {
    // 7 and 600 share no factor, so every bib from 1 to 600 comes up once, out of order: 1, 8, 15
    // and so on, with 3 following 596.
    const int bib = finisher * 7 % kFinishers + 1;
    // Minutes run from 20 to 31 and seconds from 10 to 59, so the clock always has the same length
    // and fills its cell; the next bib follows with no key between.
    const std::string clock = std::to_string(20 + finisher / 50) + std::to_string(10 + finisher % 50) + ".25";
    keys += std::to_string(bib) + "<Enter><Enter>" + clock;
    typed.Rows.push_back({"", FitRight(bib, kBibWidth), "  " + clock});
    // Finisher 0 at 20:10.25 gives (20 * 60 + 10) * 100 + 25 = 121025 hundredths.
    timeOfBib[bib] = {((20 + finisher / 50) * 60 + 10 + finisher % 50) * 100 + 25};
  }
  SuiteWindow window(races);
  window.Type(keys + "<F7><Esc>");
  // Keys are handled in order, so this prompt shows that the save before it is over. The kill then
  // leaves no chance for a write on the way out.
  window.Await("Return to Main Menu?");
  kill(window.Process.Id(), SIGKILL);

  EXPECT_EQ(ReadTimeFile(races.AsDisks(), "RACE", {}), typed);
  const EntryFile entries = ReadEntryFile(races.AsDisks(), "RACE", event.Layout.TotalWidth());
  std::map<int, Hundredths> saved;
  for (RecordNumber record = kFirstEntrant; record <= entries.EntryCount; ++record) {
    saved[StrToInt(entries.Record(record).substr(0, kBibWidth))] = FinalTime(entries.Record(record), event.Layout);
  }
  EXPECT_EQ(saved, timeOfBib);
}

}  // namespace
}  // namespace lapwell::grid
