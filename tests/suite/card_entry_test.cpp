// Card entry as the real program meets the entry files that the operator may bring to it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "event/entry_file.h"
#include "kit/sample_events.h"
#include "kit/suite_window.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Record 0 is the header, so entrant n starts at n * kWidth in the saved file.
constexpr int kWidth = 72;  // Of the road race's records.

// Entrant n has bib n.
void PutRunners(const TempFolder& races, const std::string& name, int count) {
  // A count of 0 makes an event whose entry file has no entrants.
  const Event event = RoadRace();
  std::vector<std::string> records;
  for (int bib = 1; bib <= count; ++bib) {
    records.push_back(MakeRecord(event.Layout, {std::to_string(bib), "RUNNER " + std::to_string(bib)}));
  }
  PutEvent(races.AsDisks(), name, event, records);
}

// Returns before the cards are up, so the caller must first await the counter or the box it
// expects.
void OpenCards(SuiteWindow& window, const std::string& name) {
  window.Type("c");
  window.Await("Type-in New Entries");
  window.Type(name + "<Enter>");
}

// Waiting for the menu makes sure that the program has finished with the entry file before a test
// reads it.
void SaveAndLeave(SuiteWindow& window) {
  window.Type("<Esc>");
  window.Await("Return to Main Menu?");
  window.Type("<Enter>");
  window.AwaitMenu();
}

TEST(CardEntry, AFullFileSaysSoFirstAndThenEditsItsLastEntrant) {
  const TempFolder races;
  // 1609 entrants are the most that this event takes.
  PutRunners(races, "FULL", 1609);
  SuiteWindow window(races);
  OpenCards(window, "FULL");
  window.Await("LIMIT REACHED");
  EXPECT_THAT(window.Text(), HasSubstr("1609/1609"));
  window.Type("<Enter>");
  // The screen is drawn by another process, so the test must wait for the box to go before it
  // reads what was beneath.
  window.AwaitThat("the box to close", [&] { return window.Text().find("LIMIT REACHED") == std::string::npos; });
  EXPECT_THAT(window.Text(), HasSubstr("RUNNER 1609"));

  window.Type("<Tab>LAST ONE");
  SaveAndLeave(window);
  const std::string saved = races.Get("FULL");
  // The header counts itself: 1609 entrants give 1610.
  EXPECT_EQ(saved.substr(0, 6), " 1610 ");
  EXPECT_THAT(saved.substr(1609 * kWidth), StartsWith("1609LAST ONE"));
  EXPECT_THAT(saved.substr(1608 * kWidth, kWidth), StartsWith("1608RUNNER 1608"));
}

TEST(CardEntry, AFileWithABlankHeaderAndNoIndexOpensAtOnce) {
  const TempFolder races;
  PutRunners(races, "BLANK", 3);
  // Blanks the header alone; the three runners' records still follow it.
  races.Put("BLANK", std::string(kWidth, ' ') + races.Get("BLANK").substr(kWidth));
  std::filesystem::remove(races / "BLANK.dx1");
  SuiteWindow window(races);
  OpenCards(window, "BLANK");
  // The counter shows the card and then the number of entrants. A blank header counts as none, so
  // the first card is a new one.
  window.Await("1/0");
  EXPECT_THAT(window.Text(), Not(HasSubstr("corrupted or missing")));

  window.Type("7<Enter>NEW ONE");
  SaveAndLeave(window);
  // The new entrant takes record 1, where RUNNER 1 was, and the header becomes 2 for itself and
  // one entrant.
  EXPECT_THAT(races.Get("BLANK"), StartsWith(FitLeft(" 2", kWidth) + "   7NEW ONE"));
  EXPECT_TRUE(std::filesystem::exists(races / "BLANK.dx1"));
}

