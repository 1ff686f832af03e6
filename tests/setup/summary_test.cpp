/*
 * Checks how an event's settings are put into words, shown on the summary page and printed. The
 * first test calls the line builder directly; the rest open or create the event EV on a desk, type
 * keys, and read the screen, the print jobs or the saved file. Screen, paper and file must agree,
 * so several tests print an event, save it and then look at what was stored. Entries without a
 * number and lists over the limit are the main cases where the settings in memory hold more than
 * the event keeps.
 */
#include <gmock/gmock.h>

#include "setup/summary_lines.h"
#include "setup_desk.h"

namespace lapwell::setup {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// Gives the summary its lines A to O. The eight leg names add two rows below line F, so the page
// fills 17 rows, 7 to 23 on the screen.
EventSettings WidestEvent() {
  return {.EventName = "Ekiden",
          .EventDate = "5/5",
          .NumLegs = 8,
          .NumExtraCols = 3,
          .BlanksCode = {true, true, true},
          .AnyCategories = true,
          .LegsNamed = true,
          .LegName = {"A", "B", "C", "D", "E", "F", "G", "H"},
          .ColLabel = {"X1", "X2", "X3"},
          .SexCat = SexCat::MenWomenAndMixed,
          .TeamType = TeamType::TeamAndSolo,
          .NumClasses = 2,
          .ClassCode = {"E", "F"},
          .ClassName = {"ELITE", "FUN"},
          .NumCat = 1,
          .DesignOwn = true,
          .CatList = {CatListType::DesignOwn, {}, {{"7", "CLUBS"}}}};
}

// Where the list editor shows its keys.
constexpr std::string_view kListKeys = "<F5=CHANGE NUMBER>";

// Puts a line end after every line, so a test can search for text together with its "\n" and know
// that nothing follows it on the line. Pages run on with no mark between them.
std::string PrintedText(const PrintJob& job) {
  std::string text;
  for (const PrintedPage& page : job.Pages) {
    for (const std::string& line : page) text += line + "\n";
  }
  return text;
}

// Flattens the lines into rows as they are read: text and hint joined in one row, then the extra
// rows of that line, if it has them.
std::vector<std::string> Rows(const EventSettings& settings) {
  std::vector<std::string> rows;
  for (const SummaryLine& line : SummaryLines(settings, {"EV", "C:\\"})) {
    rows.push_back(line.Text + line.Hint);
    rows.insert(rows.end(), line.ExtraRows.begin(), line.ExtraRows.end());
  }
  return rows;
}

TEST(SummaryLines, PutEverySettingInWords) {
  EXPECT_THAT(Rows(WidestEvent()),
              ElementsAre("A. Name of File: EV    Drive/Dir: C:\\", "B. Name of Event: Ekiden    Date: 5/5",
                          "C. Type of Start: Normal Start", "D. Number of Legs: 8", "E. Legs Named?  YES",
                          "F. Names of Legs: ", "       A    B    C    D", "       E    F    G    H",
                          "G. Extra Informational Column(s):  3",
                          "H. Labels for Extra Informational Column(s): X1    X2    X3    ",
                          "I. Entry forms include EXTRA blanks for: Names, Bibs, Informational Columns",
                          "J. Team Scoring(for cross-country running, etc.): NO", "K. Any Categories in Event?  YES",
                          "L. Sex Categories:  YES.  MEN, WOMEN & MIXED",
                          "M. Team and Solo Categories(for triathlon-type events)?  YES",
                          "N. Class Categories:  E/ELITE   F/FUN   ",
                          "O. Design-your-own Categories:  YES  (To see a list or make changes, <F2>)"));
  EXPECT_EQ(Rows(TeamMeet(1)).back(), "J. Teams named?  YES (To see a list or make changes, press <F2>)");
  EXPECT_EQ(Rows(TeamMeet(0)).back(), "J. Teams named?  NO");
  EventSettings tooMany = TeamMeet(1);
  // Only the total is raised; the list still has one team. The total alone must therefore be
  // enough to turn the answer to NO and give the reason.
  tooMany.NumCat = 250;
  EXPECT_EQ(Rows(tooMany).back(), "J. Teams named?  NO  (a list of 250 is over the limit of 200)");
  EXPECT_THAT(Rows({.NumLegs = 2}), Contains("G. Entry forms include one blank each for: bib number & name"));
}

TEST(SummaryPage, MovesItsBarOverTheLines) {
  SetupDesk desk;
  desk.Open(WidestEvent());
  // The keys run on from one entry to the next, on one desk. Line A is on row 7 and O on row 23,
  // and the bar wraps at both ends. The names of the legs take rows 12 to 14, so once the legs are
  // unnamed the last line moves up from 23 to 20.
  const std::pair<std::string_view, int> moves[] = {
      {"", 7},
      {"<Up>", 23},
      {"<Ctrl+X>", 7},
      {"<End><Ctrl+E>", 22},
      {"<Home>p[", 7},
      {"G<Esc>", 15},
      {"k<Up><Enter>", 19},
      {"j<Down><Enter><End>j<Up><Enter>", 18},
      {"e<Up><Enter>", 11},
      {"<End><Enter><Down><Enter><End><Enter><Esc>", 20},
  };
  for (const auto& [keys, row] : moves) {
    desk.Type(keys);
    // The bar is known by its colour in column 3. The first argument needs its own parentheses,
    // because the macro would otherwise split it at the comma inside the braces.
    EXPECT_EQ((desk.Cells()[{row, 3}].Attribute), desk.Shared.Screen.ColourTable[Colour::Blanks])
        << keys << desk.Text();
  }
}

TEST(SummaryPage, OpensEachScreenOnTheLinesOwnItem) {
  // Each case opens the event afresh; the letter picks the line, the next keys change its item,
  // and the second text is what must then be on the screen. F2 has no list to open once categories
  // are refused or the total is 201, so the summary stays. In the last case the event has turned
  // to team scoring, and F2 must open the list of teams instead of the categories it had.
  const struct {
    std::string_view Keys;
    std::string_view Then;
  } cases[] = {
      {"e<Up><Enter>", "Legs Named?  NO"},
      {"fz<Enter>", "Z    B"},
      {"g<Up><Enter>", "Column(s):  2"},
      {"hz<Enter>", "Z     X2"},  // Padded to its width, as it is saved.
      {"i <Enter>", "for:  Bibs, Informational"},
      {"bNew<Enter>", "events)?  YES"},  // Team and solo outlasts the question about team scoring.
      {"m<Up><Enter>", "events)?  NO"},
      {"n<Backspace><Enter>", "Class Categories:  F/FUN"},
      {"o<Up><Enter>", "Age Categories:  YES"},
      {"bLost<Shift+Tab><Shift+Tab><Enter>", "Name of Event: Ekiden"},
      {"k<Up><Enter><F2>", "SUMMARY PAGE"},
      {"o<Tab>201<Enter><F2>", "SUMMARY PAGE"},
      {"j<Down><Enter>l4<Enter>m <Enter><F2>", "Team Number"},
  };
  for (const auto& [keys, then] : cases) {
    SetupDesk desk;
    desk.Open(WidestEvent());
    desk.Walk({{keys, then}});
  }
}

TEST(SummaryPage, OffersTheTeamsOfAnEventThatOnceHadAgeGroups) {
  SetupDesk desk;
  desk.BeginNew();
  // The age group list is opened first, known by its RANGE heading, so the settings have already
  // held a list of another kind when team scoring is chosen. F2 must then show the heading of the
  // team list.
  desk.Walk(
      {{"<Enter><Down><Enter><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Down><Enter>", "RANGE"},
       {"<Esc><Esc><Esc><Tab><Tab><Tab><Tab><Tab><Down><Enter><Tab><Tab> <Enter>", "J. Teams named?  NO"},
       {"j <Enter><F2>", "Team Number"}});
}

TEST(SummaryPage, ShowsAndPrintsTheSettingsAsTheyWillBeSaved) {
  const struct {
    bool New;               // Otherwise from the summary page of a road race with two age groups.
    std::string_view Keys;  // Keys that leave a list in the settings which the event cannot keep.
    std::string_view Shown;
  } cases[] = {
      {false, "l<Tab>250<Enter>", "L. Other Categories:  NONE  (a list of 250 is over the limit of 200)"},
      {false, "h<Up><Enter>", "H. Any Categories in Event?  NO"},
      {true,
       "Meet<Tab><Tab><Tab><Tab><Tab><Down><Enter><Enter>7<Tab>Hawks<Esc><Esc><Tab><Tab><Tab><Tab><Tab><Up><Enter>"
       "<Enter>",
       "G. Team Scoring(for cross-country running, etc.): NO"},
      {true, "<Enter><Down><Enter><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab>250<Shift+Tab><Down><Enter>",
       "L. Other Categories:  NONE  (a list of 250 is over the limit of 200)"},
  };
  for (const auto& [isNew, keys, shown] : cases) {
    SCOPED_TRACE(keys);
    SetupDesk desk;
    if (isNew) {
      desk.BeginNew();
    } else {
      desk.Open(RoadRace().Settings);
    }
    // The same line is expected three times: after the change, after F2, which must not open a
    // list here, and after printing.
    desk.Walk({{keys, shown}, {"<F2>", shown}, {"<F4><Enter>", shown}});
    std::string printed;
    for (const PrintedPage& page : desk.Printer.Jobs.at(0).Pages) {
      for (const std::string& line : page) printed += line + "\n";
    }
    // The line end in the search proves that the printed line stops where the shown text does. The
    // two headings must be missing as well, since a list that will not be saved must not be
    // printed.
    EXPECT_THAT(printed, testing::HasSubstr(std::string(shown) + "\n"));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("Age Categories & Labels")));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("Team Numbers & Names")));

    desk.Walk({{"<F5>", "COMPLETE"}});
    // Read back from the disk, the event must ask for no list at all, which is what the page and
    // the paper said before the save.
    EXPECT_EQ(WantedListType(desk.Saved()), CatListType::None);
  }
}

