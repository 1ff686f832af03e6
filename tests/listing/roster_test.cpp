/*
 * Takes the listing program through its dialogs by typed keys and checks the screen, the cursor,
 * the files and what is handed on when it ends. The tests cover choosing an event, damaged and
 * shortened files, the sort key dialog, and paging through the list. Keys are often joined to the
 * shared prefixes, which count on the options standing as they first open.
 */
#include "roster_desk.h"

namespace lapwell::listing {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The cursor landing on one of these rows is how the tests tell which field the program has gone
// back to.
constexpr int kFileNameRow = 5;
constexpr int kFirstDisplayOptionRow = 12;

TEST(Roster, ListsTheTypedEventAndReturnsToTheMenu) {
  Desk desk;
  desk.Files().MakeFolder("/races/spring");
  PutEvent(desk.Disks(), "spring\\EV2", RoadRace(), Runners(RoadRace(), 2));
  desk.Start(RunRoster, ProgramName::Roster);
  desk.Type("ev2<Tab>spring<Enter>");
  EXPECT_EQ(desk.Row(1), "                        EVENT: Spring 5K    DATE: 04/12/26");
  EXPECT_EQ(desk.Row(4), "     2   RUNNER 2.");
  EXPECT_EQ(desk.Row(25), "     END.   Number of Entries Listed: 2      To Continue, press <ENTER>.");

  desk.Type("<Enter><Esc>");
  EXPECT_FALSE(Shows(desk, "Start Listing Again"));
  // Here Esc, Tab and Enter lead back to the options, while Esc and a plain Enter, further down,
  // end the program.
  desk.Type("<Esc><Tab><Enter>");
  EXPECT_EQ(desk.Cursor().At.Row, kFirstDisplayOptionRow);
  EXPECT_TRUE(Shows(desk, "(•) Permanent Sort"));
  desk.Type("<Esc><Tab><Enter>");
  EXPECT_FALSE(desk.Ended());
  desk.Type("<Esc><Enter>");
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromRoster);
  EXPECT_EQ(desk.Shared.FileName, "spring\\EV2") << "spelt as the event's files are";
}

TEST(Roster, AMissingChooserCanBeGivenUpOrTriedAgain) {
  Desk desk;
  desk.MissingPrograms = {"PathPick"};
  StartRoster(desk, RoadRace(), {});
  desk.Type("<Tab><Tab><Tab><Tab><Enter>");
  EXPECT_TRUE(Shows(desk, "Can't find a LAPWELL program file."));
  desk.Type("<Tab><Enter>");
  EXPECT_EQ(desk.Cursor().At.Row, kFileNameRow);
  desk.Type("<Shift+Tab><Shift+Tab><Shift+Tab><Enter>");
  desk.MissingPrograms.clear();
  desk.Type("<Enter>");
  EXPECT_EQ(desk.StartedProgram, "PathPick");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickForRoster);
}

TEST(Roster, ADamagedEventIsReportedAndTheNameAskedAgain) {
  const std::string header = EntryHeader({3}, RoadRace().Layout.TotalWidth());
  // Each case overwrites one file of a sound event. A header of blanks counts as no records, but
  // one of other characters as damage.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"EV1.PRE", "0,\"Spring", "is missing or corrupted."},
      {"EV1", "", "Can't find any records"},
      {"EV1", std::string(header.size(), ' '), "Can't find any records"},
      {"EV1", std::string(header.size(), 'x'), "is missing or corrupted."},
  };
  for (const auto& [name, bytes, message] : cases) {
    Desk desk;
    StartRoster(desk, RoadRace(), {});
    desk.Files().Put("/races/" + name, bytes);
    desk.Type(kToScreen);
    EXPECT_TRUE(Shows(desk, message));
    desk.Type("<Enter>");
    EXPECT_EQ(desk.Cursor().At.Row, kFileNameRow);
  }
}

