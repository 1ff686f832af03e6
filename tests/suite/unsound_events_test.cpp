// Events whose files are not what they should be, met through the real programs from the main menu.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "event/time_file.h"
#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class UnsoundEvents : public testing::Test {
 protected:
  UnsoundEvents() { std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races_.Path()); }

  void Type(const std::string& keys, const std::string& thenShown) {
    window_.Type(keys);
    window_.Await(thenShown);
  }

  // With the marks of the events that are there, and without a mark of one that is not.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(races_.Path())) {
      names.push_back(file.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }

  const TempFolder races_;
  SuiteWindow window_{races_};
};

// As a save leaves them when the machine stops between writing the time file and merging it. The box names the bibs,
// and either way out of it is open.
TEST_F(UnsoundEvents, TimesThatNeverReachedTheEntrantsAreNamedAndPlacingGoesOnWithoutThemOrAfterASave) {
  WriteTimeFile(races_.AsDisks(), "SPRING", {TimeFileKind::Regular, 1},
                {1, {{"", " 101", "  2000.01"}, {"", " 102", "  1959.5 "}}});
  Type("fSPRING<Enter><Enter>", "Typed times of these bibs have not");
  EXPECT_THAT(window_.Text(), HasSubstr("101  102"));
  Type("<Enter>", "FINAL PLACING");
  Type("<Enter>", "Place Without Them");
  Type("<Tab><Enter>", "To continue, press <ENTER>");
  EXPECT_THAT(window_.Text(),
              AllOf(HasSubstr("PLACING BY CATEGORIES"), Not(HasSubstr("Ana Ruiz")), Not(HasSubstr("Ben Okafor"))));
  Type("<Enter>", "FINAL PLACING");
  Type("<Esc><Enter>", "Use UP & DOWN arrow keys");
  Type("s<Down><Enter><Enter>", "F7=Save & Cont");
  Type("<F7><Esc><Enter>", "Use UP & DOWN arrow keys");
  Type("f<Enter><Enter>", "To continue, press <ENTER>");
  EXPECT_THAT(window_.Text(), HasSubstr("Ben Okafor                   19:59.5"));
  EXPECT_THAT(window_.Text(), HasSubstr("Ana Ruiz                     20:00.01"));
}

// A time typed in the spreadsheet and cleared on the card stays cleared: placing has nothing to ask, and the next save
// of the times leaves it so.
TEST_F(UnsoundEvents, ATimeClearedOnTheCardStaysClearedThroughTheNextSaveOfTheTimes) {
  Type("sSPRING<Tab><Tab><Down><Enter>", "Regular Time File");
  Type("<Enter>", "F7=Save & Cont");
  Type("101<Enter><Enter>2130<Enter>102<Enter><Enter>2245<F7><Esc><Enter>", "Use UP & DOWN arrow keys");
  Type("c<Down><Enter>", "Search For:");
  Type("101<Enter>", "21:30");
  Type("<Tab><Tab><Tab><Del><Del><Tab><Del><Del><F7>", "Search For:");
  Type("<Esc><Esc>", "Return to Main Menu?");
  Type("<Enter>", "Use UP & DOWN arrow keys");
  for (const char* timesSaved : {"", "s<Down><Enter><Enter>"}) {
    if (*timesSaved != '\0') {
      Type(timesSaved, "F7=Save & Cont");
      Type("<F7><Esc><Enter>", "Use UP & DOWN arrow keys");
    }
    Type("f<Enter>", "FINAL PLACING");
    Type("<Enter>", "To continue, press <ENTER>");
    EXPECT_THAT(window_.Text(), AllOf(HasSubstr("Ben Okafor                   22:45"), Not(HasSubstr("Ana Ruiz"))))
        << timesSaved;
    Type("<Enter>", "FINAL PLACING");
    Type("<Esc><Enter>", "Use UP & DOWN arrow keys");
  }
  EXPECT_EQ(races_.Get("SPRING.TM1").substr(13), " 101         " + std::string(" 102  2245   "));
}

