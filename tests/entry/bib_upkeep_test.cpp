#include "card_desk.h"

namespace lapwell::entry {
namespace {

const std::string kWarningOff = "<Alt+U>b<Down><Enter>";
const std::string kUpkeepOff = "<Alt+U>b<Down><Down><Enter>";
const std::string kUpkeepOnAgain = "<Alt+U>b<Up><Up><Enter>";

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
    CardDesk card(kFirstPageFull + 1);
    EXPECT_EQ(card.Open(keys).find(kDuplicate) != std::string::npos, warns) << keys;
  }
}

TEST(BibUpkeep, AWarningStopsTheKeyAndLeavesTheIndexAlone) {
  CardDesk card(3);
  const std::string index = card.File(".dx1");
  EXPECT_THAT(card.Open("2<PgDn>"), HasSubstr(kDuplicate));
  card.Type("<Enter>");
  EXPECT_EQ(card.Status(), "4/3");
  EXPECT_EQ(card.Desk.Cursor().At, (Position{11, 26}));
  EXPECT_EQ(card.File(".dx1"), index);
}

TEST(BibUpkeep, TheSavedIndexHasTheKeysOfTheSavedCards) {
  for (const std::string& keys : std::vector<std::string>{
           "9<F5>8<PgUp>  77",
           "<PgUp>    ",
           "<PgUp><PgUp><Alt+E>e",
           "9<Alt+E>e",
           "<PgUp>   1<Enter><PgUp>",  // Goes on in spite of the warning.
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
  card.Open(kUpkeepOff + "2<Ctrl+PgUp><Alt+E>e<F7>");
  EXPECT_EQ(card.Saved().EntryCount, RecordNumber{5});
  EXPECT_EQ(card.File(".dx1"), index);
}

TEST(BibUpkeep, KeepsToTheFirstLegAfterALaterOneIsIndexed) {
  CardDesk card(0, Triathlon());
  card.Open("1<Tab><Tab><Tab><Tab><Tab>51<F5><Alt+U>r<Down><Enter>51<F7>");
  EXPECT_EQ(card.Keys(2), std::vector<std::string>{"  51-2   "});
  EXPECT_EQ(card.Keys(1), (std::vector<std::string>{"   1-2   ", "  51-3   "}));
}

}  // namespace
}  // namespace lapwell::entry
