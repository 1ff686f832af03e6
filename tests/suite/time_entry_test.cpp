// Time entry through the real programs, as a finish line meets it: what it refuses, and what it keeps when it is cut
// off.

#include <gmock/gmock.h>

#include <csignal>

#include "event/bib_index.h"
#include "event/entry_file.h"
#include "event/event_file.h"
#include "event/time_file.h"
#include "kit/sample_events.h"
#include "kit/suite_window.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

// From the main menu into the times of the final time, for an event whose bibs do not repeat per leg.
constexpr std::string_view kIntoTimes = "SRACE<Tab><Tab><Down><Enter><Enter>";

// Waits for the grid before the rows are typed.
void OpenTimes(SuiteWindow& window) {
  window.Type(kIntoTimes);
  window.Await("<F7=Save & Cont>");
}

// A road race of three entrants, open at the grid of its final times.
struct OpenRace {
  OpenRace() {
    // The members are made before this body runs, so the program is already started while the
    // event is written. The event has to be on disk before OpenTimes types its name.
    const Event event = RoadRace();
    PutEvent(races.AsDisks(), "RACE", event, ManyEntrants(event.Layout, 3));
    OpenTimes(window);
  }

  // Declared before the window, so that the folder is there when the program starts and outlasts
  // it at the end. The tests unpack the two by position, so the order counts there too.
  const TempFolder races;
  SuiteWindow window{races};
};

std::vector<TimeRow> TimeRows(const TempFolder& races) {
  // Without a time file to give, the list is empty, which is how the tests below see that a
  // refused save wrote nothing.
  return ReadTimeFile(races.AsDisks(), "RACE", {}).value_or(TimeFile{}).Rows;
}

std::vector<std::string> Bibs(const std::vector<TimeRow>& rows) {
  std::vector<std::string> bibs;
  for (const TimeRow& row : rows) bibs.push_back(STRIP(row.BibText));
  return bibs;
}

TEST(TimeEntry, KeepsTheRowsTypedWhenTheWindowClosesOrTheProgramIsTold) {
  for (const bool hangUp : {true, false}) {
    OpenRace race;
    auto& [races, window] = race;
    // The first Enter leaves the bib, the second passes over the hours, and 2130 fills minutes and
    // seconds. The last time gets no Enter, so its seconds are still being edited when the program
    // is ended.
    window.Type("1<Enter><Enter>2130<Enter>2<Enter><Enter>2245");
    window.Await("│ 22 │ 45");
    if (hangUp) {
      window.Process.HangUp();
    } else {
      kill(window.Process.Id(), SIGTERM);
    }
    ASSERT_TRUE(window.Process.AwaitEnd().has_value());
    const std::vector<TimeRow> rows = TimeRows(races);
    EXPECT_THAT(Bibs(rows), testing::ElementsAre("1", "2")) << hangUp;
    if (rows.size() == 2) {
      EXPECT_EQ(rows[1].Time, "  2245   ");
    }
  }
}

TEST(TimeEntry, RowsFollowOneAnotherWhateverKeyMovesTheCursor) {
  OpenRace race;
  auto& [races, window] = race;
  window.Type("1<Enter><Enter>2130<Enter><PgDn><Down>");
  // Makes sure that PgDn and Down have been dealt with before bib 2 is typed. They stop at row 2,
  // right after the one filled row, so no gap comes between the two.
  window.AwaitThat("the cursor on the first empty row", [&] { return window.Row(2) == "    2/1"; });
  window.Type("2<Enter><Enter>2245<F7><Esc><Enter>");
  window.AwaitMenu();
  EXPECT_THAT(Bibs(TimeRows(races)), testing::ElementsAre("1", "2"));
}

// Each is typed from the minutes of the first time; Left goes back to the hours.
TEST(TimeEntry, SaysWhyATimeCannotBeLeftUntilItIsPutRight) {
  // A cell filled to its width keeps the cursor on its last character, so Backspace takes the one
  // before it: seconds of 345.5 lose 345. in four strokes and keep the 5, and 1.2.3 becomes 1.23.
  // In a cell with room left it takes the last one, so 345 becomes 34. Kept is hours in two
  // characters, minutes in two and seconds in five; a single digit of seconds gains a zero, one of
  // hours or minutes a blank.
  const struct {
    const char* Keys;
    const char* Reason;
    const char* Fix;
    const char* Kept;
  } cases[] = {
      {"12345", "seconds are 0 to 59.99", "<Backspace>", "  1234   "},
      {"2275", "seconds are 0 to 59.99", "<Backspace>", "  2207   "},
      {"10345.5", "seconds are 0 to 59.99", "<Backspace><Backspace><Backspace><Backspace>", "  1005   "},
      {"10..5", "seconds are 0 to 59.99", "<Backspace><Backspace><Backspace>5", "  1005   "},
      {"101.2.3", "seconds are 0 to 59.99", "<Backspace>", "  1001.23"},
      {"<Left><Left>.5", "hours are whole numbers", "<Backspace>", " 5       "},
      {"1.", "minutes are whole, 0 to 59", "<Del>", "   1     "},
  };
  for (const auto& [keys, reason, fix, kept] : cases) {
    OpenRace race;
    auto& [races, window] = race;
    window.Type(std::string("1<Enter><Enter>") + keys + "<F7>");
    window.Await(std::string("NOT SAVED: ") + reason);
    EXPECT_TRUE(TimeRows(races).empty()) << keys;
    window.Type(fix);
    window.Await("<F7=Save & Cont>");
    window.Type("<F7><Esc><Enter>");
    window.AwaitMenu();
    EXPECT_EQ(TimeRows(races).at(0).Time, kept) << keys;
  }
}