// Bib 109 belongs to nobody until Ana Ruiz's card, which had 101's time, takes it and drops that time in the same
// visit. Her own finish, typed for 109, stays in the time file, and placing names it until a save gives it to her.
TEST_F(UnsoundEvents, ACardThatClearsItsTimeAndTakesAnotherBibLeavesThatBibsTypedTime) {
  Type("sSPRING<Tab><Tab><Down><Enter>", "Regular Time File");
  Type("<Enter>", "F7=Save & Cont");
  Type("101<Enter><Enter>2130<Enter>109<Enter><Enter><Enter>2310<Esc><Enter>", "not be found in the Main Data File.");
  Type("<Enter>", "Use UP & DOWN arrow keys");
  Type("c<Down><Enter>", "Search For:");
  Type("101<Enter>", "21:30");
  Type("<Del><Del><Del><Del>109<Tab><Tab><Tab><Del><Del><Tab><Del><Del><F7>", "Search For:");
  Type("<Esc><Esc>", "Return to Main Menu?");
  Type("<Enter>", "Use UP & DOWN arrow keys");
  EXPECT_EQ(races_.Get("SPRING.TM1").substr(13), " 101  2130   " + std::string(" 109  2310   "));
  Type("f<Enter><Enter>", "Typed times of these bibs have not");
  EXPECT_THAT(window_.Text(), AllOf(HasSubstr("  109 "), Not(HasSubstr("101"))));
}

