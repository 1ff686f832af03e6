// Whole days' work through the real programs, from the main menu, with nothing but keys.

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

// As one would read it out: a line to each '/', with single blanks between its words.
std::string Words(const std::string& text) {
  // Ruled lines of nine or more dashes or stars go first, so that the blank lines they leave are
  // swallowed with the line ends. Line ends must become slashes before blanks are merged, as that
  // pattern matches line ends too. For example, two words, an empty line and a third word come out
  // as A B/C.
  const std::string lines = std::regex_replace(text, std::regex(R"([-*]{9,})"), "");
  return std::regex_replace(std::regex_replace(lines, std::regex(R"(\s*\n\s*)"), "/"), std::regex(R"(\s+)"), " ");
}

// The count must not be negative, as the recursion ends only at zero.
std::string Times(int count, const std::string& keys) { return count == 0 ? "" : keys + Times(count - 1, keys); }

// Drives one window over a folder of its own for each test. Type sends keys and returns when the
// given text is seen, and TypeUpToMenu does so for keys that end at the main menu, so calls can
// follow one another without pauses.
class RaceDay : public testing::Test {
 protected:
  // Each call waits for a text that is not on the screen yet, so no key is ever typed into a printout.
  void Type(const std::string& keys, const std::string& thenShown) {
    window_.Type(keys);
    window_.Await(thenShown);
  }
  void TypeUpToMenu(const std::string& keys) {
    // The n opens the menu's file name box, whose prompt proves that the menu has been reached.
    // Esc then closes the box, leaving the menu ready for the next keys.
    Type(keys + "n", "Enter file name:");
    window_.Type("<Esc>");
  }
  void CopyExample() { std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races_.Path()); }
  std::string Screen() const { return Words(window_.Text()); }

  const TempFolder races_;
  // Declared after the folder because it starts the program there, and so it is also destroyed
  // before the folder.
  SuiteWindow window_{races_, {{"LAPWELL_PRINTER", races_ / "paper"}}};
};

TEST_F(RaceDay, TheFirstRaceOfTheReadme) {
  CopyExample();
  // Times are typed as bare digits, so 1842 is 18:42. The Enter between bib and time passes over
  // the hours.
  Type(
      "sSPRING<Tab><Tab><Down><Enter><Enter>"
      "102<Enter><Enter>1842<Enter>105<Enter><Enter>1905<Enter>106<Enter><Enter>1905<Enter>101<Enter><Enter>2130<Enter>"
      "<F7><Esc><Enter>f<Enter><Enter>",
      "To continue, press <ENTER>");
  // Bibs 105 and 106 share 19:05 but stand in different categories, so each is first and there is
  // no tie to settle.
  EXPECT_THAT(Screen(), HasSubstr("/MEN'S OPEN/1 102 Ben Okafor 18:42/MEN'S MASTERS/1 106 Frank Weber 19:05/"
                                  "WOMEN'S OPEN/1 105 Eva Lindqvist 19:05/2 101 Ana Ruiz 21:30/To continue"));
  window_.Type("<Enter><Esc><Enter>e");
  EXPECT_EQ(window_.AwaitEnd(), 0);
}

TEST_F(RaceDay, ARoadRaceFromSetupToPrintedCategoriesWithATieSettledByHand) {
  Type("p<Enter>HILL<Enter>Hill Run<Tab>06/01/26<Enter><Down><Enter><Down>" + Times(10, "<Tab>") +
           "<Down><Tab>2<Enter>0039OPEN<Enter>4099VETS<F7><F5>",
       "PRELIMINARY INFORMATION COMPLETE");
  std::string cards = "<Enter>c<Enter>";
  for (const char* entrant : {"1<Enter>Ann*w30", "2<Enter>Bea*w35", "3<Enter>José*m50", "4<Enter>Dee*w22"}) {
    // The star stands for four Enters, which pass over the fields between name and sex.
    cards += std::regex_replace(entrant, std::regex("\\*"), Times(4, "<Enter>")) + "<F5>";
  }
  TypeUpToMenu(cards + "<Esc><Enter>");
  // Bib 1 gets no typed time, yet comes out with the 20:01.5 of bib 2, which makes the tie. Bib 4
  // does fill the hours, so 1 and 0203 give 1:02:03.
  TypeUpToMenu(
      "s<Down><Enter><Enter>2<Enter><Enter>2001.5<Shift+F5>1<Down><Home>"
      "3<Enter><Enter>2115<Enter>4<Enter>1<Enter>0203<F7><Esc><Enter>");

  Type("f<Enter><Down><Tab><Tab><Tab><Down><Enter><Enter>", "PLACING ADJUSTMENT SCREEN");
  // The tied runner listed first is given place 2 and the other place 1, which puts Ann ahead of
  // Bea.
  Type("2<Down>1<F7>", "PRINTING COMPLETED");
  EXPECT_THAT(Words(races_.Get("paper")),
              HasSubstr("/PLACING BY CATEGORIES/Hill Run 06/01/26/MEN'S VETS/PLACE BIB# NAME FINAL TIME/1 3 José 21:15/"
                        "WOMEN'S OPEN/PLACE BIB# NAME FINAL TIME/1 1 Ann 20:01.5/2 2 Bea 20:01.5/3 4 Dee 1:02:03/"));
  EXPECT_EQ(races_.Get("HILL.sor"), "   12      23      3   4   4   5");
}

