/*
 * Runs the main menu with its dialogs, the default values and the colour editor, and checks which
 * program is started and what is handed to it. Keys may be typed before the start; they wait until
 * the program reads them. What passes between programs lies in the desk's shared state, and the
 * defaults file stays on its disk from one start to the next. The save tests therefore often start
 * twice, so that the second run has to read what the first one wrote. File faults are injected to
 * see that a failed save is reported and loses nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/desk.h"
#include "kit/sample_events.h"
#include "kit/screen_text.h"
#include "shell/built_in_colours.h"
#include "shell/lapwell.h"
#include "shell/menu_screen.h"

namespace lapwell::shell {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

const std::string kDefaults = "/races/Lapwell.def";
// The file as the program writes it, one value to a line: 18 colours, a value that is 1 on a
// monochrome display and 2 here, the lines per page, and the snow setting.
const std::string kFirstDefaults =
    "30\r\n112\r\n27\r\n127\r\n7\r\n113\r\n126\r\n31\r\n116\r\n79\r\n126\r\n121\r\n79\r\n48\r\n62\r\n31\r\n48\r\n23\r\n"
    "2\r\n66\r\n-1\r\n";
// The same 21 values on one line with commas, which must be read as well. The eighteenth, 255, is
// the largest that a colour can have.
const std::string kOwnDefaults = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,255,1,40,0";

void ColdStart(Desk& desk) {
  // Clears what programs hand on but leaves the files alone, so a start after a save shows what
  // was really stored.
  desk.Shared = {};
  desk.Start(RunLapwell);
}

// Comes back to the menu from another program.
void Return(Desk& desk, ProgCode code) {
  // Sets only the code and the colours, so a file name that a test put in the shared state
  // beforehand is still there.
  desk.Shared.ProgCode = code;
  desk.Shared.ColourSet = ColourSet::Colour;
  desk.Shared.Screen.ColourTable = ColourDefaults();
  desk.Start(RunLapwell);
}

std::string Highlighted(const Desk& desk) {
  // The nine items stand on rows 7 to 15. The bar is found by its colour one column before the
  // text, and four letters are enough to tell the items apart.
  for (int row = 7; row <= 15; ++row) {
    if (desk.Cells()[{row, 44}].Attribute == ColourDefaults()[Colour::Bold2]) return TextAt(desk.Cells(), {row, 45}, 4);
  }
  return "";
}

TEST(MainMenu, ReplacesADefaultsFileThatCannotBeRead) {
  // In order: no file, an empty one, one value too few, a first colour above 255, below 0 or not a
  // number, and a 0 as the nineteenth value. A single bad value is enough for the whole file to be
  // replaced, without a bell.
  const std::optional<std::string> files[] = {
      std::nullopt,
      "",
      kOwnDefaults.substr(0, kOwnDefaults.size() - 2),
      "256" + kOwnDefaults.substr(1),
      "-1" + kOwnDefaults.substr(1),
      "blue" + kOwnDefaults.substr(1),
      "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,0,66,-1",
  };
  for (const std::optional<std::string>& file : files) {
    Desk desk;
    if (file) desk.Files().Put(kDefaults, *file);
    ColdStart(desk);
    EXPECT_EQ(desk.Files().Get(kDefaults), kFirstDefaults) << file.value_or("none");
    EXPECT_EQ(Highlighted(desk), "Prel");
    EXPECT_EQ(desk.Bells, 0);
  }
}

TEST(MainMenu, HandsOnTheSavedDefaultsOrThoseOfAMonochromeDisplay) {
  Desk saved;
  saved.Files().Put(kDefaults, kOwnDefaults);
  saved.Type("c");
  ColdStart(saved);
  EXPECT_EQ(saved.Shared.Screen.ColourTable[Colour::Spreadsheet], Attr{255});
  EXPECT_EQ(saved.Shared.LinesPerPage, 40);
  EXPECT_EQ(saved.Shared.Screen.SnowCheck, Snow::Suppress);
  // A file that can be read is left exactly as it was, commas included, and not written again in
  // the program's own form.
  EXPECT_EQ(saved.Files().Get(kDefaults), kOwnDefaults);

  Desk mono;
  mono.Monochrome = true;
  mono.Type("c");
  ColdStart(mono);
  EXPECT_EQ(mono.Shared.Screen.ColourTable, MonoDefaults());
  EXPECT_THAT(*mono.Files().Get(kDefaults), EndsWith("\r\n1\r\n66\r\n-1\r\n"));
}

TEST(MainMenu, StartsTheProgramOfEachItem) {
  // The bar wraps, so Up and Ctrl+E from the first item reach the last but one. A z belongs to no
  // item and is passed over. Ending the menu starts no program, which the table calls the end.
  const std::pair<const char*, const char*> cases[] = {
      {"<Enter>", "EvSetup"},
      {"<Ctrl+X><Enter>", "EntryForm"},
      {"zs", "TimeGrid"},
      {"L", "Roster"},
      {"<Up><Ctrl+E><Enter>", "EvMerge"},
      {"<End><Down><Enter>", "EvSetup"},
      {"<End><Home><Enter>", "EvSetup"},
      {"e", "the end"},
      {"<Esc><Tab><Enter><Esc><Enter>", "the end"},
  };
  for (const auto& [keys, program] : cases) {
    Desk desk;
    desk.Type(keys);
    ColdStart(desk);
    ASSERT_TRUE(desk.Ended()) << keys;
    EXPECT_EQ(desk.StartedProgram.value_or("the end"), program) << keys;
    EXPECT_EQ(desk.Shared.ProgCode, ProgCode::FromMenu);
  }
}

TEST(MainMenu, HighlightsTheItemJustUsed) {
  // Several codes can lead to one item: 15 and 16 both to Fina, 9 and 10 both to Prel.
  const std::pair<int, const char*> cases[] = {{10, "Prel"}, {11, "Card"}, {14, "Spre"}, {12, "List"}, {15, "Fina"},
                                               {16, "Fina"}, {1, "New "},  {17, "Mult"}, {9, "Prel"}};
  for (const auto& [code, item] : cases) {
    Desk desk;
    Return(desk, static_cast<ProgCode>(code));
    EXPECT_EQ(Highlighted(desk), item) << code;
  }
}

TEST(MainMenu, AClickPicksTheItemOnItsRow) {
  Desk desk;
  desk.Shared.Screen.MouseOn = true;
  MenuState menu;
  std::optional<MenuItem> item;
  desk.Start([&](Program& program) { item = MenuPick(program.Console, menu); });
  // Row 20 lies below the menu, so this click must pick nothing. The next, on row 10, gives the
  // fourth item, as the first is on row 7.
  desk.Send({MouseEvent{MouseEvent::Action::LeftDown, {20, 50}}});
  desk.Send({MouseEvent{MouseEvent::Action::LeftDown, {10, 50}}});
  EXPECT_EQ(item, MenuItem::ListEntries);
}

TEST(MainMenu, FinalPlacingAsksAgainUntilItCanReadTheEvent) {
  for (const TeamType teams : {TeamType::None, TeamType::TeamAndSolo, TeamType::TeamsScored}) {
    Desk desk;
    desk.Files().MakeFolder("/races/may.26");
    PutEvent(desk.Disks(), "may.26\\EV1", MakeEvent({.AnyCategories = true, .TeamType = teams}), {});
    ColdStart(desk);
    desk.Type("fEV2<Tab>may.26<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr("File not found"));
    // The box leads back to the dialog, where the folder is kept and only the name is typed again.
    // Its extension is dropped and its case does not matter: ev1.PRE finds EV1 and is handed on as
    // ev1.
    desk.Type("<Enter><Shift+Tab>ev1.PRE<Enter>");
    EXPECT_EQ(desk.StartedProgram, teams == TeamType::TeamsScored ? "CrewRank" : "Placer");
    EXPECT_EQ(desk.Shared.DirName, "may.26\\");
    EXPECT_EQ(desk.Shared.FileName, "may.26\\ev1");
  }
}

// A name longer than its field, as the chooser gives it, scrolls there; the name typed is the one used.
TEST(MainMenu, FinalPlacingTakesTheNameTypedOverALongerOne) {
  // SPRINGRA is just the part that the field shows after Tab. Typed by the user it must be taken
  // as a whole name, for which there is no event, and not be completed from the hidden end of the
  // old one.
  const std::pair<std::string, std::optional<std::string>> cases[] = {{"SPRINGRA", std::nullopt},
                                                                      {"SPRINGRACE", "Placer"}};
  for (const auto& [typed, started] : cases) {
    Desk desk;
    PutEvent(desk.Disks(), "SPRINGRACE", RoadRace(), {});
    desk.Shared.FileName = "C:\\SPRINGRACE";
    desk.Shared.DirName = "C:\\";
    Return(desk, ProgCode::PickedFile);
    desk.Type("f");
    EXPECT_THAT(desk.Row(10), HasSubstr("│◄RINGRACE │"));
    desk.Type("<Tab>");
    EXPECT_THAT(desk.Row(10), HasSubstr("│ SPRINGRA►│"));
    desk.Type("<Shift+Tab>" + typed + "<Enter>");
    EXPECT_EQ(desk.StartedProgram, started) << typed;
    if (started) {
      EXPECT_EQ(desk.Shared.FileName, "C:\\SPRINGRACE");
    } else {
      EXPECT_THAT(desk.Text(), HasSubstr("File not found"));
    }
  }
}

// A name must leave room for the files beside it, as typed: 231 bytes do, and 232 do not, an extension included. The
// box leads back to the dialog, which keeps what was typed, and the event stays the one before.
TEST(MainMenu, ANameTooLongForTheFilesBesideItIsRefusedAsItIsTyped) {
  const struct {
    std::string Keys;
    std::string Name;
    bool Fits;
  } cases[] = {
      {"n", std::string(232, 'N'), false},
      {"f", std::string(232, 'N'), false},
      {"n", std::string(231, 'N'), true},
      {"n", std::string(228, 'N') + ".PRE", false},
  };
  for (const auto& [keys, name, fits] : cases) {
    SCOPED_TRACE(keys + std::to_string(name.size()));
    Desk desk;
    desk.Shared.FileName = "C:\\EV1";
    desk.Shared.DirName = "C:\\";
    Return(desk, ProgCode::FromMenu);
    desk.Type(keys + name + "<Enter>");
    // The message must appear exactly when the name does not fit, so one comparison covers both
    // kinds of case.
    EXPECT_EQ(desk.Text().find("The file name is too long.") == std::string::npos, fits);
    if (!fits) {
      desk.Type("<Enter>");
      EXPECT_THAT(desk.Text(), HasSubstr("Enter file name:"));
      EXPECT_THAT(desk.Row(10), HasSubstr("│◄")) << "the name typed is kept";
      EXPECT_FALSE(desk.StartedProgram);
      desk.Type("<Esc>");
    }
    // Starting another program shows which event is handed on: the new name if it was accepted,
    // otherwise still EV1.
    desk.Type("l");
    EXPECT_EQ(desk.StartedProgram, "Roster");
    EXPECT_THAT(desk.Shared.FileName, EndsWith(fits ? std::string(231, 'N') : "EV1"));
  }
}

TEST(MainMenu, GoesOnWhereItLeftForTheChooser) {
  // The code given to the chooser shows which dialog has come back after a cancelled choice,
  // because the placing dialog asks for it with a code of its own.
  for (const auto& [reply, code] : {std::pair{ProgCode::PickCancelled, ProgCode::FromMenu},
                                    std::pair{ProgCode::PickCancelledAlt, ProgCode::PickForMenuPlacing}}) {
    Desk desk;
    Return(desk, reply);
    desk.Type("<Tab><Tab><Tab><Enter>");
    EXPECT_EQ(desk.StartedProgram, "PathPick");
    EXPECT_EQ(desk.Shared.ProgCode, code);
  }
  Desk desk;
  PutEvent(desk.Disks(), "EV1", RoadRace(), {});
  desk.Shared.FileName = "C:\\EV1";
  // A file picked for the placing dialog goes straight on to the program, with no key pressed.
  Return(desk, ProgCode::PickedFileAlt);
  EXPECT_EQ(desk.StartedProgram, "Placer");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::FromMenu);
}

TEST(MainMenu, AMissingProgramIsNotTakenForAMissingEvent) {
  Desk desk;
  // The event exists and only the program is missing, so the box must name the program file. A
  // name without an event, tried afterwards, still gets the other message.
  desk.MissingPrograms = {"Placer"};
  PutEvent(desk.Disks(), "EV1", RoadRace(), {});
  ColdStart(desk);
  desk.Type("fEV1<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Can't find a LAPWELL program file."));
  desk.Type("<Tab><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Select one of the functions"));
  desk.Type("fEV2<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("File not found"));
}

TEST(DefaultValues, AreSavedOnlyOnOk) {
  Desk desk;
  ColdStart(desk);
  desk.Type("d<Down><Enter>12<Tab><Down><Esc>");
  EXPECT_EQ(desk.Files().Get(kDefaults), kFirstDefaults);
  desk.Type("d<Down><Enter><Tab><Down><Enter>");
  EXPECT_THAT(*desk.Files().Get(kDefaults), EndsWith("\r\n66\r\n0\r\n"));
  // x5 does not read as a number, so the lines per page are saved as 0.
  desk.Type("d<Down><Enter>x5<Tab><Up><Enter>");
  EXPECT_THAT(*desk.Files().Get(kDefaults), EndsWith("\r\n0\r\n-1\r\n"));
}

TEST(DefaultValues, ASaveThatFailsIsReportedAndLeavesAWholeFile) {
  // Cuts off the last eight characters, the two lines for 66 and -1, and puts 50 in place of the
  // 66.
  const std::string changed = kFirstDefaults.substr(0, kFirstDefaults.size() - 8) + "50\r\n-1\r\n";
  ForEachFileFault([&](const FileFault& fault) {
    Desk desk;
    ColdStart(desk);
    desk.Files().Inject(fault);
    desk.Type("d<Down><Enter>50<Enter>");
    // Both answers are taken before the power cut, while the program is still on the screen. After
    // it the file must be whole: the new one if no fault was reported, and either the new or the
    // old one if the user was told.
    const bool struck = desk.Files().FaultStruck();
    const bool told = desk.Text().find("< Continue >") != std::string::npos;
    EXPECT_TRUE(told || !desk.Files().FaultMattered()) << fault.After;
    desk.Files().Stop(Crash::PowerCut);
    EXPECT_THAT(desk.Files().Get(kDefaults), testing::AnyOf(changed, told ? kFirstDefaults : changed)) << fault.After;
    return struck;
  });
}

TEST(DefaultValues, ASaveThatFailsGoesBackToThemUntilTryAgainSavesThem) {
  Desk desk;
  ColdStart(desk);
  // The fault lasts until Heal, so the second save fails too. Between the two the dialog comes
  // back with the 50 still in it.
  desk.Files().Inject({.Code = FileCode::Short, .Lasting = true});
  desk.Type("d<Down><Enter>50<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("< Try Again >"));
  desk.Type("<Tab><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Number of Lines Your Printer Prints on a Page:│ 50 "));
  desk.Type("<Enter>");
  desk.Files().Heal();
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Select one of the functions"));
  EXPECT_THAT(*desk.Files().Get(kDefaults), EndsWith("\r\n50\r\n-1\r\n"));
}

TEST(ColourEditor, ChangesTheElementThatTheListsLeadTo) {
  const std::pair<const char*, Colour> cases[] = {
      {"<Shift+Tab>", Colour::MenuBar},
      {"<Tab><Up><Tab>", Colour::PullDownHighlight},
      {"<Down><Tab><PgDn><Tab>", Colour::Spreadsheet},
      {"<Down><Tab><Up><Tab>", Colour::SpreadsheetHighlight},
      {"<Down><Tab><Up><Up><Tab>", Colour::Spreadsheet},
      {"<Down><Tab><Up><PgUp><Tab>", Colour::Blanks},
      {"<Down><Tab><Up><Down><Tab>", Colour::MainScreen},
      {"<Tab><Down><Shift+Tab><Down><Down><Tab><PgDn><Tab>", Colour::Window1Bold},
      {"<Up><Up><Tab><Down><Tab>", Colour::Window2Highlight},
      {"<PgDn><Tab><Down><Tab>", Colour::InfoLine},
  };
  for (const auto& [keys, element] : cases) {
    Desk desk;
    ColdStart(desk);
    // The closing keys reach the same colour from any start, because the grid stops at its edges:
    // End is 15, Right stays there and two Lefts give 13; PgDn is 7, Down stays there and Up gives
    // 6.
    desk.Type("d<Enter>" + std::string(keys) + "<End><Right><Left><Left><PgDn><Down><Up>");
    EXPECT_THAT(desk.Row(15), HasSubstr(" Light Magenta/Brown")) << keys;
    desk.Type("<F5>e");

    // This e waits for the second start, which reads the saved file and ends. Comparing the whole
    // table shows that no other element has changed.
    desk.Type("e");
    ColdStart(desk);
    ColourTable expected = ColourDefaults();
    expected[element] = MakeAttr(13, 6);
    EXPECT_EQ(desk.Shared.Screen.ColourTable, expected) << keys;
  }
}

TEST(ColourEditor, ABuiltInSetLeavesTheElementThatTheGridIsOn) {
  Desk desk;
  ColdStart(desk);
  desk.Type("d<Enter><Shift+Tab><F7><Esc><Tab><Enter><F5>e");
  ColourTable expected = AltColourSet();
  // The grid is on the menu bar when F7 brings in the other set, so that element alone keeps its
  // colour.
  expected[Colour::MenuBar] = ColourDefaults()[Colour::MenuBar];
  EXPECT_EQ(desk.Shared.Screen.ColourTable, expected);
}

// The editor stays as it was left, down to the colour that the grid is on.
TEST(ColourEditor, ASaveThatFailsKeepsTheEditorOpenUntilTryAgainSavesIt) {
  Desk desk;
  ColdStart(desk);
  desk.Files().Inject({.Code = FileCode::Short, .Lasting = true});
  desk.Type("d<Enter><Shift+Tab><Right><F5>");
  EXPECT_THAT(desk.Text(), HasSubstr("Disk Full"));
  EXPECT_THAT(desk.Text(), HasSubstr("< Try Again >"));
  desk.Type("<Tab><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("COLOR PATCH:"));
  EXPECT_EQ(desk.Files().Get(kDefaults), kFirstDefaults);

  // One Right was pressed before the failed save and one after it. Both must count, which shows
  // that the grid did not go back to the stored colour.
  desk.Type("<Right><F5><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Disk Full"));
  desk.Files().Heal();
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Select one of the functions"));
  desk.Type("e");
  ColdStart(desk);
  desk.Type("e");
  ColourTable expected = ColourDefaults();
  expected[Colour::MenuBar] = MakeAttr(6, 7);
  EXPECT_EQ(desk.Shared.Screen.ColourTable, expected);
}

TEST(ColourEditor, TellsOfAFailedSaveInColoursThatCanBeRead) {
  Desk desk;
  ColdStart(desk);
  desk.Files().Inject({.Code = FileCode::Short, .Lasting = true});
  // Window #2 black on black.
  desk.Type("d<Enter><Down><Down><Down><Shift+Tab><Home><PgUp><F5>");
  const Position message{13, 35};
  // The text is checked first, since a colour read from the wrong place would prove nothing. The
  // box uses the built-in colours, while the chosen black on black is back once the editor is.
  ASSERT_EQ(TextAt(desk.Cells(), message, 9), "Disk Full");
  EXPECT_EQ(desk.Cells()[message].Attribute, ColourDefaults()[Colour::Window2]);
  desk.Type("<Tab><Enter>");
  EXPECT_EQ(desk.Shared.Screen.ColourTable[Colour::Window2], MakeAttr(0, 0));
}

TEST(ColourEditor, EscDropsTheChangesEvenWhereNoFileCanBeReadOrWritten) {
  for (const bool diskWorks : {true, false}) {
    Desk desk;
    // Injected before the start, so even the first defaults file cannot be written.
    if (!diskWorks) desk.Files().Inject({.Code = FileCode::WriteProtected, .Lasting = true});
    ColdStart(desk);
    // The empty keys check the start itself. The second group changes the colours and gives them
    // up; on a disk that fails, the same box is expected again on the way back, and the built-in
    // colours must still be handed on.
    for (const char* keys : {"", "d<Enter><F2><Esc><Enter>"}) {
      desk.Type(keys);
      if (!diskWorks) {
        EXPECT_THAT(desk.Text(), HasSubstr("Disk is write protected"));
        desk.Type("<Enter>");
      }
      EXPECT_THAT(desk.Text(), Not(HasSubstr("< Continue >")));
    }
    desk.Type("c");
    EXPECT_EQ(desk.StartedProgram, "EntryForm");
    EXPECT_EQ(desk.Shared.Screen.ColourTable, ColourDefaults());
  }
}

}  // namespace
}  // namespace lapwell::shell
