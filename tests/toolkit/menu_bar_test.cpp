/*
 * Runs menu bars on a test desk and checks the chosen command, the bells and the screen. A started
 * program runs until it needs input and resumes inside the next Type or Send. Sample stores its
 * outcome only when the menu returns, so an empty Chosen means nothing before Ended is true.
 */
#include "toolkit/widgets/menu_bar.h"

#include <gmock/gmock.h>

#include "kit/desk.h"
#include "toolkit/screen/keyboard.h"

namespace lapwell {
namespace {

using testing::StartsWith;
using enum MouseEvent::Action;

enum class Command { Open, Print, Exit, Go, Tie, Search };
using enum Command;

struct Sample : Desk {
  // The first key typed opens the bar.
  Sample() {
    Shared.Screen.MouseOn = true;
    Start([this](Program& program) {
      // An empty item {} is a separator, Print is unavailable, Exit answers to X instead of E, and
      // Go yields its own command without a menu.
      const MenuBar bar{.Menus = {{"File", {{"Open", Open}, {}, {"Print", Print, true}, {"Exit", Exit, false, 'X'}}},
                                  {"Go", {}, Go},
                                  {.MenuText = "Tie", .Items = {{"Tie", Tie}}, .MenuOff = true},
                                  {"Search", {{"Search again", Search}}}},
                        .BarRight = 30};
      Chosen = PULMEN33<Command>(program.Console, bar, WaitKeyOrAlt(program.Console));
      KeyLeft = KeyReady(program.Console);
    });
  }

  std::optional<Command> Chosen;
  bool KeyLeft = false;
};

TEST(MenuBar, KeysChooseOrRing) {
  // In the third case Down passes the separator, Enter and p ring on the unavailable Print, and e
  // rings because Exit's letter is X. In the eighth, Alt+t and z ring, then Left wraps from File
  // to Search.
  const std::tuple<std::string, std::optional<Command>, int> cases[] = {
      {"<Alt+f><Enter>", Open, 0},
      {"<Alt+f>x", Exit, 0},
      {"<Alt+f><Down><Enter>pe<Down><Enter>", Exit, 3},
      {"<Alt+f><Up><Enter>", Exit, 0},
      {"<Alt+f><Right><Down><Right><Enter>", Search, 1},
      {"<Alt+f><Alt>s<Alt+s>", Search, 0},
      {"<Alt+g>", Go, 0},
      {"<Alt+t>z<Left><Enter><Enter>", Search, 2},
      {"<Alt><Ctrl+Right><Enter>", Go, 0},
      {"<Alt><Up><Enter>", Open, 0},
      {"<Alt+f><Esc>", {}, 0},
      {"<Alt><Alt>", {}, 0},
      {"<Alt+f><F7>", {}, 0},
  };
  for (const auto& [keys, chosen, bells] : cases) {
    Sample sample;
    sample.Type(keys);
    ASSERT_TRUE(sample.Ended()) << keys;
    EXPECT_EQ(std::pair(sample.Chosen, sample.Bells), std::pair(chosen, bells)) << keys;
    EXPECT_EQ(sample.KeyLeft, keys.ends_with("<F7>")) << keys;
    EXPECT_EQ(sample.Text(), "   File  Go  Tie  Search" + std::string(25, '\n')) << keys;
  }
}

TEST(MenuBar, MenusHangUnderTheirTitlesAndStayWithinTheBar) {
  Sample sample;
  const ColourTable& colours = sample.Shared.Screen.ColourTable;
  const auto attrAt = [&](int row, int col) { return sample.Cells()[{row, col}].Attribute; };
  sample.Type("<Alt+f>");
  EXPECT_THAT(
      sample.Text(),
      StartsWith(
          "   File  Go  Tie  Search\n ╔═══════╗\n ║ Open  ║\n ╟───────╢\n ║ Print ║\n ║ Exit  ║\n ╚═══════╝\n\n"));
  EXPECT_EQ((std::array{attrAt(1, 3), attrAt(1, 14), attrAt(3, 9), attrAt(5, 4), attrAt(6, 4), attrAt(6, 5)}),
            (std::array{colours[Colour::MenuBarHighlight], colours[Colour::MenuUnavailable],
                        colours[Colour::PullDownHighlight], colours[Colour::MenuUnavailable], colours[Colour::MenuBar],
                        colours[Colour::HotLetter]}));
  sample.Type("<Left>");
  // Hung like File's menu, two columns left of its title, this one would span columns 17 to 32 and
  // pass BarRight, so it moves left.
  EXPECT_EQ(sample.Row(3), "          ║ Search again ║");
  EXPECT_EQ(sample.Row(5), "");
}

TEST(MenuBar, LeavesRoomForAShadowAndDoesNotRunWhereNothingCouldBeChosen) {
  const Menu file{"File", {{"Open", Open}}};
  // With GreyRight the box takes columns 1 to 8 and its shadow the last two up to BarRight. A bar
  // in row 23 would need rows 24 to 26 of a 25-row screen, so no menu runs.
  const std::pair<MenuBar, std::string> cases[] = {
      {{.Menus = {file}, .Shadow = Shadow::Grey}, "  ║ Open ║"},
      {{.Menus = {file}, .BarRight = 10, .Shadow = Shadow::GreyRight}, "║ Open ║"},
      {{.Menus = {file}, .BarRow = 23}, ""},
      {{.Menus = {{.MenuText = "File", .Items = file.Items, .MenuOff = true}}}, ""},
  };
  for (const auto& [bar, itemRow] : cases) {
    Desk desk;
    desk.Type("<Alt+f>");
    desk.Start([&, &shown = bar](Program& program) { RunMenuBar(program.Console, shown, WaitKey(program.Console)); });
    EXPECT_EQ(desk.Row(bar.BarRow + 2), itemRow);
    EXPECT_EQ(desk.Ended(), itemRow.empty());
  }
}

TEST(MenuBar, FollowsTheMouse) {
  Sample dragged;
  dragged.Type("<Alt>");
  // The release alone decides: its position picks Exit, though the last Move was over Open.
  for (const MouseEvent event : {MouseEvent{LeftDown, {1, 20}}, {Move, {1, 4}}, {Move, {3, 4}}, {LeftUp, {6, 4}}}) {
    EXPECT_FALSE(dragged.Ended());
    dragged.Send({event});
  }
  EXPECT_EQ(dragged.Chosen, Exit);

  Sample outside;
  outside.Type("<Alt+f>");
  outside.Send({MouseEvent{LeftDown, {20, 20}}});
  EXPECT_TRUE(outside.Ended() && !outside.Chosen);
}

}  // namespace
}  // namespace lapwell
