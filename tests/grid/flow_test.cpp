// The ways into the grid and out of it.

#include "event/event_file.h"
#include "grid/grid_desk.h"

namespace lapwell::grid {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Drives the dialogs that lead into the grid and checks where the typist ends up: which question,
// message or program comes next, and what the files hold. Open starts the program and types the
// answers; leaving it is judged by StartedProgram and the codes in Shared. Several tests open the
// same desk twice, so the second start works from the files and shared settings that the first one
// left. Tests of refusals also check that the files keep their bytes or that rows already typed
// survive.
std::vector<std::string> RelayTeam() {
  return {MakeRecord(Relay().Layout, {"1", "A", "", "", "", "101", "B", "", "", "", "201"})};
}

TEST(GridFlow, AnUntouchedNewEventCanBeSavedAndLeft) {
  Desk desk;
  WriteEventFile(desk.Disks(), "NEW", RoadRace().Settings);
  // Both settings start at 3 so that the zeros at the end show that leaving cleared them.
  desk.Shared.SavedSetting1 = desk.Shared.SavedSetting2 = 3;
  desk.Start(RunTimeGrid, ProgramName::TimeGrid);
  // The name is typed with its extension, and the event must still be found as NEW.
  desk.Type("NEW.PRE<Enter><F7><Esc><Esc><Esc><Enter>");
  EXPECT_EQ(desk.StartedProgram, "Lapwell") << desk.Text();
  // The header counts itself, so an event without entrants has 1 there, and the file is that one
  // record of 72 bytes.
  EXPECT_EQ(desk.Files().Get("/races/NEW"), FitLeft(" 1", 72));
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromTimeGrid);
  EXPECT_EQ(desk.Shared.SavedSetting1 + desk.Shared.SavedSetting2, 0);
}

// On opening, and on File > Open with an event in the grid, which stays as it was.
TEST(GridFlow, AnEmptyNameIsAskedForAgain) {
  Desk desk;
  WriteEventFile(desk.Disks(), "NEW", RoadRace().Settings);
  desk.Start(RunTimeGrid, ProgramName::TimeGrid);
  // The second round closes the message, opens NEW and types a row. The blank then clears the name
  // in the File dialog, and a drive alone must not pass for a name.
  for (const char* keys : {"<Enter>", "<Enter>NEW<Enter>7<Alt+F>O <Tab>C:<Enter>"}) {
    desk.Type(keys);
    EXPECT_THAT(desk.Text(), HasSubstr("A file name is needed.")) << keys;
  }
  desk.Type("<Enter><F7>");
  EXPECT_THAT(desk.Files().Get("/races/NEW").value_or(""), testing::StartsWith(" 2")) << "the typed row is kept";
}

// A name must leave room for the work files and marks beside its files: 231 bytes do, and 232 do not. On opening, and
// on File > Open with an event in the grid, which stays as it was.
TEST(GridFlow, ANameTooLongForTheFilesBesideItIsRefused) {
  for (const bool fits : {true, false}) {
    const std::string name(fits ? 231 : 232, 'N');
    Desk desk;
    WriteEventFile(desk.Disks(), name, RoadRace().Settings);
    WriteEventFile(desk.Disks(), "NEW", RoadRace().Settings);
    desk.Start(RunTimeGrid, ProgramName::TimeGrid);
    desk.Type(name + "<Enter>");
    EXPECT_EQ(desk.Text().find("The file name is too long.") == std::string::npos, fits) << desk.Text();
    // Either way the dialog then waits for a name: the long event is saved and the File dialog
    // opened, or the refusal is closed.
    desk.Type(fits ? "<F7><Alt+F>O " : "<Enter>");
    desk.Type("NEW<Enter>7<Alt+F>O " + name + "<Enter>");
    EXPECT_EQ(desk.Text().find("The file name is too long.") == std::string::npos, fits) << desk.Text();
    if (fits) continue;
    desk.Type("<Enter><F7>");
    EXPECT_THAT(desk.Files().Get("/races/NEW").value_or(""), testing::StartsWith(" 2")) << "the typed row is kept";
  }
}

TEST(GridFlow, SetUpGoesBackOneQuestionAtATime) {
  GridDesk desk(RelayTeam(), Relay());
  desk.InstallHelp();
  desk.Open("<Down>");
  // Each help page stands for one question, so the numbers show where the set-up is. Three Enters
  // lead from 18 to 21, and each Esc goes back by one.
  const std::pair<const char*, int> steps[] = {{"<Enter>", 19}, {"<Enter>", 20}, {"<Enter>", 21},
                                               {"<Esc>", 20},   {"<Esc>", 19},   {"<Esc>", 18}};
  for (const auto& [keys, page] : steps) {
    desk.Type(std::string(keys) + "<F1>");
    EXPECT_TRUE(desk.Shows("HELP PAGE " + std::to_string(page))) << desk.Text();
    // The blank closes the help page, which would otherwise take the next Enter or Esc.
    desk.Type(" ");
  }
}