// The cards are saved before a time file that is read-only refuses to follow them, so the operator may still leave
// card entry. Placing then cannot complete the change, and names the file that the times wait for, until it takes them.
TEST_F(UnsoundEvents, AReadOnlyTimeFileKeepsNobodyInCardEntry) {
  Type("sSPRING<Tab><Tab><Down><Enter>", "Regular Time File");
  Type("<Enter>", "F7=Save & Cont");
  Type("101<Enter><Enter>2130<F7><Esc><Enter>", "Use UP & DOWN arrow keys");
  std::filesystem::permissions(races_ / "SPRING.TM1", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  Type("c<Down><Enter>", "Search For:");
  Type("101<Enter>", "21:30");
  Type("<Tab><Tab><Tab><Del><Del><Tab><Del><Del><Esc>", "Return to Main Menu?");
  Type("<Enter>", "The cards are saved. Their times");
  EXPECT_THAT(window_.Text(), HasSubstr("Access Denied"));
  Type("<Tab><Enter>", "Use UP & DOWN arrow keys");
  Type("f<Enter><Enter>", "Times saved before wait for a file");
  EXPECT_THAT(window_.Text(), HasSubstr("SPRING.TM1"));
  std::filesystem::permissions(races_ / "SPRING.TM1", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  Type("<Enter>", "To continue, press <ENTER>");
  EXPECT_THAT(window_.Text(), Not(HasSubstr("Ana Ruiz")));
}

// Card entry killed between saving a changed time and its time file: time entry and placing, opened next, finish the
// change, and the time stays as the card saved it.
TEST_F(UnsoundEvents, ACardSaveKilledBeforeItsTimeFileIsFinishedByTheNextProgram) {
  Type("sSPRING<Tab><Tab><Down><Enter>", "Regular Time File");
  Type("<Enter>", "F7=Save & Cont");
  Type("101<Enter><Enter>2130<F7><Esc><Enter>", "Use UP & DOWN arrow keys");
  std::filesystem::permissions(races_ / "SPRING.TM1", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  Type("c<Down><Enter>", "Search For:");
  Type("101<Enter>", "21:30");
  Type("<Tab><Tab><Tab><Del><Del>1850<F7>", "The cards are saved. Their times");
  kill(window_.Process.Id(), SIGKILL);
  std::filesystem::permissions(races_ / "SPRING.TM1", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_THAT(races_.Get(".SPRING.owed"), HasSubstr(" 101"));

  SuiteWindow next(races_);
  next.Type("sSPRING<Tab><Tab><Down><Enter>");
  next.Await("Regular Time File");
  next.Type("<Enter>");
  next.Await("F7=Save & Cont");
  EXPECT_THAT(next.Text(), HasSubstr("101 │    │ 18 │ 50"));
  next.Type("<F7><Esc><Enter>");
  next.AwaitMenu();
  next.Type("f<Enter><Enter>");
  next.Await("To continue, press <ENTER>");
  EXPECT_THAT(next.Text(), HasSubstr("Ana Ruiz                     18:50"));
  EXPECT_THAT(races_.Get("SPRING.TM1"), HasSubstr(" 101  1850"));
}

// A pipe where the mark of what the times owe belongs keeps no program waiting: placing names it, and once it is set
// aside, kept under another name, the event is placed as it stands.
TEST_F(UnsoundEvents, APipeInTheMarksPlaceIsNamedAndSetAside) {
  ASSERT_EQ(mkfifo((races_ / ".SPRING.owed").c_str(), 0644), 0);
  Type("fSPRING<Enter><Enter>", "cannot be read. It notes times saved");
  EXPECT_THAT(window_.Text(), HasSubstr(".SPRING.owed"));
  Type("<Tab><Enter>", "To continue, press <ENTER>");
  EXPECT_THAT(FileNames(), AllOf(testing::Contains(".SPRING.owed.aside"), Not(testing::Contains(".SPRING.owed"))));
  EXPECT_TRUE(std::filesystem::is_fifo(races_ / ".SPRING.owed.aside"));
}

// A folder where the third event's index belongs leaves nothing of that event once the operator gives up, and the
// second one made whole.
TEST_F(UnsoundEvents, ASeriesThatCannotBeCompletedLeavesNoHalfEvent) {
  std::filesystem::create_directory(races_ / "EV3.dx1");
  Type("m<Down><Enter>SPRING<Tab>EV2<Tab>EV3<Enter>Two<Enter>Three<Enter>", "Try Again");
  Type("<Tab><Enter>", "MULTI-EVENT/STAGE RACE FILE CREATION");
  EXPECT_THAT(FileNames(), testing::ElementsAre(".EV2.lock", ".SPRING.lock", "EV2", "EV2.PRE", "EV2.dx1", "EV3.dx1",
                                                "Lapwell.def", "SPRING", "SPRING.PRE", "SPRING.dx1"));
  EXPECT_THAT(races_.Get("EV2.PRE"), HasSubstr("\"Two\""));
  EXPECT_EQ(races_.Get("EV2.dx1"), races_.Get("SPRING.dx1"));
}

// OLD was placed by hand and then sorted for good, and that sort stopped before it could put its renumbered sort file
// in place. A series that makes OLD anew leaves none of that, so the new event is placed on its own times.
TEST_F(UnsoundEvents, ASeriesMadeOverAnEventWhoseSortWasCutShortTakesNoneOfItsPlaces) {
  for (const std::string_view end : {"", ".PRE", ".dx1"})
    races_.Put("OLD" + std::string(end), races_.Get("SPRING" + std::string(end)));
  races_.Put("OLD.$$S", "   12      24      33   ");
  races_.Put("OLD.$$O", "   13      22      34   ");
  Type("m<Down><Enter>SPRING<Tab>OLD<Enter>", "Existing file:");
  Type("<Tab><Enter>", "Type in the name and date");
  Type("Two<Enter>", "Use UP & DOWN arrow keys");
  EXPECT_THAT(FileNames(), AllOf(Not(testing::Contains("OLD.$$S")), Not(testing::Contains("OLD.$$O"))));

  Type(
      "nOLD<Enter>s<Down><Enter><Enter>101<Enter><Enter>2000.00102<Enter><Enter>2100.00103<Enter><Enter>2200.00"
      "<Esc><Enter>n",
      "Enter file name:");
  Type("<Esc>lOLD<Enter>", "Number of Entries Listed");
  Type("<Enter><Enter>", "Use UP & DOWN arrow keys");
  window_.Type("fOLD<Enter><Tab><Down><Enter>");  // Overall only.
  window_.AwaitThat("the results or the sort file's question", [&] {
    return window_.Text().find("To continue, press <ENTER>") != std::string::npos ||
           window_.Text().find("Use sort file") != std::string::npos;
  });
  EXPECT_THAT(window_.Text(), Not(HasSubstr("Use sort file")));
  EXPECT_THAT(window_.Text(), testing::ContainsRegex(
                                  "1 +101 +Ana Ruiz +20:00.*2 +102 +Ben Okafor +21:00.*3 +103 +Chloe Martin +22:00"));
}

}  // namespace
}  // namespace lapwell
