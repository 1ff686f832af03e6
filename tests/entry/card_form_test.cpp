/*
 * Checks how the card is laid out for a road race, an interval start, a relay and the widest
 * events, and that what is typed reaches both the screen and the saved record. The smaller events
 * are compared with drawings of the screen through Rows. For the widest ones the test makes a text
 * for each field and looks for it at the position that LayOutCard gives.
 */
#include "entry/card_form.h"

#include "card_desk.h"

namespace lapwell::entry {
namespace {

// Both ends are included. The newline in front answers to the one that opens each raw string, so
// that a drawing can start on a line of its own.
std::string Rows(const Desk& desk, int first, int last) {
  std::string rows = "\n";
  for (int row = first; row <= last; ++row) rows += desk.Row(row) + "\n";
  return rows;
}

TEST(CardForm, OfARoadRace) {
  CardDesk card;
  card.Open("12<Enter>KIM LARSEN<Enter>1<Enter>2<Enter>3.5<Enter>w34");
  EXPECT_EQ(Rows(card.Desk, 1, 17), R"(
   File    Edit    Continue    Jump    Search    Utilities    Help
                                                                       TYPE-IN



       ╒════════════════════════════════════════════════════════════════╕
       │               EVENT: Spring 5K    DATE: 04/12/26               │
       │────────────────────────────────────────────────────────────────│
       │                                                                │
       │        BIB #             NAME                  TIME            │
       │          12     KIM LARSEN                   1: 2:03.5         │
       │                                                                │
       │        SEX: W   M/ MEN  W/ WOMEN                               │
       │                                                                │
       │        AGE: 34                                                 │
       │                                                                │
       ╘════════════════════════════════════════════════════════════════╛
)");
  EXPECT_EQ(card.Desk.Row(25), "  <F5=Continue> <F4=Repeat Search> <F7=Save & Cont> <F8=Reset Jump> │   1/0");
  const ColourTable& colours = card.Desk.Shared.Screen.ColourTable;
  // The name field covers columns 26 to 48; the cell after it must be back in the colour of the
  // card.
  EXPECT_EQ((card.Desk.Cells()[{11, 48}].Attribute), colours[Colour::Blanks]);
  EXPECT_EQ((card.Desk.Cells()[{11, 49}].Attribute), colours[Colour::MainScreen]);
}

TEST(CardForm, OfAnIntervalStartWithItsSplits) {
  CardDesk card(0, TimeTrial());
  // A full field moves on without Enter: ACME and FAST fill four cells each, 25 the minutes and
  // 30.25 the seconds, so the 9 lands in the team number. The split is the time less the start:
  // 1:25:30.25 - 1:00:00 = 25:30.25.
  card.Open("1<Enter><Enter><Enter>7<Enter>LEE<Enter>ACMEFAST1<Enter>2530.259<Alt+U>s");
  EXPECT_EQ(Rows(card.Desk, 10, 20), R"(
│      Starting Interval Time:  1:00:00                                        │
│                                                                              │
│        BIB #             NAME               CLUB   BIKE        TIME          │
│           7     LEE                         ACME   FAST      1:25:30.25      │
│                                                                              │
│        TEAM NUMBER:     9                                                    │
│                                                                              │
╘═┌───────────────────── [ SPLITS ] ────────────────────┐══════════════════════╛
  │ BIB:          NAME:                     SPLIT TIME: │
  │    7          LEE                         25:30.25  │
  │                  FINAL TIME:   25:30.25             │
)");
}

TEST(CardForm, OfARelayWithItsSplits) {
  CardDesk card(0, Triathlon());
  // Times are typed as the clock stood at the end of each leg, and the box shows the differences:
  // BO has 21:00 - 10:05.5 = 10:54.5. CY has no time yet, so that split stays blank.
  card.Open("1<Enter>ANN<Enter><Enter>1005.5<Enter>2<Enter>BO<Enter><Enter>21<Enter>3<Enter>CY<Alt+U>s");
  EXPECT_EQ(Rows(card.Desk, 11, 20), R"(
       │           BIB #             NAME                  TIME         │
       │ SWIM:        1     ANN                           :10:05.5      │
       │ BIKE:        2     BO                            :21:00        │
       │ RUN:         3     CY                            :  :          │
       │                                                                │
  ┌───────────────────── [ SPLITS ] ────────────────────┐═══════════════╛
  │ BIB: LEG:     NAME:                     SPLIT TIME: │
  │    1 SWIM     ANN                         10:05.5   │
  │    2 BIKE     BO                          10:54.5   │
  │    3 RUN      CY                                    │
)");
}

// The 45:00 of the third leg cannot be divided between BO and CY when the second leg has no time,
// so both splits stay blank instead of CY getting the time since ANN.
TEST(CardForm, ALegAfterAnUntypedOneHasNoSplit) {
  CardDesk card(0, Triathlon());
  card.Open(
      "1<Enter>ANN<Enter><Enter>1005.5<Enter>2<Enter>BO<Enter><Enter><Enter><Enter>3<Enter>CY<Enter><Enter>45<Alt+U>s");
  EXPECT_EQ(Rows(card.Desk, 18, 20), R"(
  │    1 SWIM     ANN                         10:05.5   │
  │    2 BIKE     BO                                    │
  │    3 RUN      CY                                    │
)");
  card.Type("<Esc><F7>");
  const std::string saved(card.Saved().Record(kFirstEntrant));
  // The record agrees with the box: LegTime(3) is blank, while the 45:00 typed on the last leg is
  // kept as the final time.
  EXPECT_EQ(FieldOf(saved, card.Event.Layout.LegTime(3)), std::string(11, ' '));
  EXPECT_EQ(FieldOf(saved, card.Event.Layout.FinalTimeText()), "   45:00   ");
}

// Every cell of every field is typed into, and must show and be saved as typed.
TEST(CardForm, OfTheWidestEventsFitsAndEdits) {
  for (const bool intervalStart : {false, true}) {
    const Event event = MakeEvent({.IntervalStart = intervalStart,
                                   .NumLegs = intervalStart ? 7 : 8,
                                   .NumExtraCols = 3,
                                   .BlanksCode = {true, true, true},
                                   .AnyCategories = true,
                                   .SexCat = SexCat::MenWomenAndMixed,
                                   .TeamType = TeamType::TeamAndSolo,
                                   .NumClasses = 2,
                                   .ClassCode = {"A", "X"},
                                   .ClassName = {"ELITE", "OPEN"},
                                   .DesignOwn = true});
    std::vector<std::string> texts;
    std::string typed;
    for (const Column& column : event.Layout.Lead()) {
      const std::string letter = column.Kind == ColumnKind::TeamOrSolo ? "T" : "X";
      // Each field gets a digit of its own, from 1 to 9 and round again, repeated over its whole
      // width, so that a shifted or swapped field shows. Since each text fills its field, the
      // texts can be typed one after another without Enter.
      std::string digits(column.ColWidth, static_cast<char>('1' + texts.size() % 9));
      // Keeps the minutes below 60, as the card refuses more: 77 becomes 57. The seconds have a
      // fixed 12.34 for the same reason.
      if (column.Kind == ColumnKind::Minutes) digits.front() = '5';
      texts.push_back(column.ColWidth == 1 ? letter : column.Kind == ColumnKind::Seconds ? "12.34" : digits);
      typed += texts.back();
    }
    CardDesk card(0, event);
    // F7 saves and goes on to a blank card; PgUp brings the typed one back for the comparisons.
    card.Open(typed + "<F7><PgUp>");

    const CardForm form = LayOutCard(event);
    // Row 25 belongs to the line of keys and status, so the frame has to end above it.
    EXPECT_LT(form.Frame.Bottom, 25);
    for (int field = 0; field < event.Layout.NumLead; ++field) {
      EXPECT_EQ(TextAt(card.Desk.Cells(), form.Fields[field], event.Layout.Columns[field].ColWidth), texts[field]);
      // The right side of the frame must still close the row, whatever fields stand in it.
      EXPECT_TRUE(card.Desk.Row(form.Fields[field].Row).ends_with("│"));
    }
    EXPECT_THAT(card.Desk.Text(), HasSubstr("CLASS: X   A/ ELITE  X/ OPEN"));
    // The lead columns come first in the record and in the order of typing, so its front equals
    // all the texts joined.
    EXPECT_EQ(card.Saved().Record(kFirstEntrant).substr(0, typed.size()), typed);

    const std::string jump = card.Type("<Alt+J>s");
    // The box that sets the stops of Enter shows a bracket for each field; a lower count would
    // mean that some found no room.
    EXPECT_EQ(std::ranges::count(jump, '['), event.Layout.NumLead) << jump;
  }
}

}  // namespace
}  // namespace lapwell::entry