TEST(SummaryPage, ShowsAndPrintsOnlyTheTeamsAndCategoriesThatHaveANumber) {
  // An entry may lack its number in two ways: the field was left blank, or it holds 0. In the
  // second case T1 is not expected on paper, because the last team, whose number was set to 0, is
  // checked beside T2 alone. The new event has no numbered team, so its answer is NO with a hint.
  const struct {
    std::optional<EventSettings> Opened;  // Otherwise a new event.
    std::string_view Keys;                // Keys that leave the list with entries that have no number.
    std::string_view Shown;
    std::vector<std::string_view> Printed;
    std::vector<std::string_view> LeftOut;
  } cases[] = {
      {TeamMeet(2), "<F2><F5>3<Enter><Ctrl+End>Hawks<F7>", "J. Teams named?  YES (To see", {"T1", "T2"}, {"Hawks"}},
      {TeamMeet(2), "<F2><F5>3<Enter><Ctrl+End><Shift+Tab>0<Tab>Hawks<F7>", "J. Teams named?  YES", {"T2"}, {"Hawks"}},
      {std::nullopt,
       "Meet<Tab><Tab><Tab><Tab><Tab><Down><Enter><Enter><Tab>Hawks<F7>",
       "J. Teams named?  NO  (no team has a number yet; press <F2> to number them)",
       {"J. Teams named?  NO\n"},
       {"Hawks", "Team Numbers"}},
      {WidestEvent(),
       "<F2><F5>2<Enter><Ctrl+End>SCHOOLS<F7>",
       "O. Design-your-own Categories:  YES",
       {"CLUBS"},
       {"SCHOOLS"}},
  };
  for (const auto& [opened, keys, shown, printed, leftOut] : cases) {
    SCOPED_TRACE(keys);
    SetupDesk desk;
    if (opened) {
      desk.Open(*opened);
    } else {
      desk.BeginNew();
    }
    // F2 must still open the list, even where the summary says NO, or the entries could never be
    // given their numbers. Esc leads back to the summary, from which the event is printed.
    desk.Walk({{keys, shown}, {"<F2>", kListKeys}, {"<Esc><F4><Enter>", shown}});
    const std::string before = PrintedText(desk.Printer.Jobs.at(0));
    for (const std::string_view text : printed) EXPECT_THAT(before, HasSubstr(text));
    for (const std::string_view text : leftOut) EXPECT_THAT(before, Not(HasSubstr(text)));

    // The event opens again as it was printed.
    desk.Walk({{"<F5>", "COMPLETE"}});
    desk.Type("<Enter>");
    // Opening without settings reads the file that was just saved instead of writing a new one.
    // The printer keeps its jobs across the two runs, so the second printout is job 1 and can be
    // compared with job 0.
    desk.Open();
    desk.Walk({{"<F4><Enter>", "SUMMARY PAGE"}});
    EXPECT_EQ(PrintedText(desk.Printer.Jobs.at(1)), before);
  }
}

