// The grid as the typist meets it: its columns, keys and warnings.

#include "event/time_text.h"
#include "grid/grid_desk.h"

namespace lapwell::grid {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Types keys into the grid on a desk with files of its own and checks what comes back: screen
// rows, the row count, the cursor, warnings and the bytes saved. A test builds a GridDesk from
// records or a number of entrants, picks a mode with the keys given to Open, types, and compares.
// Time files of before are put on the desk ahead of Open. Where the desk is built inside a loop,
// each case starts afresh; where it is built outside, a step starts from the cursor, rows and
// settings that the step before it left.
TEST(GridScreen, ShowsTheColumnsOfEachMode) {
  const struct {
    std::string_view Keys;
    const char* Titles;
    const char* FirstRow;
    const char* KeyLine;
  } cases[] = {
      {kNames, "│ BIB# │          NAME           │ SX│ AG │", "│   12 │ KIM                     │ W │ 34 │",
       "F4=Repeat"},
      {kAll, "│ BIB# │          NAME           │      TIME       │ SX│ AG │",
       "│   12 │ KIM                     │    │ 21 │ 30    │ W │ 34 │", "F4=Repeat"},
      {kTimes, "│ BIB# │      TIME       │", "│      │    │    │       │", "Repeat Time"},
      {kAutoPlacing, "│PLACE │ BIB# │      TIME       │", "│    1 │      │    │    │       │", "F3=Tie"},
  };
  for (const auto& one : cases) {
    // The entrant has a bib and a time, yet both time modes must show an empty first row: they
    // list the rows of a time file, and this event has none.
    GridDesk desk({MakeRecord(RoadRace().Layout, {"12", "KIM", "", "21", "30", "W", "34"})});
    desk.Open(one.Keys);
    EXPECT_EQ(desk.Row(3), one.Titles);
    EXPECT_EQ(desk.Row(5), one.FirstRow);
    EXPECT_THAT(desk.Row(25), HasSubstr(one.KeyLine));
  }
}

TEST(GridScreen, ScrollsSidewaysToTheCursorAndBack) {
  GridDesk desk(3, Relay());
  desk.Open(kAll);
  // The whole screen is kept, so Home has to bring back titles, borders and cells as well as the
  // cursor.
  const std::string start = desk.Text();
  desk.Type("<End>");
  EXPECT_THAT(desk.Row(3), testing::EndsWith("│  TIME (Leg 3 )  │"));
  EXPECT_EQ(desk.Cursor().At, (Position{5, 74}));
  desk.Type("<Home>");
  EXPECT_EQ(desk.Text(), start);
}

TEST(GridKeys, MoveOverCellsWindowsAndPages) {
  // The window shows 20 rows, on screen rows 5 to 24. Ctrl+Down goes from row 1 to row 2 and PgDn
  // adds 20, which gives 22 with row 3 at the top. Row 900 stands 12 below 888, so on screen row
  // 17. PgUp from there stops at 888, where the page begins, and the next PgUp crosses to 887.
  const struct {
    const char* Keys;
    const char* Status;
    Position Cursor;
  } steps[] = {
      {"<Up><Shift+Tab>", "1/900", {5, 3}},
      {"<Enter><Tab>", "1/900", {5, 36}},
      {"<Right><Enter>", "2/900", {6, 3}},
      {"<Left>", "1/900", {5, 41}},
      {"<Ctrl+Down><PgDn>", "22/900", {24, 3}},
      {"<End><Ctrl+Up>", "21/900", {23, 3}},
      {"<Ctrl+PgDn>", "900/900", {17, 3}},  // The third page begins with entrant 888.
      {"<PgUp>", "888/900", {5, 3}},
      {"<PgUp>", "887/900", {24, 3}},
      {"<Down>", "888/900", {5, 3}},
      {"<Ctrl+PgUp>", "1/900", {5, 3}},
      {"<Shift+F4>runner 900<Enter><Ctrl+PgUp><F10>", "1/900", {5, 3}},
  };
  // One desk serves all the steps, so their order matters: each status counts from the row where
  // the step before it stopped.
  GridDesk desk(900);
  desk.Open(kNames);
  for (const auto& step : steps) {
    desk.Type(step.Keys);
    EXPECT_EQ(desk.Status(), step.Status) << step.Keys;
    EXPECT_EQ(desk.Cursor().At, step.Cursor) << step.Keys;
  }
}

TEST(GridKeys, StopAtTheEndsOfTheFile) {
  GridDesk empty(3);
  empty.Open(kTimes);
  // Shift+Enter finds no row to copy here and must not add an empty one, so the count stays 0.
  empty.Type("<Down><PgDn><Shift+Enter>");
  EXPECT_EQ(empty.Status(), "1/0");

  GridDesk shortOfPage(442);
  shortOfPage.Open(kNames);
  // The first Down reaches the empty row 443 and the second is stopped there with the message.
  // Once 999 is in that row, Down may go on to row 444 while the count is 443.
  shortOfPage.Type("<Ctrl+PgDn><Down><Down>");
  EXPECT_TRUE(shortOfPage.Shows("To continue scrolling forward"));
  shortOfPage.Type("<Enter>999<Down>");
  EXPECT_EQ(shortOfPage.Status(), "444/443");

  GridDesk full(1609);
  full.Open(kNames);
  // With 1609 rows the grid is full, so F2 on the first row and Down from the last are both
  // refused. The Enter that closes the box must not add a row either.
  for (const char* keys : {"<F2>", "<Ctrl+PgDn><Down>"}) {
    full.Type(keys);
    EXPECT_TRUE(full.Shows("LIMIT REACHED")) << keys;
    full.Type("<Enter>");
  }
  EXPECT_EQ(full.Status(), "1609/1609");
}

// A row typed after blank ones would be saved after them, and auto placing would give it no place.
TEST(GridKeys, GoNoFurtherThanTheFirstEmptyRowOfTimes) {
  for (const char* keys : {"<PgDn>", "<Down>", "<Down><Down>", "<End><Down>", "<Ctrl+PgDn><PgDn><Down>",
                           "<Tab><Tab><Tab><Enter><Enter>"}) {
    GridDesk desk(9);
    desk.Open(kAutoPlacing);
    // The second Enter passes over the hours, so 2130 is read as 21 minutes and 30 seconds, and
    // the last Enter leads to the empty row 2.
    desk.Type(std::string("1<Enter><Enter>2130<Enter>") + keys);
    EXPECT_EQ(desk.Status(), "2/1") << keys;
    // Home comes first because the keys may have left the cursor in another cell of row 2. A saved
    // row takes 17 bytes: 4 for the place, 4 for the bib and 9 for the time.
    desk.Type("<Home>2<Enter><Enter>2245<F7>");
    EXPECT_EQ(desk.File(".TP1"),
              " 1               "
              "   1   1  2130   "
              "   2   2  2245   ")
        << keys;
  }
}

// Each is typed from the minutes of the first time (Left steps back into the hours, then to their first digit), and is
// held with its reason until the cell is put right.
TEST(GridKeys, SayWhyATimeCannotBeLeftUntilItIsPutRight) {
  // In a full cell the cursor stays on the last character, which decides what the fix removes.
  // Seconds are 5 wide: Backspace in 1.2.3 takes the second point and leaves 1.23, and four of
  // them in 345.5 leave the final 5, saved as 05. The 60 does not fill its cell, so there
  // Backspace takes the 0 and leaves 6. In the full minutes cell Del takes the character under the
  // cursor, so 60 becomes 6.
  const struct {
    const char* Keys;
    const char* Reason;
    const char* Fix;
    const char* Saved;
  } cases[] = {
      {"12345", "seconds are 0 to 59.99", "<Backspace>", "  1234   "},
      {"2260", "seconds are 0 to 59.99", "<Backspace>", "  2206   "},
      {"2275", "seconds are 0 to 59.99", "<Backspace>", "  2207   "},
      {"10345.5", "seconds are 0 to 59.99", "<Backspace><Backspace><Backspace><Backspace>", "  1005   "},
      {"10..5", "seconds are 0 to 59.99", "<Backspace><Backspace><Backspace>5", "  1005   "},
      {"101.2.3", "seconds are 0 to 59.99", "<Backspace>", "  1001.23"},
      {"<Left><Left>.5", "hours are whole numbers", "<Backspace>", " 5       "},
      {"<Left><Left>2.", "hours are whole numbers", "<Del>", " 2       "},
      {"1.", "minutes are whole, 0 to 59", "<Del>", "   1     "},
      {"60", "minutes are whole, 0 to 59", "<Del>", "   6     "},
      {"<Left><Left>2275", "minutes are whole, 0 to 59", "<Del>", "22 7     "},
  };
  for (const std::string_view mode : {kTimes, kAll}) {
    for (const auto& [keys, reason, fix, saved] : cases) {
      GridDesk desk(3);
      desk.Open(mode);
      // Both ways lead to the minutes: past bib and hours in times mode, and past bib, name and
      // hours in the other.
      desk.Type(mode == kTimes ? "1<Enter><Enter>" : "<Tab><Tab><Tab>");
      // Saving, leaving and moving down are tried one after another, and the reason must still
      // stand after the last of them.
      desk.Type(std::string(keys) + "<F7><Esc><Down>");
      EXPECT_THAT(desk.Row(25), HasSubstr(std::string("NOT SAVED: ") + reason)) << mode << keys;
      EXPECT_EQ(desk.File(".TM1"), "(missing)");
      desk.Type(fix);
      // The usual key line has to return as soon as the cell is right, before another key is
      // typed.
      EXPECT_THAT(desk.Row(25), HasSubstr("<F7=Save & Cont>")) << mode << keys;
      desk.Type("<F7>");
      // The other mode keeps its times with the entrants, so it has no time file to compare.
      if (mode == kTimes) {
        EXPECT_EQ(desk.File(".TM1"), std::string(" 1              1") + saved) << keys;
      }
    }
  }
}

TEST(GridCount, FollowsTheLastRowThatHoldsAnything) {
  GridDesk desk(9);
  desk.Open(kAutoPlacing);
  // Row 3 gets minutes but no bib, and that is enough for it to count.
  desk.Type("1<Down>2<Down><Tab><Tab>21");
  EXPECT_EQ(desk.Status(), "3/3");
  // Four blanks wipe out the bib of row 2. A gap above the last row in use leaves the count at 3.
  desk.Type("<Up><Home>    ");
  EXPECT_EQ(desk.Status(), "2/3");
  // Wiping the minutes of row 3 leaves nothing in it, so the count drops to 2 though the cursor is
  // still on row 3.
  desk.Type("<Down><Tab>  ");
  EXPECT_EQ(desk.Status(), "3/2");
}

TEST(GridAutoPlacing, GivesEveryFinisherAPlace) {
  GridDesk desk(9);
  desk.Open(kAutoPlacing);
  // F3 ties bib 2 with the row above, so both have place 1, and the next finisher gets 2, not 3.
  // Bib 3 has a place without having a time.
  desk.Type("1<Enter><Enter>2001<Enter><F3>2<Enter><Enter>2001<Enter>3<Down>");
  desk.Type("4<F6>5<F7>");  // The row under the cursor is a new one, though the cursor has not moved.
  EXPECT_EQ(desk.File(".TP1"),
            " 1               "
            "   1   1  2001   "
            "   1   2  2001   "
            "   2   3         "
            "   3   5         ");
}

TEST(GridJump, MakesEnterPassOverColumnsUntilItIsReset) {
  GridDesk desk(9);
  desk.Open(kAutoPlacing);
  desk.Type("<Alt+J>S");
  EXPECT_TRUE(desk.Shows("[X] PLACE"));
  // With the hours passed over, one Enter leads from bib 7 to the minutes. F8 resets that, so
  // after bib 8 the same single Enter stops at the hours, which take the 01.
  desk.Type("<Tab><Tab> <Enter>7<Enter>2130<Enter><F8>8<Enter>01<F7>");
  EXPECT_THAT(desk.File(".TP1"), testing::EndsWith("   1   7  2130      2   801       "));

  // The 3 overwrites the 1 in the full minutes cell, so 213 is kept as 23 and the seconds stay
  // blank.
  desk.Type("<Alt+J>A<Down><Enter>213<F7>");  // Without auto-terminate the third digit stays in the minutes.
  EXPECT_THAT(desk.File(".TP1"), testing::EndsWith("   80123     "));
}

TEST(GridCopyKeys, CopyCellsDownAndFromAbove) {
  GridDesk desk(0);
  desk.Open(kNames);
  // Ctrl+KP- gives one less than 104, and that 103 is already in the third row, so a bib that is
  // copied must bring the duplicate warning as a typed one does.
  desk.Type("101<KP+><Ctrl+i><Down><Ctrl+a>KIM<Shift+Enter><Ctrl+Down><Up><Ctrl+KP->");
  EXPECT_TRUE(desk.Shows("The following bib number:  103"));
  desk.Type("<Enter><Down><Ctrl+Enter><F7>");
  std::vector<std::string> starts;
  // The first 27 characters are the bib, 4 wide, and the name, 23 wide. A row without a bib is
  // thus left with its name alone.
  for (const std::string& record : desk.Entrants()) starts.push_back(STRIP(record.substr(0, 27)));
  EXPECT_THAT(starts, testing::ElementsAre("101", "102", "103", "104KIM", "103KIM", "KIM"));
}

TEST(GridCopyKeys, ReachIntoThePageBefore) {
  GridDesk desk(443);
  desk.Open(kNames);
  // The new row 444 begins the second page, so the name that Shift+F2 copies has to come from row
  // 443 on the page before.
  desk.Type("<Ctrl+PgDn><Down>999<Tab><Shift+F2><F7>");
  const std::vector<std::string> entrants = desk.Entrants();
  ASSERT_EQ(entrants.size(), 444U);
  EXPECT_THAT(entrants[443], StartsWith(" 999" + entrants[442].substr(4, 23)));
}

TEST(GridCopyKeys, RepeatATimeUnlessThereIsNone) {
  GridDesk desk(9);
  desk.Open(kTimes);
  // Shift+F5 leaves row 1 with no time to repeat, so row 2 starts blank. Each Shift+Enter carries
  // 2130.5 into a new row, and the last of these is saved although it has no bib.
  desk.Type("1<Shift+F5>2<Enter><Enter>2130.5<Shift+Enter>3<Shift+Enter><F7>");
  EXPECT_EQ(desk.File(".TM1"),
            " 1           "
            "   1         "
            "   2  2130.5 "
            "   3  2130.5 "
            "      2130.5 ");
}

// A copy key that would make minutes or seconds of 60, or bring an impossible time from a file of before, leaves it in
// the cell as if it had been typed there, or copies no time: held until it is put right, and written nowhere, not even
// by a hang-up. A save finds the time of before and holds its cell.
TEST(GridCopyKeys, BringNoImpossibleTimeIntoARow) {
  constexpr const char* kSeconds = "seconds are 0 to 59.99";
  constexpr const char* kMinutes = "minutes are whole, 0 to 59";
  // The plus keys and Ctrl+a reach 60 by adding one to 59. The other keys copy the 75 of the old
  // row as it stands, either into the cell or along with the whole time.
  const struct {
    const char* Keys;
    const char* OldTime;  // Of bib 1, in a time file of before; nothing for none.
    const char* Reason;
  } cases[] = {
      {"1<Enter><Enter>2259<Enter>2<Enter><Enter><Enter><Ctrl+a>", nullptr, kSeconds},
      {"1<Enter><Enter>2259<Enter>2<Enter><Enter><Enter><Ctrl+KP+>", nullptr, kSeconds},
      {"1<Enter><Enter>2259<KP+>", nullptr, kSeconds},
      {"<Down>2<Enter><Enter><Enter><Shift+F2>", "    75   ", kSeconds},
      {"<Down>2<Enter><Enter><Enter><Ctrl+Enter>", "    75   ", kSeconds},
      {"<Shift+Enter>2", "    75   ", kSeconds},
      {"1<Enter>2259<Enter>2<Enter><Enter><Ctrl+a>", nullptr, kMinutes},
      {"1<Enter>2259<Enter>2<Enter><Enter><Ctrl+KP+>", nullptr, kMinutes},
      {"1<Enter><Enter>59<Left><KP+>", nullptr, kMinutes},
      {"<Down>2<Enter><Enter><Shift+F2>", "  75     ", kMinutes},
      {"<Down>2<Enter><Enter><Ctrl+Enter>", "  75     ", kMinutes},
      {"<Shift+Enter>2", "  75     ", kMinutes},
  };
  for (const auto& [keys, oldTime, reason] : cases) {
    for (const bool hangUp : {false, true}) {
      GridDesk desk(3);
      // The old file has to be there before Open, since the grid takes its rows from it.
      if (oldTime) desk.Files().Put("/races/RACE.TM1", std::string(" 1           ") + "   1" + oldTime);
      desk.Open(kTimes);
      desk.Type(keys);
      if (hangUp) {
        desk.HangUp();
      } else {
        desk.Type("<F7><Down>");
        EXPECT_THAT(desk.Row(25), HasSubstr(std::string("NOT SAVED: ") + reason)) << keys;
      }
      const std::string times = desk.File(".TM1");
      // Rows are 13 bytes, with the time after the 4 of the bib. The check starts after the header
      // at 13, or at 26 to pass over the old row, which may keep its impossible time. A file that
      // was never written reads as the 9 characters of (missing), so the loop finds no row in it.
      for (std::size_t row = oldTime ? 26 : 13; row < times.size(); row += 13) {
        EXPECT_TRUE(IsSoundTimeGroup(times.substr(row + 4, 9))) << keys << hangUp << times;
      }
    }
  }
}

// 22 in the hours and 75 in the minutes was saved as 22:75:00, and counted as 23:15:00. However the minutes are reached
// and whatever key would save them, they are held with the reason, and nothing is written until they are put right.
TEST(GridKeys, HoldMinutesOfSixtyOrMoreWhereverTheyAreTyped) {
  const struct {
    std::string_view Mode;
    const char* Keys;
    const char* Extension;
    const char* SavedRow;  // Once the minutes are put right; nothing for the entry file.
  } cases[] = {
      {kTimes, "1<Enter>2275<Enter>", ".TM1", "   122 7     "},
      {kTimes, "77<Enter><Enter>2275<Enter>", ".TM1", "  7722 7     "},  // Enter takes the bib warning away.
      {kAutoPlacing, "1<Enter>2275<Enter>", ".TP1", "   1   122 7     "},
      {kAll, "<Tab><Tab>2275<Enter>", "", nullptr},
  };
  for (const auto& [mode, keys, extension, savedRow] : cases) {
    // F7 saves and stays, Esc with Enter leaves and saves, and the File menu has a way out of its
    // own. A time that is held must stop all three.
    for (const char* save : {"<F7>", "<Esc><Enter>", "<Alt+F>E"}) {
      GridDesk desk(3);
      const std::string before = desk.File(extension);
      desk.Open(mode);
      desk.Type(std::string(keys) + save);
      EXPECT_THAT(desk.Row(25), HasSubstr("NOT SAVED: minutes are whole, 0 to 59")) << keys << save;
      EXPECT_EQ(desk.File(extension), before) << keys << save;

      // Del takes the 5 of 75 and leaves 7, so the time becomes 22:07:00.
      desk.Type("<Del><F7>");
      EXPECT_THAT(desk.Row(25), testing::Not(HasSubstr("NOT SAVED"))) << keys << save;
      if (savedRow) {
        EXPECT_THAT(desk.File(extension), testing::EndsWith(savedRow)) << keys << save;
      } else {
        // The entrants stand in no order of their bibs, so the bib to look up is read from the
        // first record.
        EXPECT_EQ(desk.FinalTimeOf(StrToInt(desk.Entrants().at(0).substr(0, 4))), "22:07:00") << save;
      }
    }
  }
}

// A save that stops at a time of a file from before puts the cursor on it and says why at once, not at the next key,
// so that it cannot be taken for a save that worked.
TEST(GridSaving, SaysAtOnceWhyItStopsAtAnImpossibleTimeOfAFileFromBefore) {
  const struct {
    const char* OldTime;
    const char* Reason;
  } cases[] = {
      {"  75     ", "minutes are whole, 0 to 59"},
      {"    75   ", "seconds are 0 to 59.99"},
      {"1.       ", "hours are whole numbers"},
  };
  for (const auto& [oldTime, reason] : cases) {
    for (const char* save : {"<F7>", "<Esc><Enter>", "<Alt+F>E"}) {
      // The sound row of bib 1 comes first, so the save has to pass it and stop at bib 2, which is
      // on screen row 6. Nothing of bib 1 may be written on the way.
      const std::string before = std::string(" 1           ") + "   1  2130   " + "   2" + oldTime;
      GridDesk desk(3);
      desk.Files().Put("/races/RACE.TM1", before);
      desk.Open(kTimes);
      desk.Type(save);
      EXPECT_THAT(desk.Row(25), HasSubstr(std::string("NOT SAVED: ") + reason)) << oldTime << save;
      EXPECT_EQ(desk.Cursor().At.Row, 6) << oldTime << save;
      EXPECT_EQ(desk.File(".TM1"), before) << oldTime << save;

      // Two Dels empty the cell, since the save puts the cursor on its first character.
      desk.Type("<Del><Del>");
      EXPECT_THAT(desk.Row(25), HasSubstr("<F7=Save & Cont>")) << oldTime << save;
      desk.Type("<F7>");
      EXPECT_EQ(desk.File(".TM1"), before.substr(0, 26) + "   2         ") << oldTime << save;
      // Bib 1 gets its final time only with this save, which shows that the ones that were stopped
      // merged nothing.
      EXPECT_EQ(desk.FinalTimeOf(1), "21:30") << oldTime << save;
    }
  }
}

TEST(GridBibChecks, WarnAsFarAsTheLevelAndTheKeyAllow) {
  const struct {
    const char* Level;
    const char* Key;
    bool Duplicate;
    bool Unknown;
  } cases[] = {
      {"", "<Enter>", true, true},        {"", "<Esc>", true, true},
      {"", "<F9>", false, false},         {"", "<Shift+Enter>", false, false},
      {"<Down>", "<Enter>", false, true}, {"<Down><Down>", "<Enter>", false, false},
  };
  for (const auto& one : cases) {
    GridDesk desk(9);
    desk.Open(kTimes);
    // Bib 77 is typed twice and belongs to none of the 9 entrants, so both warnings are due.
    // Shift+F5 leaves the first row without a warning, so what shows afterwards comes from the key
    // under test.
    desk.Type(std::string("<Alt+U>B") + one.Level + "<Enter>77<Shift+F5>77" + one.Key);
    EXPECT_EQ(desk.Shows("SAME AS ANOTHER BIB"), one.Duplicate) << one.Level << one.Key;
    // The duplicate warning comes first and hides the other until it is closed.
    if (one.Duplicate) desk.Type("<Enter>");
    EXPECT_EQ(desk.Shows("Bib #   77 CAN NOT BE FOUND"), one.Unknown) << one.Level << one.Key;
  }
}

TEST(GridBibChecks, KnowEveryEntrantsBibThroughAllChanges) {
  const ColumnLayout layout = RoadRace().Layout;
  GridDesk desk({MakeRecord(layout, {"5"}), MakeRecord(layout, {"7"}), MakeRecord(layout, {"7"})});
  desk.Open(kNames);
  // Bibs 5, 7 and 7 are changed step by step. Typing 8 over a 7 ends that pair, and a new row with
  // 5 makes another. F6 takes the first 5 out, which ends the warning, and Shift+F6 puts it back,
  // which renews it. The last two steps keep the same 7 and change just the level.
  const std::pair<const char*, bool> steps[] = {
      {"<Down><Down>", true},
      {"   8<Up><Tab>", false},
      {"<Ctrl+PgDn><Down>5<Tab>", true},
      {"<Ctrl+PgUp><F6><Ctrl+PgDn><Tab>", false},
      {"<Home><Shift+F6><Tab>", true},
      {"<Alt+E>E<Home>   8", true},
      {"<Alt+U>B<Down><Enter><Home>   7", false},
      {"<Alt+U>B<Up><Enter><Home><Tab>", true},
  };
  for (const auto& [keys, warns] : steps) {
    desk.Type(keys);
    // A failure ends the test, because the later steps would start from rows that are no longer as
    // expected.
    ASSERT_EQ(desk.Shows("SAME AS ANOTHER BIB"), warns) << keys << "\n" << desk.Text();
    if (warns) desk.Type("<Enter>");
  }
}

TEST(GridSearch, FindsTextsAndBibsOnAnyPage) {
  const ColumnLayout layout = RoadRace().Layout;
  // The filler rows hold 12 in their minutes, which names mode does not show. A search that looked
  // there would stop at nearly every row.
  std::vector<std::string> records(600, MakeRecord(layout, {"", "X", "", "12"}));
  records[1] = MakeRecord(layout, {"120", "Team 12"});
  records[499] = MakeRecord(layout, {"12"});
  GridDesk desk(records);
  desk.Open(kNames);

  // Case does not count: M 12 matches inside Team 12. The name starts in column 10, so its m is in
  // column 13.
  desk.Type("<Shift+F4>M 12<Enter>");
  EXPECT_EQ(desk.Cursor().At, (Position{6, 13}));
  // With the box changed by the blank, the search passes over the 12 further on in Team 12 and
  // stops at bib 12 in row 500.
  desk.Type("<Shift+F4>12<Tab> <Enter>");
  EXPECT_EQ(desk.Status(), "500/600");
  EXPECT_EQ(desk.Cursor().At, (Position{13, 5}));
  desk.Type("<Shift+F4>13<Enter>");
  EXPECT_TRUE(desk.Shows("NOT FOUND"));
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Row(13), StartsWith("│   12 │"));
  desk.Type("<Shift+F4>12<Tab> <Enter>");  // Round to the start, past the hidden minutes.
  EXPECT_EQ(desk.Status(), "2/600");
}

TEST(GridAllMode, RecomputesARowHoweverItIsLeft) {
  // The empty entry is a save with the cursor still in the row. F6 and Shift+F6 move the row,
  // whose final time must go with it.
  for (const char* keys : {"<Down>", "<F2>", "<Shift+F4>LEE<Enter>", "<F6><Down><Shift+F6>", ""}) {
    const ColumnLayout layout = RoadRace().Layout;
    GridDesk desk({MakeRecord(layout, {"1", "KIM"}), MakeRecord(layout, {"2", "LEE"})});
    desk.Open(kAll);
    desk.Type(std::string("<Tab><Tab><Tab>2130") + keys + "<F7>");
    EXPECT_EQ(desk.FinalTimeOf(1), "21:30") << keys;
  }
}

}  // namespace
}  // namespace lapwell::grid
