/*
 * Runs the file chooser on a simulated Desk and checks what it shows and what it hands back. A
 * test lays out files with SetUpRaces, adjusts desk.Shared, and then calls Open, which starts
 * RunPathPick and types the keys. That order matters, because the request code, the directory and
 * the current event must stand in Shared before the chooser starts. ProgCode carries the request
 * in and the reply out, so the tests tell a pick, a cancel and a start over apart by its value,
 * along with FileName and the program started next. The scrolling test needs no desk and calls
 * AfterFileKey directly.
 */
#include "shell/path_pick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event/bib_index.h"
#include "event/drafts.h"
#include "event/event_file.h"
#include "kit/desk.h"
#include "kit/screen_text.h"
#include "shell/chooser_lists.h"
#include "toolkit/text.h"

namespace lapwell::shell {
namespace {

using testing::HasSubstr;
using testing::Not;

// C: is /races, D: the host's root, and A: and B: are not ready. The current event is C:\OLD.
void SetUpRaces(Desk& desk) {
  // The tests rely on this mix: ev2.pre shows whether a picked name keeps its case, EV1.TM1 is a
  // file of another kind beside EV1.PRE, and RELAY.PRE lies two folders down.
  for (const char* file : {"EV1.PRE", "ev2.pre", "EV3.PRE", "EV1.TM1", "2026/May/RELAY.PRE"}) {
    desk.Files().Put(std::string("/races/") + file, "");
  }
  desk.Files().Put("/srv/XC.PRE", "");
  // No file is made for OLD. It serves as a marker: if it is still in FileName at the end, the
  // chooser has left the caller's event alone.
  desk.Shared.FileName = "C:\\OLD";
  desk.Shared.DirName = "C:\\";
  desk.Shared.ProgCode = ProgCode::PickForPlacer;
}

// Without keys the chooser is left open on its first screen, so that a test can read it or go on
// typing.
void Open(Desk& desk, std::string_view keys = "") {
  desk.Start(RunPathPick, ProgramName::PathPick);
  desk.Type(keys);
}

// Positions are row first, then column.
void Click(Desk& desk, Position at) { desk.Send({MouseEvent{MouseEvent::Action::LeftDown, at}}); }
// The directory shown stands in row 7 from column 9, in 65 cells; the padding is stripped so that
// short paths compare exactly.
std::string PathLine(const Desk& desk) { return STRIP(TextAt(desk.Cells(), {7, 9}, 65)); }
int Reply(const Desk& desk) { return static_cast<int>(desk.Shared.ProgCode); }

// The request code settles both who is started afterwards and which pair of replies is used. Code
// 6, for example, goes back to EvSetup with 3 for a pick and 4 for a cancel, while code 5 goes to
// the same program with 1 and 2. Codes 20 and 23 get their own number back on a cancel.
TEST(PathPick, RepliesToEachCaller) {
  const struct {
    int Code;
    const char* Caller;
    int Chosen;
    int Cancelled;
  } cases[] = {{1, "TimeGrid", 1, 2},    {2, "Placer", 1, 2},   {3, "CrewRank", 1, 2}, {4, "EntryForm", 1, 2},
               {5, "EvSetup", 1, 2},     {6, "EvSetup", 3, 4},  {7, "Roster", 1, 2},   {8, "Lapwell", 1, 2},
               {9, "Lapwell", 3, 4},     {10, "EvMerge", 1, 2}, {11, "EvMerge", 3, 4}, {20, "TimeGrid", 25, 20},
               {23, "TimeGrid", 25, 23}, {13, "Lapwell", 1, 2}};
  for (const auto& [code, caller, chosen, cancelled] : cases) {
    for (const bool choose : {true, false}) {
      Desk desk;
      SetUpRaces(desk);
      desk.Shared.ProgCode = static_cast<ProgCode>(code);
      // Tab goes from the name field to the files list, where nothing is picked yet; the first
      // Down picks the first name, EV1.
      Open(desk, choose ? "<Tab><Down><Enter>" : "<Esc>");
      EXPECT_EQ(desk.StartedProgram, caller) << code;
      EXPECT_EQ(Reply(desk), choose ? chosen : cancelled) << code;
      EXPECT_EQ(desk.Shared.FileName, choose ? "C:\\EV1" : "C:\\OLD") << code;
    }
  }
}

TEST(PathPick, WhatIsTypedOrPickedNamesTheEvent) {
  const struct {
    const char* Keys;
    const char* DirName;
    const char* Name;
  } cases[] = {
      {"ev9.pre<Enter>", "C:\\", "EV9"},
      {"marathon26<Tab><Enter>", "C:\\", "MARATHON26"},
      {"springrace.pre<Enter>", "C:\\", "SPRINGRACE"},
      {"e:\\races\\autumn-cross-country<Enter>", "E:\\RACES\\", "AUTUMN-CROSS-COUNTRY"},
      {"e:\\races\\ev1<Enter>", "E:\\RACES\\", "EV1"},
      {"2026\\<Enter>c:ev1<Enter>", "C:\\", "EV1"},
      {"2026\\<Enter>may/relay<Enter>", "C:\\2026\\MAY\\", "RELAY"},
      {"2026\\<Enter>\\ev1<Enter>", "C:\\", "EV1"},
      {"/srv/xc<Enter>", "D:\\srv\\", "XC"},
      {"/races/2026/may/<Enter><Tab> <Enter>", "C:\\2026\\May\\", "RELAY"},
      {"2026\\may\\<Enter>\\<Enter><Tab> <Enter>", "C:\\", "EV1"},
      {"d:\\nowhere\\*3.*<Enter><Tab> <Enter>", "C:\\", "EV3"},
      {"<Alt+F><Down><Down><Tab><Tab><Enter>", "C:\\", "ev2"},
      {"<Alt+D> <Enter><Alt+D> <Down><Enter><Tab> <Enter>", "C:\\2026\\May\\", "RELAY"},
      {"2026\\<Enter><Alt+D> <Enter><Tab> <Enter>", "C:\\", "EV1"},
      {"<Alt+D> <End><Enter><Alt+D> <Down><Down><Enter><Tab> <Enter>", "D:\\srv\\", "XC"},
  };
  for (const auto& [keys, dirName, name] : cases) {
    Desk desk;
    SetUpRaces(desk);
    desk.Files().MakeFolder("/programs");
    Open(desk, keys);
    EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickedFile) << keys;
    EXPECT_EQ(desk.Shared.DirName, dirName) << keys;
    EXPECT_EQ(desk.Shared.FileName, std::string(dirName) + name) << keys;
    // The directory goes back through Shared alone: wherever the chooser went, the current drive
    // is still C and no drive has a current directory set.
    EXPECT_EQ(desk.Disks().Drive, 'C');
    EXPECT_THAT(desk.Disks().Directories, testing::Each(""));
    EXPECT_THAT(desk.Text(), Not(HasSubstr("Dirs/Drives")));
  }
}

// With this request, 4 is the reply to a cancel, and 6 is the request itself, unchanged, as after
// a start over. A pattern such as ev?.pre filters the list at the first Enter and picks nothing,
// so the second Enter cancels. With *.xyz the list is empty and the space has nothing to pick.
TEST(PathPick, WaysToChooseNothing) {
  const std::pair<const char*, int> cases[] = {
      {"<Tab><Enter>", 4},
      {"ev?.pre<Enter><Enter>", 4},
      {"foo<Esc>", 4},
      {"c:\\races\\ev1<Esc>", 4},
      {"<Tab> <Esc><Enter>", 4},
      {"<Tab> <Tab><Tab><Tab><Enter>", 4},
      {"*.xyz<Enter><Tab> <Enter>", 4},
      {"[-c-]<Enter>", 6},
      {"a:\\<Enter><Tab><Enter>", 6},
  };
  for (const auto& [keys, reply] : cases) {
    Desk desk;
    SetUpRaces(desk);
    desk.Shared.ProgCode = ProgCode::PickForEvSetupOpen;
    Open(desk, keys);
    EXPECT_EQ(desk.StartedProgram, "EvSetup") << keys;
    EXPECT_EQ(Reply(desk), reply) << keys;
    EXPECT_EQ(desk.Shared.FileName, "C:\\OLD") << keys;
  }
}

// Shift+Tab goes to the HELP button, F1 shows the help at once and Alt+D goes to the Dirs/Drives box. The name waits
// in its field.
TEST(PathPick, KeysThatLeaveTheNameFieldKeepTheTypedName) {
  const std::pair<const char*, bool> cases[] = {{"<Shift+Tab><Enter>", true}, {"<F1>", true}, {"<Alt+D>", false}};
  for (const auto& [keys, showsHelp] : cases) {
    Desk desk;
    SetUpRaces(desk);
    Open(desk, std::string("ev9") + keys);
    ASSERT_FALSE(desk.Ended()) << keys;
    EXPECT_EQ(desk.Text().find("Since every event has a preliminary file,") != std::string::npos, showsHelp) << keys;
    // Any key closes the help, and x must not end up in the name field behind it.
    if (showsHelp) desk.Type("x");
    // The fourth cell is read too, to show that nothing follows the name.
    EXPECT_EQ(TextAt(desk.Cells(), {4, 22}, 4), "EV9 ") << keys;
    desk.Type("<Alt+N><Enter>");
    EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickedFile) << keys;
    EXPECT_EQ(desk.Shared.FileName, "C:\\EV9") << keys;
  }
}