// Bib 1, Enter, 2275 was saved as 22:75:00, and counted as 23:15:00.
TEST(TimeEntry, HoldsMinutesOfSixtyOrMoreTypedAfterTheHours) {
  OpenRace race;
  auto& [races, window] = race;
  // With one Enter fewer than above the cursor is on the hours, so 22 goes there and 75 into the
  // minutes. Del then takes the 5 and leaves 7.
  window.Type("1<Enter>2275<Enter><F7>");
  window.Await("NOT SAVED: minutes are whole, 0 to 59");
  EXPECT_TRUE(TimeRows(races).empty());
  window.Type("<Del>");
  window.Await("<F7=Save & Cont>");
  window.Type("<F7><Esc><Enter>");
  window.AwaitMenu();
  EXPECT_EQ(TimeRows(races).at(0).Time, "22 7     ");
  const Event event = RoadRace();
  const EntryFile entries = ReadEntryFile(races.AsDisks(), "RACE", event.Layout.TotalWidth());
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    if (BibOf(entries.Record(record), event.Layout.Nth(ColumnKind::Bib, 1)) != Bib{1}) continue;
    EXPECT_EQ(STRIP(FieldOf(entries.Record(record), event.Layout.FinalTimeText())), "22:07:00");
  }
}

// Ctrl+A on 59 seconds would make 60 in the row below: the cell holds it, and neither a save nor a hang-up writes it.
TEST(TimeEntry, ACopyKeyMakesNoImpossibleTime) {
  for (const bool hangUp : {false, true}) {
    OpenRace race;
    auto& [races, window] = race;
    // Three Enters after bib 2 pass over its hours and minutes to the seconds, below the 59 that
    // Ctrl+A counts up from.
    window.Type("1<Enter><Enter>2259<Enter>2<Enter><Enter><Enter><Ctrl+a>");
    window.Await("│ 60");
    if (hangUp) {
      window.Process.HangUp();
      ASSERT_TRUE(window.Process.AwaitEnd().has_value());
    } else {
      window.Type("<F7>");
      window.Await("NOT SAVED: seconds are 0 to 59.99");
    }
    const std::vector<TimeRow> rows = TimeRows(races);
    // Seconds start at offset 4, after hours and minutes. The number of rows is left open, as a
    // hang-up may still keep the good first row.
    for (const TimeRow& row : rows) EXPECT_LT(StrToInt(row.Time.substr(4)), 60) << hangUp << row.Time;
  }
}

TEST(TimeEntry, CanBeLeftWhileThereIsNoEntryFile) {
  const TempFolder races;
  WriteEventFile(races.AsDisks(), "RACE", RoadRace().Settings);
  SuiteWindow window(races);
  OpenTimes(window);
  window.Type("1<Enter>");
  window.Await("CAN NOT BE FOUND");
  window.Type("<Enter>2130<F7>");
  window.Await("The times are kept in the time file");
  // The notice comes once for the save and again on leaving, and has to be answered both times.
  window.Type("<Enter><Esc><Enter>");
  window.Await("The times are kept in the time file");
  window.Type("<Enter>");
  window.AwaitMenu();
  EXPECT_THAT(Bibs(TimeRows(races)), testing::ElementsAre("1"));
}

// As the box of the test above says.
TEST(TimeEntry, TheHelpSaysWhatBecomesOfTimesSavedBeforeThereAreEntrants) {
  const TempFolder races;
  SuiteWindow window(races);
  window.Type("S");
  window.Await("SPREADSHEET ENTRY");
  window.Type("<F1>");
  window.Await("HELP: SPREADSHEET ENTRY");
  EXPECT_THAT(window.Text(), HasSubstr("are kept in the"));
  EXPECT_THAT(window.Text(), testing::Not(HasSubstr("File not found")));
}

TEST(TimeEntry, OpensTimesOnlyUnderTheBibTheyWereTypedFor) {
  const TempFolder races;
  const Event relay = MakeEvent({.NumLegs = 3, .BlanksCode = {.Name = true, .Bib = true}});
  // Number 1 is the first bib of A and the second bib of B. The time typed below for 1 under the
  // second bib is therefore B's, and would land on A if the file were opened under the first.
  PutEvent(
      races.AsDisks(), "RACE", relay,
      {MakeRecord(relay.Layout, {"1", "A", "", "", "", "101"}), MakeRecord(relay.Layout, {"2", "B", "", "", "", "1"})});
  SuiteWindow window(races);
  window.Type("SRACE<Tab><Tab><Down><Enter><Down><Enter><Enter><Enter>");
  window.Await("Your selected bib: 2");
  window.Type("1<Enter><Enter>2130<F7>");
  window.Await("1/1");
  window.Type("<Esc><Enter>");
  window.AwaitMenu();

  // Tries the first bib, is told that the times are for the second, and then picks that one. A's
  // final time must still be blank afterwards.
  window.Type("S<Down><Enter><Enter><Enter><Enter>");
  window.Await("for the Second bib");
  window.Type("<Enter><Down><Enter><Enter><Enter>");
  window.Await("Your selected bib: 2");
  const EntryFile entries = ReadEntryFile(races.AsDisks(), "RACE", relay.Layout.TotalWidth());
  EXPECT_EQ(STRIP(FieldOf(entries.Record(kFirstEntrant), relay.Layout.FinalTimeText())), "");
}

}  // namespace
}  // namespace lapwell