TEST(SettingsPrintout, IsTheSummaryAndTheListOnAFullPage) {
  SetupDesk desk;
  desk.Open(RoadRace().Settings);
  // Raising the total to 3 adds a blank age group, which is printed too: its ages are left empty
  // and its label is 24 spaces wide.
  desk.Type("l<Tab>3<Enter><F4><Enter>");
  ASSERT_THAT(desk.Printer.Jobs, SizeIs(1));
  ASSERT_THAT(desk.Printer.Jobs[0].Pages, ElementsAre(SizeIs(66)));
  const PrintedPage& page = desk.Printer.Jobs[0].Pages[0];
  EXPECT_THAT(PrintedPage(page.begin(), page.begin() + 7),
              ElementsAre("", "", "PRELIMINARY INFORMATION FOR:", "Spring 5K   04/12/26", "", "",
                          "A. Name of File: EV    Drive/Dir: "));
  // Line A is at index 6 of the page, so L, the twelfth line, is at 6 + 11 = 17, and the list
  // follows it.
  EXPECT_THAT(PrintedPage(page.begin() + 17, page.begin() + 25),
              ElementsAre("L. Age Categories:  YES ", "", "   Age Categories & Labels:",
                          "             RANGE               LABEL", "         From 0  to 39      OPEN",
                          "         From 40 to 99      MASTERS", "         From    to " + std::string(24, ' '), ""));
}

