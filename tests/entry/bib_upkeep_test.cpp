/*
 * Types at the entry form and checks when a bib that another card has is reported and holds the
 * card, and whether the bib index still agrees with the saved cards. The form opens on the blank
 * card after the entrants. Keys then reads the index back, and WantedKeys works out the same list
 * from the entry file. The first entrant is record 2, so four entrants give an EntryCount of 5.
 */
#include "card_desk.h"

namespace lapwell::entry {
namespace {

const std::string kWarningOff = "<Alt+U>b<Down><Enter>";
const std::string kUpkeepOff = "<Alt+U>b<Down><Down><Enter>";
// Goes with kUpkeepOff: its two ups undo the two downs there.
const std::string kUpkeepOnAgain = "<Alt+U>b<Up><Up><Enter>";

// A key found in the index is not enough for a warning: its card must still have the bib. In the
// last case card 1 changes from 1 to 9000 with upkeep off, so the key of bib 1 stays behind, and
// typing 1 must pass.
TEST(BibUpkeep, WarnsOfExactlyTheBibsThatAnotherCardHas) {
  const struct {
    std::string Keys;
    bool Warns;
  } cases[] = {
      {"7<Tab>", true},  // On another page.
      {"900<F5>900<Tab>", true},
      {"7<Tab><Enter><Shift+Tab><Tab>", true},
      {"7<Tab><Enter><F1> <Shift+Tab><Tab>", true},  // Though this card's key now sorts first.
      {"7<Tab><Enter><F5><Ctrl+PgUp><Shift+F4>7<Tab> <Enter><Left><Left><Left>9999<Ctrl+PgDn><F5>7<Tab>", true},
      {"<PgUp><Tab>", false},
      {"<Ctrl+PgUp>9000<Ctrl+PgDn><F5>1<Tab>", false},
      {"<Ctrl+PgUp><Alt+E>e<Ctrl+PgDn><F5>1<Tab>", false},
      {kWarningOff + "7<Tab>", false},
      {kUpkeepOff + "<Ctrl+PgUp>9000" + kUpkeepOnAgain + "<Ctrl+PgDn><F5>1<Tab>", false},  // A stale key.
  };
  for (const auto& [keys, warns] : cases) {
    // With 444 runners the blank card is number 445, past the 443 of the first page, where bib 7
    // is.
    CardDesk card(kFirstPageFull + 1);
    EXPECT_EQ(card.Open(keys).find(kDuplicate) != std::string::npos, warns) << keys;
  }
}

// Whatever key would take the card away, to another card, to the disk or out of the program, it is held at its bib.
TEST(BibUpkeep, AnotherEntrantsBibHoldsTheCardUntilItIsChangedOrCleared) {
  const Position bibField{11, 17};
  const char* const tries[] = {
      "<PgDn>",      "<PgUp>",  "<Ctrl+PgUp>", "<Ctrl+PgDn>", "<F5>",    "<F7>",       "<Esc>", "<Alt+F>",
      "<Alt+E>",     "<Alt+C>", "<Alt+S>",     "<F3>",        "<F4>",    "<Shift+F4>", "<Tab>", "<Enter>",
      "<Shift+Tab>", "<Home>",  "<End>",       "<F8>",        "<Alt+U>", "<Alt+J>",
  };
  for (const char* leave : tries) {
    CardDesk card(3);
    // Both files are taken before the form opens, so equal bytes later show that neither card nor
    // key was written.
    const std::string entries = card.File();
    const std::string index = card.File(".dx1");
    EXPECT_THAT(card.Open("2<Tab>"), HasSubstr(kDuplicate));
    card.Type("<Enter>");
    EXPECT_EQ(card.Desk.Cursor().At, bibField);
    EXPECT_THAT(card.Type(leave), HasSubstr(kDuplicate)) << leave;
    card.Type("<Enter>");
    EXPECT_EQ(card.Desk.Cursor().At, bibField) << leave;
    EXPECT_EQ(card.Status(), "4/3") << leave;
    EXPECT_EQ(card.File(), entries) << leave;
    EXPECT_EQ(card.File(".dx1"), index) << leave;
    EXPECT_FALSE(card.Desk.Ended()) << leave;
  }

  // The ways of the operator who does not read the box: on to the name, and away.
  for (const char* keys : {"<Tab>KIM<PgDn>", "<Tab>KIM<Esc><Enter>", "<Enter>KIM<F7>", "<Tab>KIM<Alt+F>e"}) {
    CardDesk card(3);
    const std::string entries = card.File();
    card.Open(std::string("2<Enter><Enter>") + keys + "<Enter>");
    EXPECT_EQ(card.Status(), "4/3") << keys;
    EXPECT_EQ(card.File(), entries) << keys;
    EXPECT_FALSE(card.Desk.Ended()) << keys;
  }

  for (const char* mend : {"9", "    "}) {
    CardDesk card(3);
    card.Open(std::string("2<Tab><Enter>") + mend + "<Tab>KIM<F7><Alt+F>e");
    EXPECT_TRUE(card.Desk.Ended()) << mend;
    EXPECT_EQ(card.Saved().EntryCount, RecordNumber{5}) << mend;
    EXPECT_EQ(card.Keys(), card.WantedKeys()) << mend;
  }
}

// Two cards that came with one bib, as a names grid may have saved them, are paged over, saved and left: only a bib
// typed here is held.
TEST(BibUpkeep, ABibThatTheCardAlreadyHadDoesNotHoldIt) {
  const Event event = RoadRace();
  std::vector<std::string> runners = Runners(event, 4);
  // Cards 2 and 3 now share bib 2.
  SetField(runners[2], event.Layout.Nth(ColumnKind::Bib, 1), "   2");
  for (const char* keys : {"<PgUp><PgUp><PgUp><PgUp>", "<Ctrl+PgUp><PgDn><PgDn><PgDn>", "<PgUp><PgUp><Tab>",
                           "<PgUp><PgUp><Ctrl+Home><Ctrl+End><Home><PgUp>"}) {
    CardDesk card;
    PutEvent(card.Desk.Disks(), "EV1", card.Event, runners);
    EXPECT_EQ(card.Open(keys).find(kDuplicate), std::string::npos) << keys;
    card.Type("<F7><Alt+F>e");
    EXPECT_TRUE(card.Desk.Ended()) << keys;
    EXPECT_EQ(card.Saved().EntryCount, RecordNumber{5}) << keys;
    EXPECT_EQ(card.Keys(), card.WantedKeys()) << keys;
  }

  CardDesk card;
  PutEvent(card.Desk.Disks(), "EV1", card.Event, runners);
  // The same bib 2, but typed, on card 4: now the box comes up and PgUp does not leave.
  EXPECT_THAT(card.Open("<PgUp><Del><Del><Del><Del>2<PgUp>"), HasSubstr(kDuplicate));
  EXPECT_EQ(card.Status(), "4/4");
}

// An emptied card in the middle keeps its place, so emptying card 2 takes away its own key and
// leaves that of card 3 as it was. Two cards with bib 2 have a key each, told apart by the record
// number. What was typed with upkeep off gets its key when Alt+U r builds the index anew.
TEST(BibUpkeep, TheSavedIndexHasTheKeysOfTheSavedCards) {
  for (const std::string& keys : std::vector<std::string>{
           "9<F5>8<PgUp>  77",
           "<PgUp>    ",
           "<PgUp><PgUp><Alt+E>e",
           "9<Alt+E>e",
           "<PgUp>   1<Enter><PgUp><Enter>   9<PgUp>",  // Held until the bib is changed.
           kWarningOff + "2<F5>2<F5>",
           kUpkeepOff + "9<F5><Alt+U>r",
       }) {
    CardDesk card(3);
    card.Open(keys + "<Alt+F>e");
    EXPECT_TRUE(card.Desk.Ended()) << keys;
    EXPECT_EQ(card.Keys(), card.WantedKeys()) << keys;
  }
}

TEST(BibUpkeep, CanBeTurnedOff) {
  CardDesk card(3);
  const std::string index = card.File(".dx1");
  // Adds a card with the duplicate 2 and empties card 1; with upkeep on, either would change the
  // index.
  card.Open(kUpkeepOff + "2<Ctrl+PgUp><Alt+E>e<F7>");
  EXPECT_EQ(card.Saved().EntryCount, RecordNumber{5});
  EXPECT_EQ(card.File(".dx1"), index);
}

TEST(BibUpkeep, KeepsToTheFirstLegAfterALaterOneIsIndexed) {
  CardDesk card(0, Triathlon());
  // Five tabs lead from the first leg's bib, over name, hours, minutes and seconds, to the second
  // leg's, where card 1 gets 51. Alt+U r then indexes that leg. Were its index used from there on,
  // the 51 typed as card 2's first bib would be found and hold the card.
  card.Open("1<Tab><Tab><Tab><Tab><Tab>51<F5><Alt+U>r<Down><Enter>51<F7>");
  EXPECT_EQ(card.Keys(2), std::vector<std::string>{"  51-2   "});
  EXPECT_EQ(card.Keys(1), (std::vector<std::string>{"   1-2   ", "  51-3   "}));
}

}  // namespace
}  // namespace lapwell::entry