TEST(GridFlow, ComesBackFromTheChooserToTheSameLegAndBib) {
  GridDesk desk(RelayTeam(), Relay());
  desk.Open("<Down><Enter><Down><Enter><Up><Enter>101<Enter><Enter>2130");
  const std::string heading = "Your selected bib: 2   Enter times from: LEG 2";
  EXPECT_THAT(desk.Row(2), EndsWith(heading));
  // Leaving for the chooser ends this program, so the time has to be in the file before PathPick
  // starts.
  desk.Type("<Alt+F>O<Tab><Tab><Tab><Tab><Enter>");
  ASSERT_EQ(desk.StartedProgram, "PathPick");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickForGridTime);
  EXPECT_EQ(desk.File(".TM2"), " 2            101  2130   ");

  // No keys are typed: mode, bib and leg have to come back from what was left in Shared.
  desk.Open("");
  EXPECT_THAT(desk.Row(2), EndsWith(heading));
  EXPECT_EQ(desk.Status(), "1/1");

  // Another leg's index is made, and the look-ups stay with this one.
  desk.Type("<Alt+U>R<Down><Down><Enter><Tab><Tab>22<F7>");
  EXPECT_NE(desk.File(".dx3"), "(missing)");
  // The row holds 101, which is this entrant's second bib, while the third is 201. Had the
  // look-ups moved to the new index, 101 would not be found and the minutes would not reach leg 2.
  EXPECT_EQ(FieldOf(desk.Entrants()[0], desk.Event.Layout.Nth(ColumnKind::Minutes, 2)), "22");
}

TEST(GridFlow, TimesAreLookedUpOnlyUnderTheBibTheyWereTypedFor) {
  const ColumnLayout layout = Relay().Layout;
  // The number 1 is the first bib of one entrant and the second bib of the other, so a look-up in
  // the wrong column would find somebody and credit the wrong team.
  GridDesk desk({MakeRecord(layout, {"1", "A", "", "", "", "101"}), MakeRecord(layout, {"2", "B", "", "", "", "1"})},
                Relay());
  desk.Open("<Down><Enter><Down><Enter><Enter><Enter>1<Enter><Enter>2130<F7><Esc><Enter>");
  ASSERT_EQ(desk.FinalTimeOf(2), "21:30");

  // This time the first bib is chosen for a file whose header says 2, and the grid must refuse to
  // go on with it.
  desk.Open("<Down><Enter><Enter><Enter><Enter>");
  EXPECT_TRUE(desk.Shows("the Second bib")) << desk.Text();
  desk.Type("<Enter><Esc><Esc><Enter>");
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_EQ(desk.FinalTimeOf(1), "");
  EXPECT_THAT(desk.File(".TM3"), testing::StartsWith(" 2 "));

  // Closing the message leads back to the questions, and with the second bib chosen the file opens
  // with its one row.
  desk.Open("<Down><Enter><Enter><Enter><Enter><Enter><Down><Enter><Enter><Enter>");
  EXPECT_EQ(desk.Status(), "1/1");
}

TEST(GridFlow, OpeningAnotherModeSavesThisOneFirst) {
  GridDesk desk(0);
  desk.Open(kNames);
  // Esc in the dialog cancels the change of mode, so nothing may have been saved yet.
  desk.Type("7<Tab>KIM<Alt+F>O<Esc>");
  EXPECT_TRUE(desk.Entrants().empty());
  // Bib 7 exists only in the row just typed. The time can reach it only if the names were saved
  // before the times opened.
  desk.Type("<Alt+F>O<Tab><Tab><Down><Enter><Enter>7<Enter><Enter>2130<F7>");
  EXPECT_EQ(desk.FinalTimeOf(7), "21:30");
}

TEST(GridFlow, WarnsOfAutoPlacingWithAnIntervalStart) {
  GridDesk desk(3, MakeEvent({.IntervalStart = true}));
  desk.Open("<Down><Enter><Enter><Down><Enter>");
  EXPECT_TRUE(desk.Shows("Auto Placing is not recommended"));
  desk.Type("<Tab><Enter><Up><Enter>");  // Starts over, with the start times, which have no places.
  EXPECT_THAT(desk.Row(2), EndsWith("Enter times from: INTERVAL START"));
  EXPECT_FALSE(desk.Shows("PLACE"));
}

// An entry file whose header holds letters, a negative number or more records than there are is refused in every mode
// as it is opened, with one box for each fault: time entry reads it only at a save, which is too late for the times
// typed.
TEST(GridFlow, AnEntryFileWithADamagedHeaderIsRefusedInEveryModeAtOnce) {
  // The true header for 3 entrants is 4, as it counts itself. So 4x and -4 fail as numbers, and 9
  // asks for records that are not there.
  const struct {
    const char* Header;
    const char* Message;
  } cases[] = {
      {" 4x", "The Main Data File or the time file"},
      {" -4", "The Main Data File or the time file"},
      {" 9", "Unable to read all of file"},
  };
  for (const auto& [header, message] : cases) {
    for (const std::string_view mode : {kNames, kAll, kTimes, kAutoPlacing}) {
      GridDesk desk(3);
      const std::string damaged = FitLeft(header, 72) + desk.File("").substr(72);
      desk.Files().Put("/races/RACE", damaged);
      desk.Open(mode);
      EXPECT_TRUE(desk.Shows(message)) << header << mode << "\n" << desk.Text();
      desk.Type("<Enter>");
      // One Enter must be enough to get back to the name field; a second box for the same fault
      // would still hold the cursor.
      EXPECT_EQ(desk.Cursor().At.Row, 8) << header << mode << "in the name field";
      EXPECT_EQ(desk.File(""), damaged) << header << mode;
      EXPECT_EQ(desk.File(".TM1") + desk.File(".TP1"), "(missing)(missing)") << header << mode;
    }
  }
}

