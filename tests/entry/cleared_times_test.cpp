// A time cleared on a card goes from the time files too, or their next save would give it back to the entrant; and a
// time given again on the card goes to the rows that were left blank.

#include "card_desk.h"
#include "event/entry_check.h"
#include "event/save_times.h"
#include "event/times_owed.h"

namespace lapwell::entry {
namespace {

constexpr TimeFileId kRegular{TimeFileKind::Regular, 1};
constexpr TimeFileId kAutoPlacing{TimeFileKind::AutoPlacing, 1};

// Update mode finds the first bib, and these keys then empty its hours, minutes and seconds.
const std::string kFindFirst = "<Down><Enter>1<Enter>";
const std::string kClearTime = "<Tab><Tab><Del><Del><Tab><Del><Del><Tab><Del><Del><Del><Del><Del>";

// Three runners whose times were saved from the spreadsheet: bib 1 on two rows, and a row without a bib.
struct TimedCards : CardDesk {
  TimedCards() : CardDesk(3) {
    for (const TimeFileId id : {kRegular, kAutoPlacing}) SaveTimes(Desk.Disks(), "EV1", Event, id, {1, Rows(id)});
  }

  static std::vector<TimeRow> Rows(TimeFileId id) {
    const bool places = id.Kind == TimeFileKind::AutoPlacing;
    return {{places ? "   1" : "", "   1", " 0 020.00"},
            {places ? "   2" : "", "   2", " 0 021.00"},
            {places ? "   3" : "", "    ", " 0 022.00"},
            {places ? "   4" : "", "   1", " 0 019.50"}};
  }

  std::vector<std::string> Times(TimeFileId id) {
    std::vector<std::string> times;
    const TimeFile file = ReadTimeFile(Desk.Disks(), "EV1", id).value();
    for (const TimeRow& row : file.Rows) {
      const std::string place = STRIP(row.PlaceText);
      times.push_back((place.empty() ? "" : place + ":") + STRIP(row.BibText) + "=" + STRIP(row.Time));
    }
    return times;
  }

  std::string FinalOf(int bib) {
    const EntryFile entries = Saved();
    return STRIP(FieldOf(entries.Record({bib + 1}), Event.Layout.FinalTimeText()));
  }
};

TEST(ClearedTimes, LeaveTheTimeFilesWithTheCardAndOnlyThen) {
  const struct {
    std::string Keys;
    std::vector<std::string> Regular;  // The auto placing file has the same, with places.
    std::string Final;                 // Of bib 1.
  } cases[] = {
      {kClearTime + "<F7>", {"1=", "2=0 021.00", "=0 022.00", "1="}, ""},
      {kClearTime + "<Esc><Enter>", {"1=", "2=0 021.00", "=0 022.00", "1="}, ""},
      {kClearTime + "<Shift+Tab>5<F7>", {"1=500", "2=0 021.00", "=0 022.00", "1=500"}, "5:00"},
      {kClearTime, {"1=0 020.00", "2=0 021.00", "=0 022.00", "1=0 019.50"}, "19.5"},
      {kClearTime + "<F7>1<Enter><Tab><Tab><Tab>1940<F7>", {"1=1940", "2=0 021.00", "=0 022.00", "1=1940"}, "19:40"},
  };
  for (const auto& [keys, regular, final] : cases) {
    TimedCards card;
    card.Start(kFindFirst + keys);
    EXPECT_EQ(card.Times(kRegular), regular) << keys;
    std::vector<std::string> placed = regular;
    for (std::size_t row = 0; row < placed.size(); ++row) placed[row].insert(0, std::to_string(row + 1) + ":");
    EXPECT_EQ(card.Times(kAutoPlacing), placed) << keys;
    EXPECT_EQ(card.FinalOf(1), final) << keys;
    EXPECT_EQ(card.FinalOf(2), "21") << keys;
    EXPECT_THAT(UnmergedBibs(card.Desk.Disks(), "EV1", card.Event, card.Saved()), testing::IsEmpty()) << keys;
  }
}

// A card that clears its time and takes another bib at once leaves the rows of both bibs alone: the new bib's time was
// never on the card, and is that entrant's to have at the next save of the times.
TEST(ClearedTimes, ACardThatAlsoTakesAnotherBibLeavesTheTimesOfThatBib) {
  TimedCards card;
  std::vector<TimeRow> rows = TimedCards::Rows(kRegular);
  rows.push_back({"", "   7", " 0 023.00"});
  WriteTimeFile(card.Desk.Disks(), "EV1", kRegular, {1, rows});
  card.Start(kFindFirst + "<Del><Del><Del><Del>7" + kClearTime + "<F7>");
  EXPECT_EQ(card.Times(kRegular),
            (std::vector<std::string>{"1=0 020.00", "2=0 021.00", "=0 022.00", "1=0 019.50", "7=0 023.00"}));
  EXPECT_EQ(card.FinalOf(1), "");
  EXPECT_EQ(UnmergedBibs(card.Desk.Disks(), "EV1", card.Event, card.Saved()), std::vector<std::string>{"7"});
}

// The cards are saved before the time files follow. A time file that cannot be written is told, and the next save
// tries it again.
TEST(ClearedTimes, ATimeFileThatFailsIsToldAndCompletedByTheNextSave) {
  TimedCards card;
  card.Start(kFindFirst + kClearTime);
  card.Desk.Files().Inject({.PathEnd = ".TM1"});
  card.Type("<F7>");
  EXPECT_GT(card.Desk.Bells, 0);
  EXPECT_EQ(card.FinalOf(1), "");
  EXPECT_EQ(UnmergedBibs(card.Desk.Disks(), "EV1", card.Event, card.Saved()), std::vector<std::string>{"1"});
  card.Type("<Enter><F7>");
  EXPECT_EQ(card.Times(kRegular), (std::vector<std::string>{"1=", "2=0 021.00", "=0 022.00", "1="}));
  EXPECT_THAT(UnmergedBibs(card.Desk.Disks(), "EV1", card.Event, card.Saved()), testing::IsEmpty());
}

// The cards are saved by then, so a time file that cannot follow them keeps nobody from leaving: Continue goes on, and
// the mark of what the time file owes stays for the next program that opens the event.
TEST(ClearedTimes, ATimeFileThatCannotFollowKeepsNobodyFromLeaving) {
  TimedCards card;
  card.Start(kFindFirst + kClearTime);
  card.Desk.Files().Inject({.PathEnd = ".TM1", .Code = FileCode::AccessDenied, .Lasting = true});
  EXPECT_THAT(card.Type("<Esc><Enter>"), HasSubstr("Access Denied"));
  card.Type("<Tab><Enter>");
  EXPECT_EQ(card.Desk.StartedProgram, "Lapwell");
  card.Desk.Files().Heal();
  EXPECT_EQ(card.FinalOf(1), "");
  EXPECT_TRUE(TimesOwedLeft(card.Desk.Disks(), "EV1"));
  PayTimesOwed(card.Desk.Disks(), "EV1", card.Event);
  EXPECT_THAT(UnmergedBibs(card.Desk.Disks(), "EV1", card.Event, card.Saved()), testing::IsEmpty());
}

}  // namespace
}  // namespace lapwell::entry
