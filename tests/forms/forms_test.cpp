/*
 * Drives the filing, jump, printing and paging forms with scripted input and checks what comes
 * out. Tests that need a screen set up a Desk, which holds the disks and the shared block, runs a
 * program or a lambda, feeds it keys and gives the screen back as text. Keys may be typed before
 * the start, to wait for the program, or after it, when the screen has to be looked at in between.
 * The other tests call the functions directly and compare values.
 */
#include <gmock/gmock.h>

#include "entry/entry_form.h"
#include "forms/filing.h"
#include "forms/jump.h"
#include "forms/printout.h"
#include "forms/screen_pager.h"
#include "kit/desk.h"
#include "kit/raised.h"
#include "kit/sample_events.h"
#include "listing/roster.h"
#include "placing/crew_rank.h"
#include "placing/placer.h"
#include "setup/ev_setup.h"
#include "shell/lapwell.h"

namespace lapwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Filing, JoinsTheTwoFieldsAndTakesThemApartAgain) {
  const std::tuple<FilingNames, Extension, std::string, std::string> cases[] = {
      {{"EV1.PRE", "C:\\RACES  "}, Extension::Cut, "C:\\RACES\\EV1", "EV1"},
      {{"EV1.PRE", "A:\\"}, Extension::Keep, "A:\\EV1.PRE", "EV1.PRE"},
      {{"EV1", "/home/k.lee"}, Extension::Cut, "/home/k.lee/EV1", "EV1"},
      {{".X", ""}, Extension::Cut, ".X", ".X"},
  };
  for (const auto& [names, extension, fileName, shownAgain] : cases) {
    SharedBlock shared;
    TakeFiling(shared, names, extension);
    EXPECT_EQ(shared.FileName, fileName);
    EXPECT_EQ(CurrentFiling(shared).Name, shownAgain);
  }
}

// With its name box left empty, each program's opening filing dialog asks for a name and comes back as it was left:
// with the other answers in it, and in card entry with the open event behind it.
TEST(Filing, AnEmptyNameIsAskedForAgainInEveryProgram) {
  struct Case {
    void (*Run)(Program&);
    ProgramName Name;
    std::string_view Current;  // The event that the program is given.
    std::string_view Keys;     // To OK with an empty name.
    std::string_view Kept;     // In the dialog, once it is back.
    std::string_view Then = "";
    std::string_view Shown = "";  // On the screen then, or the program started.
  };
  const Case cases[] = {
      {shell::RunLapwell, ProgramName::Lapwell, "", "f<Enter>", "Enter file name:", "EV1<Enter>", "Placer"},
      {entry::RunEntryForm, ProgramName::EntryForm, "", "<Enter>", "CARD ENTRY", "EV1<Enter>", "EVENT: Spring 5K"},
      {entry::RunEntryForm, ProgramName::EntryForm, "EV1", "<Enter><Alt+F>o <Enter>", "CARD ENTRY", "<Esc>",
       "EVENT: Spring 5K"},
      {setup::RunEvSetup, ProgramName::EvSetup, "", "<Enter><Enter>", "to be used to store data", "EV2<Enter>",
       "Number of timed legs"},
      {setup::RunEvSetup, ProgramName::EvSetup, "", "<Down><Enter><Enter>", "name of the existing file", "EV1<Enter>",
       "SUMMARY PAGE"},
      {placing::RunPlacer, ProgramName::Placer, "", "<Tab><Tab><Down><Enter>", "(•) Printer"},
      {placing::RunCrewRank, ProgramName::CrewRank, "", "<Tab><Tab><Down><Enter>", "(•) Printer"},
      {listing::RunRoster, ProgramName::Roster, "", "<Tab><Tab><Tab><Down><Enter>", "(•) YES", "EV1<Enter>",
       "SORT ENTRIES"},
  };
  for (const Case& test : cases) {
    Desk desk;
    // EV1 has to exist for the retyped name to open an event. EV2, typed in one setup row, is not
    // on the disk, so that row goes on to describe a new event.
    PutEvent(desk.Disks(), "EV1", RoadRace(), {MakeRecord(RoadRace().Layout, {"1", "KIM"})});
    desk.Shared.FileName = test.Current;
    desk.Start(test.Run, test.Name);
    desk.Type(test.Keys);
    EXPECT_THAT(desk.Text(), HasSubstr("A file name is needed.")) << ExecutableName(test.Name) << test.Keys;
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr(test.Kept)) << ExecutableName(test.Name) << test.Keys;
    desk.Type(test.Then);
    // The Lapwell row ends by starting another program, so the started name is searched along with
    // the screen text.
    EXPECT_THAT(desk.Text() + desk.StartedProgram.value_or(""), HasSubstr(test.Shown))
        << ExecutableName(test.Name) << test.Keys;
  }
}