TEST_F(RaceDay, ARelayWithSplits) {
  Type("p<Enter>RELAY<Enter>Relay<Tab><Tab>2<Tab><Down><Enter>out<Tab>back<Enter><Tab> <Tab> <Enter><F5>",
       "PRELIMINARY INFORMATION COMPLETE");
  TypeUpToMenu("<Enter>s<Enter>11<Enter>Al<Enter>12<Enter>Bo<Enter>21<Enter>Cy<Enter>22<Enter>Di<Esc><Enter>");
  TypeUpToMenu("s<Down><Enter><Home><Enter><Home><Enter>11<Enter><Enter>1000<Enter>21<Enter><Enter>1130<Esc><Enter>");
  TypeUpToMenu(
      "s<Down><Enter><End><Enter><End><Enter><Enter>22<Enter><Enter>2015<Enter>12<Enter><Enter>2200<Esc><Enter>");

  Type("f<Enter><Enter>", "To continue, press <ENTER>");
  // Times are typed as read at the end of each leg, and the second leg is the difference. Di has
  // 20:15 less 11:30, or 8:45, and Bo has 22:00 less 10:00, or 12:00. Team 2 wins on the total.
  EXPECT_THAT(Screen(),
              HasSubstr("/1 21 OUT Cy 11:30/22 BACK Di 8:45 20:15/2 11 OUT Al 10:00/12 BACK Bo 12:00 22:00/"));
  Type("<Enter>", "Split Time Placing?");
  Type(Times(4, "<Tab>") + "<Down><Enter><Enter>", "To continue, press <ENTER>");
  // Placed by the first split, the order turns round, as 10:00 beats 11:30.
  EXPECT_THAT(Screen(), HasSubstr("/1 11 OUT Al 10:00/12 BACK Bo 12:00 22:00/2 21 OUT Cy 11:30/"));
}

TEST_F(RaceDay, ATeamMeetWithAutoPlacing) {
  Type("p<Enter>MEET<Enter>Meet" + Times(5, "<Tab>") +
           "<Down><Enter><Tab>2<Tab><Tab>2<Tab><Down><Tab>1<Tab>1<Enter>"
           "<Tab>Hares<Tab><Tab>Foxes<F7><F5>",
       "PRELIMINARY INFORMATION COMPLETE");
  TypeUpToMenu(
      "<Enter>s<Enter>1<Enter>Al<Enter>1<Enter>2<Enter>Bo<Enter>1<Enter>3<Enter>Cy<Enter>2<Enter>"
      "4<Enter>Di<Enter>2<Enter>5<Enter>Ed<Esc><Enter>");
  std::string finish = "s<Down><Enter><Down><Enter>";
  // All five get the same time, so the places can come only from the order of entry.
  for (const char* bib : {"3", "5", "1", "4", "2"}) finish += bib + std::string("<Enter><Enter>1900<Enter>");
  TypeUpToMenu(finish + "<Esc><Enter>");

  Type("f<Enter><Enter><Up><Enter>", "Auto Placing File");
  Type("<Enter>", "To continue, press <ENTER>");
  // Ed, bib 5, finishes second but has no team and takes no team place. The others count 1, 2, 3
  // and 4 in the order Cy, Al, Di, Bo, so Foxes score 1 + 3 = 4 and Hares 2 + 4 = 6.
  EXPECT_THAT(Screen(), HasSubstr("/Foxes TEAM PLACE: 1 SCORE: 4/1 1 3 Cy 19:00/2 3 4 Di 19:00/"
                                  "Hares TEAM PLACE: 2 SCORE: 6/1 2 1 Al 19:00/2 4 2 Bo 19:00/"));
}