TEST(SettingsPrintout, BreaksALongListIntoPages) {
  SetupDesk desk;
  desk.Open(TeamMeet(79));
  desk.Type("<F4><Enter>");
  const std::vector<PrintedPage> pages = desk.Printer.Jobs.at(0).Pages;
  ASSERT_THAT(pages, ElementsAre(SizeIs(66), SizeIs(66)));
  // Teams are printed two to a row from index 19. The row of teams 75 and 76 is the 38th, at 19 +
  // 37 = 56, and the rest goes to the next page, where team 79 stands alone at index 7.
  EXPECT_EQ(pages[0][18], "      Team Number    Team Name            Team Number    Team Name");
  EXPECT_EQ(pages[0][56], "          75     T75                          76     T76");
  EXPECT_EQ(pages[0][57], "");
  EXPECT_EQ(pages[1][2], "Preliminary Values:  Meet, 10/3");
  EXPECT_EQ(pages[1][3], "Page  2 ");
  EXPECT_EQ(pages[1][7], "          79     T79");

  // A page length of 0 turns page breaks off: the 19 lines above the list and its 40 rows, the
  // last half empty, come out as one page of 59.
  desk.Type("<F4><Tab>0<Enter>");
  EXPECT_THAT(desk.Printer.Jobs.at(1).Pages, ElementsAre(SizeIs(19 + 40)));
}

TEST(SettingsPrintout, PausesForPaperAndCountsItsCopiesAfresh) {
  SetupDesk desk;
  desk.Open(TeamMeet(79));
  // Takes the jobs away as it counts them, so each number covers just the keys given with it.
  const auto jobsAfter = [&](std::string_view keys) {
    desk.Type(keys);
    return std::exchange(desk.Printer.Jobs, {}).size();
  };
  EXPECT_EQ(jobsAfter("<F4><Esc>"), 0U);
  // A count of 0 prints one copy. The 3 is remembered by the next printing, which gets it with
  // Enter alone, and an Esc typed ahead stops the run after the first job.
  EXPECT_EQ(jobsAfter("<F4>0<Enter>"), 1U);
  EXPECT_EQ(jobsAfter("<F4>3<Enter>"), 3U);
  EXPECT_EQ(jobsAfter("<F4><Enter>"), 3U);
  EXPECT_EQ(jobsAfter("<F4><Enter><Esc>"), 1U);

  // With the pause switched on, printing stops after one job and the x does not move it on. Enter
  // lets two more out, while Esc prints nothing further and closes the box.
  EXPECT_EQ(jobsAfter("<F4><Tab><Tab><Down><Enter>x"), 1U);
  EXPECT_TRUE(desk.Shows("CHANGE PAPER, THEN PRESS <ENTER>"));
  EXPECT_EQ(jobsAfter("<Enter>"), 2U);
  EXPECT_EQ(jobsAfter("<Esc>"), 0U);
  EXPECT_FALSE(desk.Shows("CHANGE PAPER"));
}

TEST(SettingsPrintout, APrinterFaultLeadsBackToTheUnsavedPage) {
  SetupDesk desk;
  desk.Open(RoadRace().Settings);
  desk.Printer.Ready = false;
  // The new name is not saved before printing. It must survive both faults, a printer that is not
  // ready and one that fails once the job has begun, and still be there for F5 to save.
  desk.Walk({{"bChanged<Enter><F4><Enter>", "Printer Not Ready"}, {"<Enter>", "Try Again"}});
  desk.Printer.Ready = desk.Printer.Fails = true;
  desk.Walk({{"<Enter>", "< Continue >"}, {"<Enter>", "Name of Event: Changed"}, {"<F5>", "COMPLETE"}});
}

TEST(SettingsPrintout, APrintFileThatFailsIsShownAsADiskFault) {
  SetupDesk desk;
  desk.Open(RoadRace().Settings);
  // The output goes to a file here, so the message must speak of the file and not of a printer.
  desk.Printer.File = desk.Printer.Fails = true;
  desk.Walk({{"<F4><Enter>", "Unable to write to the print file"}});
  EXPECT_FALSE(desk.Shows("Printer Not Ready"));
}

}  // namespace
}  // namespace lapwell::setup
