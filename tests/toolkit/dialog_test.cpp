/*
 * Runs dialogs and pick lists as small programs on a Desk, feeds them keys and mouse events, and
 * checks the screen, the cursor and the answers that come back. Most dialog tests share Sample,
 * whose constructor opens one dialog with several kinds of item and returns while it waits for
 * input. What is then typed or clicked drives it, and once it closes, the result and the last
 * focus are copied out for the test to compare. Tests that need another layout start a program of
 * their own.
 */
#include "toolkit/widgets/dialog.h"

#include <gmock/gmock.h>

#include "kit/desk.h"
#include "kit/screen_text.h"
#include "platform/painter.h"

namespace lapwell {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using enum MouseEvent::Action;

// Results for buttons that only these tests have. Closing with kMore keeps what was entered, as Ok
// does; kAway drops it, as Cancel does.
constexpr DialogResult kMore{8};
constexpr DialogResult kAway{9};

struct Answers {
  std::string Name = "kim";
  int Laps = 12;
  bool First = false;
  bool Second = true;
  int Size = 0;

  // Puts the answers in one line for comparing: the defaults give kim,12,-X,0.
  std::string Text() const {
    return Name + "," + std::to_string(Laps) + "," + (First ? "X" : "-") + (Second ? "X" : "-") + "," +
           std::to_string(Size);
  }
};

struct Sample : Desk {
  // Focus counts from 1 through the items and then the buttons: Name, Laps, First, Second and Size
  // are 1 to 5, then OK, More, Away and Help 6 to 9. It is captured by value, and the name is
  // stored in Given, because the dialog is still open when the constructor returns.
  Sample(int focus = 1, std::string name = "kim") {
    Shared.Screen.MouseOn = true;
    Given.Name = std::move(name);
    Start([this, focus](Program& program) {
      Dialog dialog{
          .Box = {{2, 2, 11, 44}, FrameStyle::Double, Window1(program.Console), Shadow::None, "Title"},
          .HelpTopic = HelpPage{7},
          .Items = {Field{"Name:", {3, 10, 17}, Given.Name},
                    Field{"Laps:", {3, 30, 34}, Given.Laps, CharMask::Digits, false, FrameStyle::None},
                    CheckBox{"First", {6, 3}, Given.First}, CheckBox{"Second", {7, 3}, Given.Second},
                    OptionGroup{{{"S", {6, 20}}, {"M", {7, 20}}, {"L", {6, 30}}},
                                Given.Size,
                                FrameStyle::Single,
                                {"Size", {5, 20}}}},
          .Buttons = {OkButton({11, 3}),
                      {"More", {11, 11}, kMore, true},
                      {"Away", {11, 21}, kAway},
                      HelpButton({11, 31})},
          .Captions = {{"Hello", {9, 3}}},
          .FocusItem = focus,
      };
      Result = DIALBOX(program.Console, dialog);
      // The dialog is local to the program, so the focus it ends with has to be copied out.
      Focus = dialog.FocusItem;
    });
  }

  void Click(Position at) { Send({MouseEvent{LeftDown, at}, MouseEvent{LeftUp, at}}); }
  bool IsIn(Colour element, Position at) const { return Cells()[at].Attribute == Shared.Screen.ColourTable[element]; }