// The name stays in its field, to be put right.
TEST(PathPick, RefusesATypedNameThatNoFileCanHave) {
  // The first has nothing before its point, the second has a second colon, and the third is a
  // drive without a name.
  const std::pair<const char*, const char*> cases[] = {
      {".hidden<Enter>", ".HIDDEN"}, {"c:x:y<Enter>", "C:X:Y"}, {"c:<Enter>", "C:"}};
  for (const auto& [keys, shown] : cases) {
    Desk desk;
    SetUpRaces(desk);
    Open(desk, keys);
    EXPECT_THAT(desk.Text(), HasSubstr("Bad File Name")) << keys;
    desk.Type("<Enter>");
    EXPECT_FALSE(desk.Ended()) << keys;
    EXPECT_EQ(STRIP(TextAt(desk.Cells(), {4, 22}, 47)), shown) << keys;
    // The first key typed replaces the whole refused name, so that the result is EV1 and not
    // .HIDDENEV1.
    desk.Type("ev1<Enter>");
    EXPECT_EQ(desk.Shared.FileName, "C:\\EV1") << keys;
  }
}

TEST(PathPick, OpensInTheDirectoryOfTheCurrentEvent) {
  const std::pair<const char*, const char*> cases[] = {{"", "C:\\"},
                                                       {"2026\\", "C:\\2026"},
                                                       {"/races/2026/", "C:\\2026"},
                                                       {"d:\\SRV\\", "D:\\srv"},
                                                       {"D:\\gone\\", "C:\\"}};
  for (const auto& [dirName, path] : cases) {
    Desk desk;
    SetUpRaces(desk);
    desk.Shared.DirName = dirName;
    Open(desk);
    EXPECT_EQ(PathLine(desk), path) << dirName;
  }
}