// A file that ends before its count is listed as far as it goes, by any order; written anew, it would lose the record
// that it ends inside, and no longer tell that entrants are missing.
TEST(Roster, AFileShorterThanItsCountIsListedButNeverSortedForGood) {
  const Event event = RoadRace();
  const int width = event.Layout.TotalWidth();
  const std::string whole = EntryFileBytes(event.Layout, Runners(event, 4));
  // Three widths are the header and two whole entrants. The 30 bytes more end inside the third,
  // which is then passed over, so both sizes list 2.
  for (const std::size_t size : {3U * width, 3U * width + 30}) {
    for (const std::string& keys : {kToScreen, kToPrinter + "<Enter>", kTemporarySort + "1<Enter>"}) {
      Desk desk;
      StartRoster(desk, event, {});
      desk.Files().Put("/races/EV1", whole.substr(0, size));
      desk.Type(keys);
      EXPECT_EQ(desk.Row(25), "     END.   Number of Entries Listed: 2      To Continue, press <ENTER>.") << keys;
    }
    Desk desk;
    StartRoster(desk, event, {});
    desk.Files().Put("/races/EV1", whole.substr(0, size));
    const auto before = desk.Files().AllFiles();
    desk.Type(kPermanentSort + "1<Enter>");
    EXPECT_TRUE(Shows(desk, "is missing or corrupted."));
    // Neither message may come up, since the refusal has to come before any work on the files.
    EXPECT_FALSE(Shows(desk, "CREATING NEW FILE"));
    EXPECT_FALSE(Shows(desk, "Saving:"));
    desk.Type("<Enter>");
    EXPECT_EQ(desk.Cursor().At.Row, kFileNameRow);
    EXPECT_EQ(desk.Files().AllFiles(), before);
  }
}

TEST(Roster, WrongKeysAreExplainedAndAskedAgain) {
  // A road race has seven columns, so 8 is one past the list. The third case gives a second key
  // without a first.
  const std::pair<std::string, std::string> cases[] = {
      {"2A", "A letter was entered"}, {"1<Tab>x", "A letter was entered"}, {"<Tab>2", "you must"},
      {"8", "not match the list"},    {"7<Tab>-1", "not match the list"},
  };
  for (const auto& [keys, message] : cases) {
    Desk desk;
    StartRoster(desk, RoadRace(), {});
    desk.Type(kTemporarySort + keys + "<Enter>");
    EXPECT_TRUE(Shows(desk, message));
    desk.Type("<Enter>");
    EXPECT_TRUE(Shows(desk, "SORT ENTRIES"));
  }
}

TEST(Roster, ATemporarySortChangesNoFileAndKeepsItsKeys) {
  const Event event = RoadRace();
  Desk desk;
  desk.InstallHelp();
  StartRoster(desk, event, {MakeRecord(event.Layout, {"1", "AL YOUNG"}), MakeRecord(event.Layout, {"2", "BO ADAMS"})});
  const auto before = desk.Files().AllFiles();
  desk.Type("<F1>");
  EXPECT_TRUE(Shows(desk, "HELP PAGE 30."));
  desk.Type("<Esc>" + kTemporarySort + "<F1>");
  EXPECT_TRUE(Shows(desk, "HELP PAGE 31."));
  // Key 6, the sex, was given for neither runner, so key 3, the name, decides. Esc leaves the
  // names dialog, and the keys must still stand.
  desk.Type("<Esc>6<Tab><Tab>2<Enter><Esc>");
  EXPECT_TRUE(Shows(desk, "2nd Key:│    │  3rd Key:│ 2  │"));
  // The second choice sorts by last name: ADAMS comes before YOUNG, where first names would put AL
  // before BO.
  desk.Type("<Enter><Down><Enter>");
  EXPECT_THAT(desk.Row(3), EndsWith("BO ADAMS"));
  EXPECT_THAT(desk.Row(4), EndsWith("AL YOUNG"));
  EXPECT_EQ(desk.Files().AllFiles(), before);
}

