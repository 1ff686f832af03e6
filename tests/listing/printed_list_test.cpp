/*
 * Runs listings to a printer that records its jobs, then compares the pages line by line. Each
 * copy is a job of its own, made of pages whose length the user can type, and flags on the printer
 * let a test refuse or fail a job. Printed joins the pages of the jobs so far, so its counts grow
 * from one listing to the next on the same desk.
 */
#include "roster_desk.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Every page that has been printed, without the blanks at the ends of its lines.
std::vector<PrintedPage> Printed(const Desk& desk) {
  std::vector<PrintedPage> pages;
  for (const PrintJob& job : desk.Printer.Jobs) pages.insert(pages.end(), job.Pages.begin(), job.Pages.end());
  for (PrintedPage& page : pages) {
    for (std::string& line : page) line = std::string(TrimCtl(line, Trim::Right));
  }
  return pages;
}

TEST(PrintedList, EachCopyHasItsHeadersAndWholePages) {
  Desk desk;
  StartRoster(desk, RoadRace(), Runners(RoadRace(), 3));
  desk.Type(kToPrinter + "2<Tab>12<Enter>");
  const std::string titles = "  BIB #         NAME              HR MN SEC     SX  AGE";
  // Of the 12 lines, 8 are header, 2 hold entrants and 2 stay blank at the foot, so the third
  // runner goes to a second page, whose header has 7.
  const PrintedPage first{"",
                          "",
                          "                                LIST OF ENTRIES",
                          "                       EVENT: Spring 5K    DATE: 04/12/26",
                          "",
                          "",
                          titles,
                          "",
                          "     1   RUNNER 1.",
                          "     2   RUNNER 2.",
                          "",
                          ""};
  const PrintedPage second{"",
                           "",
                           "Page 2",
                           "Spring 5K  04/12/26",
                           "",
                           titles,
                           "",
                           "     3   RUNNER 3.",
                           "    END.  Number of Entries Listed:  3",
                           "",
                           "",
                           ""};
  EXPECT_THAT(Printed(desk), ElementsAre(first, second, first, second));
  EXPECT_TRUE(Shows(desk, "PRINTING COMPLETED"));

  // No number is typed this time. Two pages more, and not one, also show that the page length is
  // still 12.
  desk.Type("<Enter><Tab><Enter><Enter><Enter>");
  EXPECT_THAT(Printed(desk), SizeIs(6)) << "the number of copies is 1 again";
  desk.Type("<Esc><Enter>");
  EXPECT_EQ(desk.Shared.LinesPerPage, 12);
}

TEST(PrintedList, WithoutPaginationThereIsOneHeaderAndNoFilling) {
  const Event event = MakeEvent({.NumLegs = 2});
  Desk desk;
  StartRoster(desk, event, Runners(event, 30));
  desk.Type(kToPrinter + "<Tab>0<Enter>");
  // A length of 0 gives one page of 7 + 90 + 2 = 99 lines, as each of the 30 entrants takes three.
  ASSERT_THAT(Printed(desk), ElementsAre(SizeIs(7 + 30 * 3 + 2)));
  EXPECT_THAT(Printed(desk)[0].back(), HasSubstr("Listed:  30"));
}

TEST(PrintedList, APauseSendsTheSheetAndWaitsForPaper) {
  Desk desk;
  StartRoster(desk, RoadRace(), Runners(RoadRace(), 9));
  desk.Type(kToPrinter + "<Tab>12<Tab><Down><Enter>");
  // The sheet ends after its 8 header lines and 2 entrants, without the 2 blank lines that would
  // fill it to 12.
  EXPECT_THAT(Printed(desk), ElementsAre(SizeIs(10)));
  desk.Type("x<Esc><Esc>");
  EXPECT_TRUE(Shows(desk, "CHANGE PAPER"));
  EXPECT_TRUE(desk.Cursor().Visible);
  desk.Type("<Enter><Esc><Enter>");
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_THAT(Printed(desk), SizeIs(2));
}

TEST(PrintedList, EscStopsAllCopiesAndFinishesTheSheet) {
  Desk desk;
  StartRoster(desk, RoadRace(), Runners(RoadRace(), 200));
  desk.Type(kToPrinter + "3<Enter><Esc>");
  EXPECT_TRUE(Shows(desk, "Printing Interrupted"));
  desk.Type("<Esc><Tab><Enter>");
  EXPECT_TRUE(Shows(desk, "LIST ENTRIES"));
  // No length was typed, so the page has 66 lines, and though three copies were asked for, this
  // page is all that was printed.
  EXPECT_THAT(Printed(desk), ElementsAre(SizeIs(66)));
}

// A queue that does not take a job is not ready either: Try Again prints that copy whole, and Start Over prints no
// more.
TEST(PrintedList, APrinterThatIsNotReadyOrFailsTheJobIsTriedAgainOrGivenUp) {
  for (const bool tryAgain : {true, false}) {
    Desk desk;
    StartRoster(desk, RoadRace(), Runners(RoadRace(), 3));
    desk.Printer.Ready = false;
    desk.Type(kToPrinter + "2<Enter><Enter>");
    EXPECT_TRUE(Shows(desk, "Printer Not Ready"));
    // The printer is ready now but the job fails, which has to give the same message.
    desk.Printer.Ready = desk.Printer.Fails = true;
    desk.Type("<Enter>");
    EXPECT_TRUE(Shows(desk, "Printer Not Ready"));
    EXPECT_TRUE(Shows(desk, "< Start Over >"));
    desk.Printer.Fails = false;
    desk.Type(tryAgain ? "<Enter>" : "<Tab><Enter>");
    EXPECT_EQ(Shows(desk, "PRINTING COMPLETED"), tryAgain);
    EXPECT_EQ(Shows(desk, "LIST ENTRIES"), !tryAgain);
    // A failed job is not among Jobs, so trying again leaves one job for each of the two copies.
    EXPECT_THAT(desk.Printer.Jobs, SizeIs(tryAgain ? 2 : 0));
  }
}

// Trying again is safe, because a failed job leaves the file as it was.
TEST(PrintedList, APrintFileThatFailsIsShownAsADiskFaultAndTriedAgain) {
  Desk desk;
  StartRoster(desk, RoadRace(), Runners(RoadRace(), 1));
  desk.Printer.File = desk.Printer.Fails = true;
  desk.Type(kToPrinter + "<Enter>");
  EXPECT_TRUE(Shows(desk, "Unable to write to the print file"));
  EXPECT_FALSE(Shows(desk, "Printer Not Ready"));
  desk.Printer.Fails = false;
  desk.Type("<Enter>");
  EXPECT_TRUE(Shows(desk, "PRINTING COMPLETED"));
  EXPECT_THAT(desk.Printer.Jobs, SizeIs(1));
}

}  // namespace
}  // namespace lapwell::listing