TEST(PathPick, TryAgainGivesUpADriveThatIsNotReady) {
  Desk desk;
  SetUpRaces(desk);
  Open(desk, "a:\\2026\\<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Device I/O Error"));
  desk.Type("<Enter>");
  // The drive is given up but the directory typed with it is kept, now on C:.
  EXPECT_EQ(PathLine(desk), "C:\\2026");
  // In C:\2026 the box lists the parent and May before the drives, so two Downs from the first
  // entry reach A:.
  desk.Type("<Alt+D> <Down><Down><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Device I/O Error"));
  desk.Type("<Enter>");
  EXPECT_EQ(PathLine(desk), "C:\\2026");
  // b: comes without a directory, so giving up the drive leads to the root of C: and not back to
  // C:\2026.
  desk.Type("<Alt+N>b:*.pre<Enter><Enter>");
  EXPECT_EQ(PathLine(desk), "C:\\");
}

// Opened straight onto a drive whose folder is missing, as it is when the event was last chosen there.
TEST(PathPick, OpenedOntoADriveThatIsNotReadySaysSoAsWhenItIsChosen) {
  Desk desk;
  SetUpRaces(desk);
  desk.Shared.DirName = "A:\\";
  Open(desk);
  EXPECT_THAT(desk.Text(), HasSubstr("Device I/O Error"));
  desk.Type("<Enter>");
  EXPECT_EQ(PathLine(desk), "C:\\");
  EXPECT_THAT(desk.Text(), HasSubstr("EV1.PRE"));

  Desk startOver;
  SetUpRaces(startOver);
  startOver.Shared.DirName = "A:\\";
  // The error box is already up when the keys arrive, so Tab goes to its second button, which
  // starts over: the caller runs again with its request unchanged.
  Open(startOver, "<Tab><Enter>");
  EXPECT_EQ(startOver.StartedProgram, "Placer");
  EXPECT_EQ(startOver.Shared.ProgCode, ProgCode::PickForPlacer);
}