TEST(GridFlow, AFileThatCannotBeEditedIsNamedAndLeftAlone) {
  // The time file has room for a header and 1610 rows of 13 bytes, one row more than the 1609 that
  // the grid takes.
  const struct {
    const char* Extension;
    std::string Bytes;
    std::string_view Keys;
    const char* Message;
  } cases[] = {
      {".PRE", "0,\"5K\",\"\",1,0,0,0,0\r\n\"\"\r\n", kNames, "Preliminary Information file corrupted"},
      {"", std::string(200, 'x'), kNames, "The Main Data File or the time file"},
      {".TM1", std::string(13 * 1611, ' '), kTimes, "The Main Data File or the time file"},
  };
  for (const auto& one : cases) {
    GridDesk desk(3);
    desk.Files().Put(std::string("/races/RACE") + one.Extension, one.Bytes);
    desk.Open(one.Keys);
    EXPECT_TRUE(desk.Shows(one.Message)) << desk.Text();
    desk.Type("<Enter>");
    EXPECT_EQ(desk.Cursor().At.Row, 8) << "in the name field";
    EXPECT_EQ(desk.File(one.Extension), one.Bytes);
  }
}

// As card entry and time entry do, and the stale index is made anew.
TEST(GridFlow, AnEntryFileWithABlankHeaderOpensAsANewOne) {
  for (const std::string_view mode : {kNames, kAll}) {
    GridDesk desk(3);
    // The old records stay behind the blank header but no longer count, so the grid shows 0 rows
    // and the first save leaves one entrant.
    desk.Files().Put("/races/RACE", std::string(72, ' ') + desk.File("").substr(72));
    desk.Open(mode);
    EXPECT_FALSE(desk.Shows("No records")) << desk.Text();
    EXPECT_EQ(desk.Status(), "1/0") << mode;
    desk.Type("7<Tab>NEW ONE<F7><Esc><Enter>");
    ASSERT_EQ(desk.Entrants().size(), 1) << mode;
    EXPECT_THAT(desk.Entrants()[0], testing::StartsWith("   7NEW ONE")) << mode;

    // Times mode finds bib 7 through the index, so an index still made from the old records would
    // bring the warning.
    desk.Open(std::string(kTimes) + "7<Enter><Enter>2130<F7>");
    EXPECT_FALSE(desk.Shows("CAN NOT BE FOUND")) << mode;
    EXPECT_EQ(desk.FinalTimeOf(7), "21:30") << mode;
  }
}

TEST(GridFlow, TimesCanBeTypedAfterCardEntryStoppedBeforeItsFirstSave) {
  GridDesk desk(0);
  // The entry file is there but empty, without even a header, and that has to count as no
  // entrants.
  desk.Files().Put("/races/RACE", "");
  LeaveIndexUnfinished(desk.Disks(), "RACE");
  desk.Open(kTimes);
  EXPECT_EQ(desk.Status(), "1/0");
}

TEST(GridFlow, AWriteProtectedDiskIsCalledSoAndNothingElse) {
  for (const std::string_view keys : {kNames, kTimes}) {
    GridDesk desk(3);
    // The fault strikes the opening of the index and lasts, so trying again does not help either.
    desk.Files().Inject(
        {.Only = FileCall::Open, .PathEnd = "RACE.dx1", .Code = FileCode::WriteProtected, .Lasting = true});
    desk.Open(keys);
    EXPECT_TRUE(desk.Shows("Disk is write protected")) << desk.Text();
    // A disk that refuses to write says nothing about the index, so the typist must not be told
    // that it is damaged.
    EXPECT_FALSE(desk.Shows("index file") || desk.Shows("corrupted") || desk.Shows("Index File")) << desk.Text();
  }
}

TEST(GridFlow, ADamagedIndexIsMadeAnewOnlyWithConsent) {
  GridDesk desk(3);
  desk.Files().Put("/races/RACE.dx1", "damaged");
  desk.Open("<Enter>");
  EXPECT_TRUE(desk.Shows("Index file corrupted"));
  // Enter closes the message and Esc declines the offer to make the index anew, which leads back
  // to the opening dialog with the damaged file as it was.
  desk.Type("<Enter><Esc>");
  EXPECT_TRUE(desk.Shows("SPREADSHEET ENTRY"));
  EXPECT_EQ(desk.File(".dx1"), "damaged");
  // The same way again, but with the offer accepted: the 3 entrants open.
  desk.Type("<Enter><Enter><Enter>");
  EXPECT_EQ(desk.Status(), "1/3");
}

}  // namespace
}  // namespace lapwell::grid