TEST(Roster, KeysTooWideForTheEventLeadBackToTheKeyDialog) {
  Desk desk;
  StartRoster(desk, RoadRace(), Runners(RoadRace(), 1280));
  // The first Enter accepts the keys and the second answers for one name key, so the dialog still
  // on the screen is that of the other.
  desk.Type(kTemporarySort + "2<Tab>2<Enter><Enter>");
  EXPECT_TRUE(Shows(desk, "SORTING OPTIONS FOR NAMES")) << "once for each name key";
  desk.Type("<Enter>");
  EXPECT_TRUE(Shows(desk, "exceeds LAPWELL's limits."));
  desk.Type("<Enter>");
  EXPECT_TRUE(Shows(desk, "SORT ENTRIES"));
}

TEST(Roster, TheKeyDialogHasRoomForTheLargestLayout) {
  Desk desk;
  StartRoster(desk,
              MakeEvent({.NumLegs = 8,
                         .NumExtraCols = 3,
                         .BlanksCode = {true, true, true},
                         .AnyCategories = true,
                         .SexCat = SexCat::MenAndWomen,
                         .TeamType = TeamType::TeamAndSolo,
                         .NumClasses = 1,
                         .DesignOwn = true}),
              {});
  desk.Type(kTemporarySort);
  EXPECT_THAT(desk.Row(1), HasSubstr(" SORT ENTRIES "));
  EXPECT_THAT(desk.Row(2), EndsWith(" 56) SEC    │"));
  // The last column of the dialog runs from 56 on row 2 to 68 on row 14, one to a row, and the
  // frame cuts off a long title.
  EXPECT_THAT(desk.Row(14), EndsWith("item you wish     68) CATEGOR│"));
}

TEST(ScreenList, PagesForwardAndBack) {
  Desk desk;
  StartRoster(desk, RoadRace(), Runners(RoadRace(), 70));
  desk.Type(kToScreen);
  EXPECT_THAT(desk.Row(23), EndsWith("RUNNER 21."));
  EXPECT_EQ(desk.Row(25), "    <Page Down or Space Bar=Next>   <Page Up=Previous>   <ESC=Exit>    │  21");
  // A page shows 21 runners, on rows 3 to 23. Page Up goes back by one more than the page holds:
  // from 43 by 22 to 21, and from 63, where the last page holds 8, by 9 to 54. It stops at bib 1,
  // and Page Down stops at the last page.
  const std::pair<std::string, int> firstOnPage[] = {
      {"<PgUp>", 1},  {"<Enter>", 1}, {" ", 22},      {"<Esc><Esc>", 22}, {"<PgUp>", 1},  {"  ", 43},
      {"<PgUp>", 21}, {"<PgDn>", 42}, {"<PgDn>", 63}, {"<PgDn>", 63},     {"<PgUp>", 54},
  };
  for (const auto& [keys, bib] : firstOnPage) {
    desk.Type(keys);
    EXPECT_THAT(desk.Row(3), EndsWith("RUNNER " + std::to_string(bib) + ".")) << keys;
  }
}

TEST(ScreenList, EntriesOfSeveralLinesAreRuledOffAndNeverSplit) {
  const Event event = MakeEvent({.NumLegs = 3});
  Desk desk;
  StartRoster(desk, event, Runners(event, 6));
  desk.Type(kToScreen);
  // An entry takes three lines and a rule, so runner 5 starts on row 3 + 4 * 4 = 19. Runner 6
  // would need rows 23 to 25, but the list ends at 23, so it goes whole to the next page.
  EXPECT_THAT(desk.Row(19), EndsWith("RUNNER 5."));
  EXPECT_THAT(desk.Row(22), HasSubstr("────"));
  EXPECT_EQ(desk.Row(23), "");
  desk.Type("<PgDn>");
  EXPECT_THAT(desk.Row(3), EndsWith("RUNNER 6."));
}

}  // namespace
}  // namespace lapwell::listing