TEST(PathPick, ALetterThatNamesNoDriveIsAPathNotFound) {
  Desk desk;
  SetUpRaces(desk);
  Open(desk, "q:*.pre<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Path not found"));
  EXPECT_THAT(desk.Text(), Not(HasSubstr("Too many files")));
  // Unlike a drive that is not ready, this error goes back to the caller at the first button.
  desk.Type("<Enter>");
  EXPECT_EQ(desk.StartedProgram, "Placer");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickForPlacer);
  EXPECT_EQ(desk.Shared.FileName, "C:\\OLD");
}

TEST(PathPick, StartOverKeepsTheCallerAndItsEvent) {
  Desk desk;
  SetUpRaces(desk);
  desk.Shared.ProgCode = ProgCode::PickForEvSetupOpen;
  // Makes the start of EvSetup fail after RELAY has been chosen, when the reply and the new name
  // could already have replaced the request and OLD.
  desk.MissingPrograms = {"EvSetup"};
  Open(desk, "2026\\may\\relay<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Can't find a LAPWELL program file."));
  desk.MissingPrograms.clear();
  // Start over opens the chooser again, and Esc cancels it. The reply for code 6 and the name OLD
  // show that both were put back.
  desk.Type("<Tab><Enter><Esc>");
  EXPECT_EQ(desk.StartedProgram, "EvSetup");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickCancelledAlt);
  EXPECT_EQ(desk.Shared.FileName, "C:\\OLD");
}

TEST(PathPick, ANamePickedEarlierDoesNotHideTheNextDirectorysFiles) {
  Desk desk;
  SetUpRaces(desk);
  desk.Files().Put("/races/2026/LOCKED.PRE", "", 0444);
  // The first space picks EV1.PRE, the second picks the folder 2026, and Enter opens it.
  Open(desk, "<Tab> <Tab> <Enter>");
  EXPECT_THAT(desk.Row(10), HasSubstr("LOCKED.PRE"));
  desk.Type("<Tab> <Enter>");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickCancelled) << "a read-only file is shown, but not offered";
}

// What a stop leaves of an event that was being made is no event, in any listing.
TEST(PathPick, ListsNoDraft) {
  for (const char* keys : {"", "*.*<Enter>", "<Tab> "}) {
    Desk desk;
    SetUpRaces(desk);
    const std::string draft = DraftName("/races/C2");
    // A draft can leave three kinds of file behind: the entry file, its bib index and its event
    // file.
    for (const std::string& file : {draft, BibIndexName(draft, 1), EventFileName(draft)}) desk.Files().Put(file, "");
    Open(desk, keys);
    EXPECT_THAT(desk.Text(), Not(HasSubstr("C2.$"))) << keys;
    EXPECT_THAT(desk.Text(), HasSubstr("EV1.")) << keys;
  }
  Desk desk;
  SetUpRaces(desk);
  // C2 sorts before EV1, so if the draft were listed, the space would pick it.
  desk.Files().Put(EventFileName(DraftName("/races/C2")), "");
  Open(desk, "<Tab> <Enter>");
  EXPECT_EQ(desk.Shared.FileName, "C:\\EV1");
}

TEST(PathPick, LongNamesAreShownCutAndUsedWhole) {
  const std::string folder = "[a] folder.with " + std::string(70, 'x');
  const std::string event = "Spring race " + std::string(60, 'y');
  Desk desk;
  SetUpRaces(desk);
  desk.Files().Put("/races/2026/May/" + folder + "/" + event + ".PRE", "");
  desk.Shared.DirName = "C:\\2026\\May\\";
  Open(desk);
  // Kept from before the long names are drawn, to compare the frames with afterwards.
  const CellBuffer before = desk.Cells();
  // The list shows 12 characters of the folder's name.
  EXPECT_THAT(desk.Row(11), HasSubstr("║ [a] folder.w  "));

  desk.Type("<Alt+D> <Down><Enter><Tab> ");
  EXPECT_THAT(PathLine(desk), testing::StartsWith("C:\\...xx"));
  for (const Position frame : {Position{4, 71}, {4, 74}, {7, 74}, {8, 6}, {10, 53}, {10, 56}}) {
    EXPECT_EQ(desk.Cells()[frame], before[frame]) << desk.Text();
  }
  desk.Type("<Enter>");
  EXPECT_EQ(desk.Shared.FileName, "C:\\2026\\May\\" + folder + "\\" + event);
}