TEST_F(RaceDay, ASeriesFromCreationToTotals) {
  CopyExample();
  const auto timeEvent = [&](const std::string& name, const std::string& rows) {
    // The colon stands for the two Enters between bib and time. No Enter follows a time, because
    // seven characters such as 2000.01 fill the field and the next digits go to the next line.
    TypeUpToMenu("n" + name + "<Enter>s<Down><Enter><Enter>" +
                 std::regex_replace(rows, std::regex(":"), "<Enter><Enter>") + "<Esc><Enter>");
  };
  timeEvent("SPRING", "103:1000.00101:2000.01102:2000.03");
  TypeUpToMenu("m<Down><Enter>SPRING<Tab>EV2<Tab>EV3<Enter>Two<Enter>Three<Enter>");
  timeEvent("EV2", "102:2000.00101:2000.02");
  timeEvent("EV3", "103:1000.00102:1959.99101:2000.00");

  Type("m<Enter><Tab><Tab>SPRING<Tab>EV2<Tab>EV3<Enter><Up><Tab><Up><Enter>", "End . . . To continue:");
  const std::string results = Words(races_.Get("SPRING.ASC"));
  // The totals differ by one hundredth of a second. Bib 102 has 20:00.03 + 20:00.00 + 19:59.99 =
  // 1:00:00.02, and bib 101 has 20:00.01 + 20:00.02 + 20:00.00 = 1:00:00.03.
  EXPECT_THAT(results, HasSubstr("/1 102 Ben Okafor 1 20:00.03/2 20:00/3 19:59.99 1:00:00.02/"
                                 "2 101 Ana Ruiz 1 20:00.01/2 20:00.02/3 20:00 1:00:00.03/"));
  // Her two times add up to only 20:00, which would win if a missed event were let through.
  EXPECT_THAT(results, testing::Not(HasSubstr("Chloe"))) << "she missed the second event";
}

TEST_F(RaceDay, AListSortedForGoodStillTakesTimes) {
  CopyExample();
  Type("lSPRING<Tab><Tab><Tab><Down><Tab><Down><Enter>2<Enter><Down><Enter>", "Number of Entries Listed: 6");
  EXPECT_THAT(Screen(),
              HasSubstr("/105 Eva Lindqvist W 31/103 Chloe Martin W 45/102 Ben Okafor M 34/104 Dev Patel M 52/"));
  // The entrants no longer stand in bib order, and the time typed for 101 must still reach Ana
  // Ruiz.
  Type("<Enter><Enter>s<Down><Enter><Enter>101<Enter><Enter>2130<Esc><Enter>f<Enter><Enter>",
       "To continue, press <ENTER>");
  EXPECT_THAT(Screen(), HasSubstr("/WOMEN'S OPEN/1 101 Ana Ruiz 21:30/"));
}

struct ChooserCall {
  std::string Caller;
  std::string Keys;   // Up to the chooser.
  std::string Shown;  // After it has been given the event.
};

// GoogleTest finds this by its argument type and prints the caller's name in place of the raw
// bytes of the parameter.
void PrintTo(const ChooserCall& call, std::ostream* out) { *out << call.Caller; }

// Each parameter is one place that opens the chooser, and the test checks that the choice is
// brought back to that same place.
class TheChooser : public RaceDay, public testing::WithParamInterface<ChooserCall> {};

TEST_P(TheChooser, ComesBackToItsCaller) {
  CopyExample();
  // This caller needs an event with teams, so one is set up first. Its keys then give no file name
  // and rely on the event just used.
  if (GetParam().Caller == "CrewRank") {
    TypeUpToMenu("p<Enter>MEET<Enter>" + Times(5, "<Tab>") + "<Down><Enter><Enter><F7><F5><Enter>");
  }
  Type(GetParam().Keys, "Dirs/Drives");
  // End goes to the last entry of the list. SPRING comes after MEET, so it is still the one taken
  // when both are there.
  Type("<Tab><Down><End><Enter>", GetParam().Shown);
}

// Steps back over three fields to the button that opens the chooser; two of the callers need four
// steps and spell them out.
const std::string kBack3 = Times(3, "<Shift+Tab>") + "<Enter>";
// The blanks up to the border are part of the match, so remains of a longer name would fail it.
const std::string kNamed = "│ SPRING   │";

// The caller also becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    From, TheChooser,
    testing::Values(ChooserCall{"Menu", "n" + kBack3, "New File Name.  If you need to change"},
                    ChooserCall{"MenuPlacing", "f" + kBack3, "Send Output To"},
                    ChooserCall{"NewEvent", "p<Enter>" + kBack3, "There's an existing file"},
                    ChooserCall{"OldEvent", "p<Down><Enter>" + kBack3, "Name of Event: Spring 5K"},
                    ChooserCall{"Cards", "c" + kBack3, "EVENT: Spring 5K"},
                    ChooserCall{"Spreadsheet", "s" + kBack3, kNamed},
                    ChooserCall{"OpenGrid", "sSPRING<Enter><Alt+F>o" + kBack3, kNamed},
                    ChooserCall{"Listing", "l" + kBack3, kNamed},
                    ChooserCall{"Placer", "fSPRING<Enter>" + Times(4, "<Shift+Tab>") + "<Enter>", "│ C:\\ "},
                    ChooserCall{"CrewRank", "f<Enter>" + Times(4, "<Shift+Tab>") + "<Enter>", kNamed},
                    ChooserCall{"SeriesScoring", "m<Enter>Tour" + kBack3, "│ Tour "},
                    ChooserCall{"SeriesCreation", "m<Down><Enter>ONE" + kBack3, "│ ONE "}),
    [](const testing::TestParamInfo<ChooserCall>& test) { return test.param.Caller; });

}  // namespace
}  // namespace lapwell