// From the bib, two Tabs lead to the hours, three to the minutes and four to the seconds. The fix
// takes out one character: 1.2.3 becomes 1.23, and .5 becomes 5 hours. In 2275 the typing runs on
// from the hours into the minutes, and 75 becomes 7.
TEST(CardEntry, SaysWhyATimeCannotBeLeftUntilItIsPutRight) {
  const struct {
    const char* Keys;
    const char* Reason;
    const char* Fix;
    const char* FinalTime;
  } cases[] = {
      {"<Tab><Tab><Tab><Tab>75", "seconds are 0 to 59.99", "<Backspace>", "       7   "},
      {"<Tab><Tab><Tab><Tab>1.2.3", "seconds are 0 to 59.99", "<Backspace>", "       1.23"},
      {"<Tab><Tab>.5", "hours are whole numbers", "<Backspace>", " 5:00:00   "},
      {"<Tab><Tab><Tab>1.", "minutes are whole, 0 to 59", "<Del>", "    1:00   "},
      {"<Tab><Tab>2275", "minutes are whole, 0 to 59", "<Del>", "22:07:00   "},
  };
  for (const auto& [keys, reason, fix, finalTime] : cases) {
    const TempFolder races;
    PutRunners(races, "CARDS", 0);
    SuiteWindow window(races);
    OpenCards(window, "CARDS");
    window.Await("1/0");
    window.Type(std::string("7") + keys + "<F7>");
    window.Await(std::string("NOT SAVED: ") + reason);
    window.Type(fix);
    window.Await("<F5=Continue>");
    // F7 has not moved on: the same card is still up and nothing has been counted.
    EXPECT_THAT(window.Text(), HasSubstr("1/0")) << keys;
    SaveAndLeave(window);

    const Event event = RoadRace();
    const EntryFile entries = ReadEntryFile(races.AsDisks(), "CARDS", event.Layout.TotalWidth());
    // Two records are the header and one entrant. The test stops here otherwise, because the next
    // line reads that entrant.
    ASSERT_EQ(entries.EntryCount, RecordNumber{2}) << keys;
    EXPECT_EQ(FieldOf(entries.Record(kFirstEntrant), event.Layout.FinalTimeText()), finalTime) << keys;
  }
}

TEST(CardEntry, AnotherEntrantsBibKeepsTheCardUntilItIsCleared) {
  const TempFolder races;
  PutRunners(races, "DUP", 3);
  const std::string before = races.Get("DUP");
  SuiteWindow window(races);
  OpenCards(window, "DUP");
  window.Await("4/3");
  // The new card opens with the cursor in its bib field, and each refusal must bring it back
  // there.
  const Position bib = window.Cursor();

  // The 2 typed in the first round stays in the field, so the later ways of leaving meet the same
  // refusal.
  for (const char* leave : {"2<Enter>", "<Tab>KIM<PgDn>", "<F7>", "<Esc>"}) {
    window.Type(leave);
    window.Await("The bib number entered is the same");
    window.Type("<Enter>");
    window.AwaitThat("the box to close", [&] { return window.Text().find("the same") == std::string::npos; });
    EXPECT_EQ(window.Cursor(), bib) << leave;
    EXPECT_THAT(window.Text(), HasSubstr("4/3")) << leave;
  }
  // None of the refused attempts has written to the file.
  EXPECT_EQ(races.Get("DUP"), before);

  // The bib field has four places, and four Dels empty it whatever it holds.
  window.Type("<Del><Del><Del><Del>9<Tab>KIM");
  SaveAndLeave(window);
  EXPECT_THAT(races.Get("DUP").substr(4 * kWidth), StartsWith("   9KIM"));
}

// As the names grid saves them: entrants 3 and 2 have one bib, and the index has both. The cards are paged over,
// and the program is left, without a word.
TEST(CardEntry, CardsThatCameWithOneBibArePagedOver) {
  const TempFolder races;
  const Event event = RoadRace();
  PutEvent(races.AsDisks(), "TWICE", event,
           {MakeRecord(event.Layout, {"1", "RUNNER 1"}), MakeRecord(event.Layout, {"2", "RUNNER 2"}),
            MakeRecord(event.Layout, {"2", "RUNNER 3"})});
  SuiteWindow window(races);
  OpenCards(window, "TWICE");
  window.Await("4/3");
  // The event opens on a new, empty card after the third, so three PgUps reach the first.
  window.Type("<PgUp><PgUp><PgUp>");
  window.Await("1/3");
  window.Type("<PgDn><PgDn>");
  window.Await("3/3");
  // The two cards with bib 2 are crossed backwards as well as forwards.
  window.Type("<PgUp>");
  window.Await("2/3");
  EXPECT_THAT(window.Text(), Not(HasSubstr("The bib number entered is the same")));
  // A box about the bib would keep the question about the main menu from coming up, and the wait
  // for it would fail.
  SaveAndLeave(window);
}

}  // namespace
}  // namespace lapwell
