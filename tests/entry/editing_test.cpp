/*
 * Drives the card through moving, paging, saving, searching and working out a pace. Most tests are
 * tables of keys: each case gets a fresh CardDesk, types, and compares the cursor, the status or
 * the saved record. A status of 4/3 is the fourth card with three entrants, that is, the blank
 * one. Searches rely on the names from Runners, where a full stop ends the number.
 */
#include "card_desk.h"
#include "entry/card_dialogs.h"

namespace lapwell::entry {
namespace {

// On the card of the road race.
constexpr Position kBib{11, 17};
constexpr Position kName{11, 26};
constexpr Position kMinutes{11, 57};
constexpr Position kSeconds{11, 60};
constexpr Position kSex{13, 22};
constexpr Position kAge{15, 22};

TEST(CardEditing, KeysMoveTheCursor) {
  // Leaves the name, the sex and the age as the stops of Enter.
  const std::string jump = "<Alt+J>s <Tab><Tab> <Tab> <Tab> <Enter>";
  // Four digits fill the bib and move on to the name; with that turned off under Alt+J, the cursor
  // stays on the bib's last cell, column 20. The 123 seconds are refused, so Tab leaves the cursor
  // behind them at 63. PgDn keeps to the same field on the next card, while F5 starts at the first
  // stop of Enter. Tab stops set under Alt+J bind Enter and F5 but not Shift+Tab, and last until
  // F8 or until an event is opened.
  const struct {
    std::string Keys;
    Position At;
  } cases[] = {
      {"<Enter>", kName},
      {"1234", kName},
      {"<Alt+J>a<Down><Enter>1234", {11, 20}},
      {"<Right><Right><Right><Right>", kName},
      {"<Tab><Left>", {11, 20}},
      {"<Shift+Tab>", kAge},
      {"<End><Tab>", kBib},
      {"<Ctrl+End><Home>", kBib},
      {"<Tab><Up><Down><F9>", kName},
      {"<Tab><Esc><Tab><Enter>", kName},
      {"<Tab><Alt+E><Esc>", kName},
      {"<Tab><F1> ", kName},
      {"<End><Shift+Tab>x", kSex},
      {"<Tab><Tab><Tab><Tab>123<Tab>", {11, 63}},
      {"<Tab><Tab><Tab>5<PgDn>", kMinutes},
      {"<Tab><Tab><Tab>5<F5>", kBib},
      {"<Tab>KIM<F7>", kBib},
      {jump + "<Enter><Enter>", kSex},
      {jump + "<End><Enter>", kName},
      {jump + "<End><Shift+Tab><Shift+Tab>", kSeconds},
      {jump + "1<F5>", kName},
      {jump + "<F8><End><Enter>", kBib},
      {jump + "1<Alt+F>o<Enter>", kBib},
  };
  for (const auto& [keys, at] : cases) {
    CardDesk card;
    card.Open(keys);
    EXPECT_EQ(card.Desk.Cursor().At, at) << keys;
    EXPECT_TRUE(card.Desk.Cursor().Visible) << keys;
  }
}

// Only one blank card follows the entrants, so a second PgDn on it stays at 2/1. Emptying the last
// of ten lowers the count to 9, but emptying the first of three leaves it at 3. With 1609 entrants
// there is no room for a blank card, and the form opens on the last entrant.
TEST(CardEditing, PagingStaysWithinTheEntrantsAndOneBlankCard) {
  const struct {
    int Entrants;
    std::string Keys;
    std::string Status;
  } cases[] = {
      {0, "<PgDn><F5><PgUp><Ctrl+PgDn><Alt+E>e<F7>", "1/0"},
      {0, "5<PgDn><PgDn>", "2/1"},
      {3, "<Ctrl+PgUp><PgUp>", "1/3"},
      {3, "<Ctrl+PgUp><F7>", "1/3"},
      {3, "<PgUp><F7>", "4/3"},
      {3, "<Ctrl+PgUp><Alt+E>e", "1/3"},
      {10, "<PgUp><Alt+E>e<PgDn>", "10/9"},
      {kFirstPageFull, "", "444/443"},
      {kFirstPageFull, "<Ctrl+PgDn>", "443/443"},
      {kFirstPageFull, "999<Ctrl+PgUp><Ctrl+PgDn>", "444/444"},
      {kFirstPageFull + 1, "<PgUp><Alt+E>e<PgUp><PgDn>", "444/443"},
      {1607, "", "1608/1607"},
      {1608, "", "1609/1608"},
      {1609, "", "1609/1609"},
  };
  for (const auto& [entrants, keys, status] : cases) {
    CardDesk card(entrants);
    card.Open(keys);
    EXPECT_EQ(card.Status(), status) << entrants << " " << keys;
  }
}

TEST(CardEditing, TheLastCardThatFitsIsKeptAndThereIsNoneAfterIt) {
  CardDesk card(1608);
  EXPECT_THAT(card.Open("<PgDn>9999LAST ONE<PgDn>"), HasSubstr("LIMIT REACHED"));
  // Opens the event again from card 1: the file is now full, so it comes up on its last entrant.
  EXPECT_THAT(card.Type("<Enter><Ctrl+PgUp><Alt+F>o<Enter>"), HasSubstr("9999     LAST ONE"));
  EXPECT_EQ(card.Status(), "1609/1609");
  EXPECT_EQ(card.Keys(), card.WantedKeys());
}

TEST(CardEditing, AFullFileSaysSoBeforeAnyKeyAndThenEditsItsLastEntrant) {
  CardDesk card(1609);
  const std::string before = card.File();
  EXPECT_THAT(card.Open(), HasSubstr("LIMIT REACHED"));
  EXPECT_EQ(card.File(), before);
  EXPECT_THAT(card.Type("<Enter>"), HasSubstr("RUNNER 1609."));
  EXPECT_EQ(card.Status(), "1609/1609");
  EXPECT_EQ(card.Desk.Cursor().At, kBib);

  card.Type("<Tab>LAST ONE<F7>");
  EXPECT_THAT(card.Desk.Text(), HasSubstr("LIMIT REACHED"));
  card.Type("<Enter><Esc><Enter>");
  EXPECT_THAT(std::string(card.Saved().Record(kRecordLimit)), testing::StartsWith("1609LAST ONE"));
  // Saving the last entrant again must replace the record and not add one.
  EXPECT_EQ(card.Saved().EntryCount, kRecordLimit);
  EXPECT_EQ(card.Keys(), card.WantedKeys());
}

TEST(CardEditing, SaysWhyATimeCannotBeLeftUntilItIsPutRight) {
  // A refused field that is full keeps the cursor on its last cell, and Backspace takes the
  // character to the left of it. So four of them turn 345.5 into 5, not 3, and one turns 1.2.3
  // into 1.23. The 75 does not fill the seconds: there the cursor stands after the 5, and
  // Backspace leaves 7.
  const struct {
    const char* Keys;
    const char* Reason;
    Position At;
    const char* Fix;
    const char* Saved;
  } cases[] = {
      {"<Tab><Tab><Tab><Tab>75", "seconds are 0 to 59.99", kSeconds, "<Backspace>", "       7   "},
      {"<Tab><Tab><Tab><Tab>345.5", "seconds are 0 to 59.99", kSeconds, "<Backspace><Backspace><Backspace><Backspace>",
       "       5   "},
      {"<Tab><Tab><Tab><Tab>1.2.3", "seconds are 0 to 59.99", kSeconds, "<Backspace>", "       1.23"},
      {"<Tab><Tab>.5", "hours are whole numbers", {11, 54}, "<Backspace>", " 5:00:00   "},
      {"<Tab><Tab><Tab>1.", "minutes are whole, 0 to 59", kMinutes, "<Del>", "    1:00   "},
      {"<Tab><Tab>2275", "minutes are whole, 0 to 59", kMinutes, "<Del>", "22:07:00   "},
  };
  for (const auto& [keys, reason, at, fix, saved] : cases) {
    CardDesk card;
    const std::string before = card.File();
    // Three ways to leave, by saving, paging and quitting; none may get past the wrong time or
    // write the file.
    card.Open(std::string(keys) + "<F7><PgDn><Esc>");
    EXPECT_THAT(card.Desk.Row(25), HasSubstr(std::string("NOT SAVED: ") + reason)) << keys;
    EXPECT_EQ(card.Desk.Cursor().At.Row, at.Row) << keys;
    EXPECT_GE(card.Desk.Cursor().At.Col, at.Col) << keys;
    EXPECT_EQ(card.File(), before) << keys;

    // The message goes as soon as the text is right, before any attempt to leave.
    card.Type(fix);
    EXPECT_THAT(card.Desk.Row(25), HasSubstr("<F5=Continue>")) << keys;
    EXPECT_EQ(card.Status(), "1/0") << keys;
    card.Type("<F7>");
    EXPECT_EQ(FieldOf(card.Saved().Record(kFirstEntrant), card.Event.Layout.FinalTimeText()), saved) << keys;
  }
}

// The entry file holds code page 437: a letter that it lacks is saved as its plain letter, and is printed so.
TEST(CardEditing, ALetterThatTheEntryFileCannotHoldIsSavedAsItsPlainLetter) {
  // In code page 437 \200 is Ç and \x94 is ö, so these stay. Nothing is seen of Œ and €, which
  // stand at the ends of the name, where STRIP would also take away a blank.
  for (const auto& [typed, saved] : {std::pair{"Ève Martin", "Eve Martin"},
                                     {"Çelik Ayşe", "\200elik Ayse"},
                                     {"Łucja Nowak-Żak", "Lucja Nowak-Zak"},
                                     {"Œdön€", "d\x94n"}}) {
    CardDesk card;
    card.Open("7<Tab>" + std::string(typed) + "<F7>");
    EXPECT_EQ(STRIP(FieldOf(card.Saved().Record(kFirstEntrant), card.Event.Layout.Nth(ColumnKind::Name, 1))), saved)
        << typed;
  }
}

TEST(CardEditing, HasHelpBeforeAndOnTheCard) {
  CardDesk card;
  card.Desk.InstallHelp();
  EXPECT_THAT(card.Start("<F1>"), HasSubstr("HELP PAGE 29."));
  EXPECT_THAT(card.Type(" <Enter><Alt+H>"), HasSubstr("HELP PAGE 27."));
}

TEST(CardSearch, GoesRoundFromAnyCard) {
  // Case does not matter, and the cursor lands on the match: "ner 7." begins three cells into the
  // name, at column 29. For "runner 44" the finds are 44, 440 and 441, while "runner 44." has one
  // match, to which F4 comes round again. The space after Tab asks for 12 as a whole, or F4 would
  // go on to 112. In update mode, after F3, the cursor goes to the bib instead.
  const struct {
    std::string Keys;
    std::string Status;
    Position At;
  } cases[] = {
      {"<Shift+F4>ner 7.<Enter>", "7/443", {11, 29}},  // From the blank card on a new page.
      {"<Shift+F4>runner 44<Enter><F4><F4>", "441/443", kName},
      {"<Shift+F4>runner 44.<Enter><F4>", "44/443", kName},
      {"<Ctrl+PgUp><Shift+F4>runner<Enter>", "1/443", kName},
      {"<Shift+F4>12<Tab> <Enter><F4>", "12/443", {11, 19}},
      {"<Tab>NEW<Ctrl+PgUp><Shift+F4>new<Enter>", "444/444", kName},
      {"<Tab>NEW<Shift+F4>nobody<Enter><Enter>", "444/444", {11, 29}},
      {"<F3>runner 44<Enter><F4>", "440/443", kBib},
      {"<F3>runner 9.<Enter><F5>runner 8.<Enter><F7>runner 7.<Enter>", "7/443", kBib},
  };
  for (const auto& [keys, status, at] : cases) {
    CardDesk card(kFirstPageFull);
    card.Open(keys);
    EXPECT_EQ(card.Status(), status) << keys;
    EXPECT_EQ(card.Desk.Cursor().At, at) << keys;
  }
}

TEST(CardSearch, UpdateModeAsksUntilItFindsOrIsCancelled) {
  CardDesk card(3);
  EXPECT_THAT(card.Start("<Down><Enter>"), HasSubstr("Search For:"));
  EXPECT_THAT(card.Desk.Row(2), HasSubstr("UPDATE"));
  EXPECT_THAT(card.Type("nobody<Enter>"), HasSubstr("NOT FOUND"));
  EXPECT_THAT(card.Type("<Enter>"), HasSubstr("Search For:"));
  // After a cancelled search F5 must not ask again, or the operator could not get out to the menu.
  EXPECT_THAT(card.Type("<Esc><F5>"), Not(HasSubstr("Search For:")));
  EXPECT_THAT(card.Type("<Alt+U>"), HasSubstr("Turn On Type-In /F3"));
  EXPECT_THAT(card.Type("t"), HasSubstr("TYPE-IN"));
}

TEST(CardPace, IsWorkedOutFromWhatWasJustTyped) {
  CardDesk card;
  EXPECT_THAT(card.Open("<Alt+U>pK<Tab>10<Enter>"), HasSubstr("No final time has been entered."));
  // The box still has K and 10 from before, so Enter is enough: one hour is 3600 seconds, and 3600
  // / 10 = 360, or 6:00.
  EXPECT_THAT(card.Type("<Enter><Tab><Tab>1<Alt+U>p<Enter>"), HasSubstr("PACING = 360.00 seconds per K"));
  EXPECT_THAT(card.Desk.Text(), HasSubstr("       (6:00    per K)"));
  // The time is in hundredths: 50 is half a second, and .5 / 10 = .05.
  EXPECT_EQ(PaceMessage({50}, {"M", 10})[1], "PACING = .05 seconds per M");
}

}  // namespace
}  // namespace lapwell::entry