// The name box never shows another name than the one that is taken: one that is longer than the box shows its end,
// after a mark, in the list's name and while it is edited.
TEST(PathPick, ANameLongerThanTheNameBoxShowsItsEnd) {
  const std::string event = "SPRINGRACE" + std::string(40, 'Y') + "END";
  const std::string file = event + ".PRE";
  Desk desk;
  SetUpRaces(desk);
  desk.Files().Put("/races/" + file, "");
  Open(desk, "<Tab> <End>");
  // The file name has 57 characters. The mark takes one cell and the last 48 characters follow it,
  // so the first nine are hidden.
  EXPECT_THAT(desk.Row(4), HasSubstr("║◄" + file.substr(file.size() - 48) + " ║"));

  desk.Type("<Shift+Tab><Backspace>");
  const std::string edited = file.substr(0, file.size() - 1);
  // While the name is edited one more cell stays free at the end, so 47 characters follow the
  // mark.
  EXPECT_THAT(desk.Row(4), HasSubstr("║◄" + edited.substr(edited.size() - 47) + "  ║"));
  desk.Type("<Enter>");
  EXPECT_EQ(desk.Shared.FileName, "C:\\" + event);
}

TEST(PathPick, TheFilesListTakesAnyNumberOfNames) {
  Desk desk;
  SetUpRaces(desk);
  for (int number = 1000; number < 2100; ++number) desk.Files().Put("/races/R" + std::to_string(number) + ".PRE", "");
  Open(desk, "<Tab> <End><F1>");
  EXPECT_THAT(desk.Text(), HasSubstr("Since every event has a preliminary file,"));
  desk.Type("x");
  // The list holds 1103 names in columns of ten, three columns at a time. The last view starts at
  // 1080, so name 1102, counted from 0, is in the third column and the third row, which is row 12
  // of the screen.
  EXPECT_EQ(TextAt(desk.Cells(), {12, 40}, 9), "R2099.PRE");
  desk.Type("<Enter>");
  EXPECT_EQ(desk.Shared.FileName, "C:\\R2099");
}

// Thirty names are visible, in columns of ten, and First moves by whole columns. Down from 29 goes
// to 30, just out of view, so First becomes 10. Right from 57 would be 67; it stops at the last
// name, 64, and First becomes 40.
TEST(PathPick, TheFilesListScrollsByColumns) {
  using enum KeyName;
  const struct {
    int Count, Current, First;
    KeyName Key;
    int NewCurrent, NewFirst;
  } cases[] = {{65, 29, 0, Down, 30, 10},   {65, 10, 10, Up, 9, 0},    {65, 7, 0, Left, 0, 0},
               {65, 57, 30, Right, 64, 40}, {65, 15, 0, PgDn, 45, 20}, {65, 45, 20, PgDn, 64, 40},
               {65, 55, 40, PgUp, 25, 20},  {60, 0, 0, End, 59, 30},   {25, 3, 0, PgDn, 24, 0},
               {65, 55, 40, Home, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(AfterFileKey({c.Count, 30, c.Current, c.First}, c.Key), (ListView{c.Count, 30, c.NewCurrent, c.NewFirst}))
        << c.Current;
  }
}

TEST(PathPick, WorksWithTheMouse) {
  Desk desk;
  SetUpRaces(desk);
  desk.Shared.Screen.MouseOn = true;
  Open(desk);
  // The first click on a field just moves to it, and the next one acts there: here it opens 2026,
  // the first entry.
  Click(desk, {15, 60});
  Click(desk, {10, 60});
  EXPECT_EQ(PathLine(desk), "C:\\2026");
  Click(desk, {15, 60});
  // The right button changes nothing: Down still picks the first entry, the parent directory.
  desk.Send({MouseEvent{MouseEvent::Action::RightDown, {15, 60}}});
  desk.Type("<Down><Enter>");
  EXPECT_EQ(PathLine(desk), "C:\\");

  Click(desk, {15, 30});
  Click(desk, {12, 12});
  // The button too takes one click to reach and a second to press.
  Click(desk, {22, 21});
  EXPECT_FALSE(desk.Ended());
  Click(desk, {22, 21});
  EXPECT_EQ(desk.Shared.FileName, "C:\\EV3");
}

}  // namespace
}  // namespace lapwell::shell