TEST(Jump, EnterStopsInTheMarkedFieldsOnly) {
  // Fields count from 0, so the stops are 1, 4 and 5. An unmarked field leads just to the next
  // one, as 2 to 3, and the last stop leads to 7, past all six fields.
  const std::vector<bool> stops{false, true, false, false, true, true};
  const JumpSettings jump = JumpThrough(stops);
  EXPECT_EQ((std::array{jump.StartField, jump.After(1), jump.After(2), jump.After(4), jump.After(5)}),
            (std::array{1, 4, 3, 5, 6 + 1}));
  EXPECT_EQ(JumpStops(jump, 6), stops);
  EXPECT_EQ(JumpThrough({false, false}), JumpSettings{});
}

TEST(Jump, TheDialogHoldsTheWidestEvent) {
  Desk desk;
  JumpSettings jump;
  desk.Start([&](Program& program) { JumpDialog(program.Console, std::vector<std::string>(66, "CATEGORY #"), jump); });
  EXPECT_THAT(desk.Row(21), HasSubstr("[X] CATEGO║"));
  // The two blanks clear the marks of fields 0 and 2, so entry starts at field 1 and goes from
  // there to 3.
  desk.Type(" <Down><Down> <Enter>");
  EXPECT_EQ(std::pair(jump.StartField, jump.After(1)), std::pair(1, 3));
}

TEST(Printout, FillsSheetsAndSendsThemOnce) {
  FakePrinter printer;
  Printout paper(printer, 3);
  // The text abc fills columns 3 to 5. Column 4 is then already passed, so d follows in column 6
  // instead of overprinting.
  paper.PrintAt(3, "abc");
  paper.PrintAt(4, "d");
  paper.FillPage();
  // The first call pads the sheet to its three lines. The second finds a fresh sheet and must not
  // add an empty one.
  paper.FillPage();
  paper.Line("second");
  paper.Send();
  paper.Send();
  ASSERT_EQ(printer.Jobs.size(), 1U);
  EXPECT_THAT(printer.Jobs[0].Pages, ElementsAre(ElementsAre("  abcd", "", ""), ElementsAre("second")));

  // A length of 0 means a sheet without end: FillPage then only closes the line, so both letters
  // land on one page.
  Printout endless(printer, 0);
  for (const char* line : {"a", "b"}) {
    endless.Print(line);
    endless.FillPage();
  }
  endless.Send();
  EXPECT_THAT(printer.Jobs.back().Pages, ElementsAre(ElementsAre("a", "b")));

  printer.Fails = true;
  // The printout was emptied by the last Send, and an empty one makes no job, so it needs a line
  // before the printer's fault can show.
  paper.Line();
  EXPECT_EQ(Raised([&] { paper.Send(); }), kErrPrinterFault);
}

TEST(ScreenPager, TurnsWithinTheReportAndGoesOnWhereItStopped) {
  Desk desk;
  ScreenPager pager{.TopRow = 3, .MakePage = [](int first) {
                      return ScreenPage{.Lines = {{{"from " + std::to_string(first)}, {"cut off", 78}}},
                                        .Next = first < 20 ? std::optional(first + 10) : std::nullopt};
                    }};
  // The pager outlives the steps, so each goes on from the page where the last one stopped. A
  // blank or PgDn turns forward, and Enter counts only on the last page. Step one goes from 0 to
  // 10; step two goes to 20 and stays there; step three goes back to 0, forward twice to 20, and
  // leaves by Enter.
  const std::tuple<std::string, std::string, PagerExit> steps[] = {
      {"<PgUp><Enter> <Esc>", "from 10", PagerExit::Esc},
      {"<PgDn><PgDn><Esc>", "from 20", PagerExit::EscAtEnd},
      {"<PgUp><Enter><PgUp>  <Enter>", "from 20", PagerExit::EnterAtEnd},
  };
  for (const auto& [keys, shown, expected] : steps) {
    std::optional<PagerExit> exit;
    desk.Type(keys);
    desk.Start([&](Program& program) { exit = RunPager(program.Console, pager); });
    EXPECT_EQ(exit, expected);
    // Seven characters and 70 blanks fill columns 1 to 77, so only three letters of the text at
    // column 78 fit. Row 4 adds nothing, which shows that the rest does not wrap.
    EXPECT_EQ(desk.Row(3) + desk.Row(4), shown + std::string(70, ' ') + "cut");
  }
}

}  // namespace
}  // namespace lapwell