  Answers Given;
  // Empty for as long as the dialog is open.
  std::optional<DialogResult> Result;
  int Focus = 0;
};

TEST(Dialog, IsDrawnAsDeclaredAndLeavesNoTrace) {
  Sample sample;
  // The box's area is what lies inside the frame: rows 2 to 11 put the border on rows 1 and 12.
  EXPECT_THAT(sample.Text(), StartsWith("╔[Title]════════════════════════════════════╗\n"
                                        "║       ┌────────┐                          ║\n"
                                        "║  Name:│ kim    │     Laps:  12            ║\n"
                                        "║       └────────┘                          ║\n"
                                        "║                ┌─Size────────────┐        ║\n"
                                        "║ [ ] First      │ (•) S     ( ) L │        ║\n"
                                        "║ [X] Second     │ ( ) M           │        ║\n"
                                        "║                └─────────────────┘        ║\n"
                                        "║ Hello                                     ║\n"
                                        "╟───────────────────────────────────────────╢\n"
                                        "║ < OK >  < More >  < Away >  < Help >      ║\n"
                                        "╚═══════════════════════════════════════════╝\n"));
  // The m of kim and the end of the OK button: while a field has the focus, OK is highlighted as
  // the button that Enter stands for. On another button the highlight moves there, as checked
  // below.
  EXPECT_TRUE(sample.IsIn(Colour::Window1Bold, {3, 13}) && sample.IsIn(Colour::Window1Highlight, {11, 8}));
  for (const Position next : {Position{3, 33}, {6, 4}, {7, 4}, {6, 21}, {11, 5}, {11, 13}}) {
    sample.Type("<Tab>");
    EXPECT_EQ(sample.Cursor().At, next);
  }
  EXPECT_TRUE(sample.IsIn(Colour::Window1, {3, 13}) && sample.IsIn(Colour::Window1, {11, 8}));
  EXPECT_TRUE(sample.IsIn(Colour::Window1Highlight, {11, 11}));
  sample.Type("<Esc>");
  // The screen is blank again, as before the dialog. The focus is reported even after Esc: six
  // tabs from item 1 lead to 7, the More button.
  EXPECT_EQ(sample.Cells(), CellBuffer{});
  EXPECT_EQ(std::tuple(sample.Focus, sample.Cursor().Visible), std::tuple(7, false));
}

TEST(Dialog, KeysGiveTheAnswers) {
  using enum DialogResult;
  // Each case gives the first focus, the keys, the result and the answers. A character typed first
  // replaces a field's text, while a first <Right>, <Home> or <Backspace> keeps it for editing. A
  // refused key counts as the first too, so x3 turns 12 into 123. Tabs go round: from item 1 two
  // Shift+Tabs pass Help and reach Away. A focus of 99 falls back to the first item.
  const std::tuple<int, std::string, DialogResult, std::string> cases[] = {
      {1, "Lee<Tab>7<Tab> <Down> <Tab><Down><Enter>", Ok, "Lee,7,X-,1"},
      {1, "Lee<Tab>7<Tab> <Esc>", Cancel, "kim,12,-X,0"},
      {1, "Lee<Shift+Tab><Shift+Tab><Enter>", kAway, "kim,12,-X,0"},
      {1, "Lee<Shift+Tab><Shift+Tab><Shift+Tab><Enter>", kMore, "Lee,12,-X,0"},
      {9, "<Tab><Left>X<Enter>", Ok, "kiX,12,-X,0"},
      {1, "<Right>X<Enter>", Ok, "kim X,12,-X,0"},
      {1, "<Home>X<F1><Up>Y<Enter>", Ok, "XYm,12,-X,0"},
      {1, "<Backspace>X<Enter>", Ok, "kiX,12,-X,0"},
      {1, "<Ins><Home> a b c d<Enter>", Ok, "a b c,12,-X,0"},
      {2, "x3<Enter>", Ok, "kim,123,-X,0"},
      {2, "<Right>3<Home><Del><Del><Del><Enter>", Ok, "kim,0,-X,0"},
      {3, "<Up> <Down><Down> <Enter>", Ok, "kim,12,X-,0"},
      {5, "<Right><Enter>", Ok, "kim,12,-X,2"},
      {5, "<Left><Enter>", Ok, "kim,12,-X,1"},
      {5, "<Up><Enter>", Ok, "kim,12,-X,2"},
      {99, "Z<Enter>", Ok, "Z,12,-X,0"},
  };
  for (const auto& [focus, keys, result, answers] : cases) {
    Sample sample(focus);
    sample.Type(keys);
    EXPECT_EQ(sample.Result, result) << keys;
    EXPECT_EQ(sample.Given.Text(), answers) << keys;
  }
}

// A thin line under a check box or a button, which blinks away a third of the time, is missed in a busy window.
TEST(Dialog, TheTerminalShowsAFocusThatIsNoTextFieldAsABlock) {
  // In these terminal sequences 3 asks for a blinking underline and 1 for a blinking block. The
  // items are a text field, a check box, the options and the OK button.
  const std::pair<int, const char*> cases[] = {{1, "\033[3 q"}, {3, "\033[1 q"}, {5, "\033[1 q"}, {6, "\033[1 q"}};
  for (const auto& [focus, shape] : cases) {
    Sample sample(focus);
    Painted painted;
    const std::string bytes = Paint(painted, {.Cells = sample.Cells(), .Cursor = sample.Cursor()}, {});
    EXPECT_TRUE(sample.Cursor().Visible);
    EXPECT_THAT(bytes, HasSubstr(shape)) << "focus on item " << focus;
  }
}

// What is typed comes back, even where it is the part of a longer text that the field showed.
TEST(Dialog, ATextTooLongForItsFieldScrollsAndComesBackAsEdited) {
  Sample sample(3, "overlong text");
  EXPECT_THAT(sample.Row(3), HasSubstr("│ overlo►│"));
  // Back from item 3 to the name. Without the focus it showed the start of the text; with it, the
  // end, and the cursor stands behind the last letter.
  sample.Type("<Shift+Tab><Shift+Tab>");
  EXPECT_THAT(sample.Row(3), HasSubstr("│◄g text │"));
  EXPECT_EQ(sample.Cursor().At, (Position{3, 17}));

  for (const auto& [keys, name] : {std::pair{"overlo<Enter>", "overlo"},
                                   {"<Backspace><Enter>", "overlong tex"},
                                   {"<Home>X<Enter>", "Xverlong text"},
                                   {"<Left><Left>XY<Enter>", "overlong teXY"},
                                   {"abcdefgh<Enter>", "abcdef"}}) {
    Sample edited(1, "overlong text");
    edited.Type(keys);
    EXPECT_EQ(edited.Given.Name, name) << keys;
  }
}

// Right as the first key puts a blank after the text only where the field has room for it, so that a field filled
// to its width, left and come back to, still holds no more than its width.
TEST(Dialog, AFieldHoldsItsWidthWhateverTheFirstKey) {
  struct Case {
    CharMask Mask;
    int Width;
    // How many characters the field takes in all; with 0 it is as many as it shows. Six shown and
    // 10 held means that the text scrolls.
    int Holds;
    std::string Typed;  // Before the field is left and come back to.
    std::string Then;
    std::string Name;
  };
  const auto lettersAndBlank = static_cast<CharMask>(33);
  const std::string name34(34, 'n');
  // In the full date <Right> adds no blank, <Left> goes onto the 6 and 7 overwrites it. Eight
  // letters in a field for ten still leave room for the blank and the x.
  const Case cases[] = {
      {CharMask::FreeText, 34, 0, name34, "<Right><Left>-", name34.substr(1) + "-"},
      {CharMask::FreeText, 8, 0, "30/05/26", "<Right><Left>7", "30/05/27"},
      {lettersAndBlank, 6, 0, "nnnnnn", "<Right><Left>z", "nnnnnz"},
      {CharMask::FreeText, 6, 10, "nnnnnnnnnn", "<Right><Left>-", "nnnnnnnnn-"},
      {CharMask::FreeText, 6, 10, "nnnnnnnn", "<Right>x", "nnnnnnnn x"},
      {CharMask::FreeText, 6, 0, "nnnn", "<Right>x", "nnnn x"},
  };
  for (const Case& c : cases) {
    Desk desk;
    std::string name;
    // Gives the dialog a second item, so that the field can be left and come back to.
    bool ticked = false;
    desk.Start([&](Program& program) {
      Dialog dialog{
          .Box = {{2, 2, 6, 60}},
          .Items =
              {Field{.Label = "Name:", .Area = {3, 10, 11 + c.Width}, .Answer = name, .Mask = c.Mask, .Holds = c.Holds},
               CheckBox{"Tie", {5, 3}, ticked}},
          .Buttons = {OkButton({6, 3})}};
      DIALBOX(program.Console, dialog);
    });
    desk.Type(c.Typed + "<Tab><Shift+Tab>" + c.Then + "<Enter>");
    EXPECT_EQ(name, c.Name) << c.Typed << c.Then;
  }
}

TEST(Dialog, HelpComesFromF1AndItsButtonAndTheDialogGoesOn) {
  Sample sample;
  sample.InstallHelp();
  // The focus is still on the name after the first round, so Shift+Tab goes round to the Help
  // button. Esc closes only the help page.
  for (const char* keys : {"<F1>", "<Shift+Tab><Enter>"}) {
    sample.Type(keys);
    EXPECT_EQ(sample.Row(1), "HELP PAGE 7.");
    EXPECT_FALSE(sample.Cursor().Visible);
    sample.Type("<Esc>");
    EXPECT_TRUE(!sample.Ended() && sample.Cursor().Visible);
  }
}

TEST(Dialog, FollowsTheMouse) {
  Sample sample;
  // The last letter of First, the L of the sizes, a caption that does nothing, and the laps, where
  // 5 then replaces 12.
  for (const Position at : {Position{6, 11}, {6, 34}, {9, 3}, {3, 31}}) sample.Click(at);
  sample.Type("5<Tab>");
  sample.Click({11, 18});
  EXPECT_EQ(sample.Result, kMore);
  EXPECT_EQ(sample.Given.Text(), "kim,5,XX,2");
}

TEST(Dialog, MayHaveOtherBracketsAnotherResultForEnterAndStayOnTheScreen) {
  for (const auto& [brackets, button] : {std::pair{Brackets::Round, "( OK )"}, {Brackets::Bars, "│ OK │"}}) {
    Desk desk;
    bool marked = false;
    Dialog dialog{.Box = {{2, 2, 4, 10}},
                  .Items = {CheckBox{"Tie", {2, 3}, marked}},
                  .Buttons = {OkButton({3, 3})},
                  .Afterwards = Afterwards::StayOnScreen,
                  .OnEnter = kAway,
                  .Brackets = brackets};
    std::optional<DialogResult> result;
    // Typed ahead, so the dialog finds its keys waiting and has closed by the time Start returns.
    desk.Type(" <Enter>");
    desk.Start([&](Program& program) { result = DIALBOX(program.Console, dialog); });
    EXPECT_EQ(result, kAway);
    // The blank did tick the box, as the row below shows, but kAway keeps no answers.
    EXPECT_FALSE(marked);
    EXPECT_EQ(desk.Row(2), "│ [X] Tie │") << "buttons above the bottom row get no line";
    EXPECT_THAT(desk.Row(3), HasSubstr(button));
  }
}

// Rows 2 to 6 show five items at a time. The three blanks before each letter leave room for the
// number of a mark.
PickList Numbers(int count) {
  PickList list{.TopLeft = {2, 3}, .Bottom = 6, .Colours = {.Bold = Attr{0x70}}, .Marking = true};
  for (int item = 0; item < count; ++item)
    list.ListItems.push_back("   " + std::string(1, static_cast<char>('a' + item)));
  return list;
}

TEST(PickList, MovesScrollsAndMarks) {
  // Each case gives the number of items, the keys, the choice, the first item shown and the marks
  // in the order they were set, counted from 0. A page moves the window and the choice by the same
  // amount, as far as the window can go: of 12 items the last window starts at 7, so a second page
  // down goes from 5 to 7, not 10. A second blank on an item takes its mark away.
  const std::tuple<int, std::string, int, int, std::vector<int>> cases[] = {
      {12, "<Up><Down><Ctrl+x><Ctrl+e>", 1, 0, {}},
      {12, "<PgDn>", 5, 5, {}},
      {12, "<PgDn><Ctrl+c>", 7, 7, {}},
      {12, "<End><Down><PgUp>", 6, 2, {}},
      {12, "<End><Ctrl+r><PgUp><Down><Tab><F1>", 5, 1, {}},
      {3, "<Down><PgDn><PgUp>", 1, 0, {}},
      {12, "<End> <Home> <Down> <End> <Home>", 0, 0, {0, 1}},
  };
  for (const auto& [count, keys, choice, first, marked] : cases) {
    Desk desk;
    PickList list = Numbers(count);
    // Out of range, so the list has to start at its first item.
    list.ListChoice = 99;
    desk.Type(keys + "<Enter>");
    desk.Start([&](Program& program) {
      EXPECT_EQ(SCROLWIN(program.Console, list, ListPlace::Alone, false), ListStatus::Picked);
    });
    EXPECT_EQ(std::tuple(list.ListChoice, list.FirstVisible, list.Marked), std::tuple(choice, first, marked)) << keys;
    EXPECT_EQ(desk.Cells(), CellBuffer{});
  }
}

TEST(PickList, FollowsTheMouse) {
  Desk desk;
  PickList list = Numbers(20);
  std::optional<ListStatus> status;
  desk.Start([&](Program& program) { status = SCROLWIN(program.Console, list, ListPlace::Alone, true); });
  // Presses the button and lets it go only at the given number of sleeps. The list repeats its
  // step while it waits, so two sleeps on the arrow move the choice by two, from 2 to 4.
  const auto hold = [&](Position at, int repeats) {
    desk.DuringSleep = [&] { return --repeats == 0 ? EventQueue{MouseEvent{LeftUp, at}} : EventQueue{}; };
    desk.Send({MouseEvent{LeftDown, at}});
    return list.ListChoice;
  };
  EXPECT_EQ(hold({4, 5}, 3), 2);   // An item.
  EXPECT_EQ(hold({6, 9}, 2), 4);   // The arrow.
  EXPECT_EQ(hold({5, 9}, 1), 5);   // The track.
  EXPECT_EQ(hold({20, 5}, 3), 8);  // Far below.
  EXPECT_FALSE(status);
  hold({5, 5}, 1);
  EXPECT_EQ(status, ListStatus::Picked);
}

TEST(PickList, InADialogTakesItsTurnWithTheButtons) {
  Desk desk;
  desk.InstallHelp();
  PickList list = Numbers(12);
  list.ListTitle = "Age";
  std::optional<DialogResult> result;
  desk.Start([&](Program& program) {
    Dialog dialog{
        .Box = {{10, 2, 12, 40}}, .HelpTopic = HelpPage{3}, .List = &list, .Buttons = OkCancelHelp(12, 3, 12, 25)};
    result = DIALBOX2(program.Console, dialog);
  });
  desk.Type("<Down> <Up> <Shift+Tab>");
  // The numbers give the order of marking: b was marked first, then a.
  EXPECT_THAT(desk.Text(), StartsWith(" ┌[Age]─┐\n │ 2  a ↑\n │ 1  b ░\n │    c ░\n │    d ░\n │    e ↓\n └──────┘\n"));
  EXPECT_EQ((desk.Cells()[{3, 9}].Attribute), list.Colours.Bold);
  EXPECT_EQ(desk.Cursor().At, (Position{12, 27}));
  desk.Type("<Tab><Down><F1>x");
  // The x only closes the help page. The focus has passed from the list to OK, so Shift+Tab leads
  // back to the list, where <Down> goes from b to c.
  EXPECT_EQ(desk.Cursor().At, (Position{12, 5}));
  desk.Type("<Shift+Tab><Down><Enter>");
  EXPECT_EQ(std::pair(*result, list.ListChoice), std::pair(DialogResult::Ok, 2));
}

}  // namespace
}  // namespace lapwell
