/*
 * Draws the main menu and runs the loop in which the operator chooses from it. DrawMenuScreen
 * comes first, since it paints the frames in which the highlight moves and turns Esc on. MenuPick
 * then repaints the items and their help, waits for a key or a click, and either returns or moves
 * the highlight. NextMenuKey turns mouse presses into keys, so the loop needs one set of rules for
 * both. MenuState belongs to the caller and carries the highlight from one pick to the next.
 */
#include "shell/menu_screen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/mouse.h"
#include "toolkit/screen/window.h"
#include "toolkit/text.h"

namespace lapwell::shell {
namespace {

struct ItemTexts {
  std::string_view Text;  // Its first letter is the hot one.
  // A shorter help text leaves its last views empty, and ShowItemHelp still prints all three rows.
  std::array<std::string_view, 3> Help;
};

// Indexed by the number of a MenuItem, so the order must match that enum. The first letters P, C,
// S, L, F, N, D, M and E all differ. A new item needs an unused one, because ItemOfHotLetter stops
// at the first match.
constexpr std::array<ItemTexts, 9> kItems{{
    {"Preliminary Information",
     {"Preliminary Info.  Begin here whenever entering information on a new event.",
      "   Once you have finished with Preliminary Information, you can move on to",
      "   any of the other functions listed above."}},
    {"Card Entry",
     {"Card Entry.  Choose this function when you are ready to type-in names, bib",
      "   numbers, categories and other information on each entrant.  It utilizes",
      "   a note card or registration card format for entering data."}},
    {"Spreadsheet Entry",
     {"Spreadsheet Entry.  This function accomplishes the same thing as Card Entry,",
      "  except that data is typed-in on a spreadsheet.  It also has a quick method",
      "  of entering times and special features to maintain proper placing order."}},
    {"List or Print Entries",
     {"List.  Choose this function for a columnar listing of all entries.  Entries",
      "  may be sorted by bib number, entrant's name, etc.  Listing provides a",
      "  way of double checking entered information.  The list can also be printed."}},
    {"Final Placing",
     {"Final Placing.  This function provides screen or printer listings of the ",
      "  results of the race.  Other features allow you to calculate placing based",
      "  on split times, manually alter placing of entrants with equal times, etc."}},
    {"New File Name / Directory",
     {"New File Name.  If you need to change to a new event file or look at a",
      "   directory listing of files, choose this function."}},
    {"Defaults & Colors",
     {"Defaults & Colors.  Choose this function to change screen colors.  You",
      "  can also alter LAPWELL's program defaults including printer information",
      "  or screen snow suppression setting."}},
    {"Multi-Events / Stage Races",
     {"Multi-Event/Stage Race Scoring.  Use this function for scoring two or more",
      "  races in which placing is determined by accumulating the times of the",
      "  competitors. It also copies the first event's files for subsequent events."}},
    {"Exit",
     {"Exit.  This allows you to exit LAPWELL.  In addition, pressing <ESC>",
      "  accomplishes the same thing.  Escape <ESC> is a handy key and can be used",
      "  at nearly any point in LAPWELL to work back and return to the Main Menu."}},
}};

constexpr int kItemCount = kItems.size();
constexpr Rect kItemBox{7, 39, 15, 76};
// Has one row for each item, rows 7 to 15 for items 0 to 8, because items and rows are converted
// by adding or subtracting Top.
constexpr Rect kItemBars{7, 44, 15, 71};  // Where the highlight moves.

void ShowItemHelp(Console& console, MenuItem item) {
  int row = 20;
  for (const std::string_view line : kItems[static_cast<int>(item)].Help) {
    VidPrint(console, FitLeft(line, 77), {row++, 3}, Colour::MainScreen);
  }
}

// Repaints every item, so the old highlight goes without anyone having to know where it was.
void MoveHighlight(Console& console, MenuItem highlight) {
  for (int item = 0; item < kItemCount; ++item) {
    const Position at{kItemBars.Top + item, kItemBars.Left};
    const bool lit = item == static_cast<int>(highlight);
    const std::string_view text = kItems[item].Text;
    VidPrint(console, ' ' + FitLeft(text, kItemBars.Width() - 1), at, lit ? Colour::Bold2 : Colour::MainScreen);
    // The bar begins with a blank, so the first letter stands one column further right. The lit
    // item keeps a single colour throughout.
    if (!lit) VidPrint(console, text.substr(0, 1), {at.Row, at.Col + 1}, Colour::Bold1);
  }
  ShowItemHelp(console, highlight);
}

MenuItem AfterKey(MenuItem item, KeyName key) {
  const auto moved = [&](int by) {
    // Adding the count first keeps the remainder from going negative: Up on item 0 gives (0 - 1 +
    // 9) % 9 = 8, and Down on item 8 gives 18 % 9 = 0.
    return static_cast<MenuItem>((static_cast<int>(item) + by + kItemCount) % kItemCount);
  };
  switch (key) {
    case KeyName::Down: return moved(1);
    case KeyName::Up: return moved(-1);
    case KeyName::Home: return MenuItem::PreliminaryInformation;
    case KeyName::End: return MenuItem::Exit;
    default: return item;
  }
}

std::optional<MenuItem> ItemOfHotLetter(char letter) {
  const auto* item = std::ranges::find(kItems, UpCase(letter), [](const ItemTexts& texts) { return texts.Text[0]; });
  return item == kItems.end() ? std::nullopt : std::optional(static_cast<MenuItem>(item - kItems.begin()));
}

// A left click on an item's row is Enter on that item, and a right click is Esc.
Key NextMenuKey(Console& console, MenuItem& highlight) {
  const KeyOrClick input = WaitKeyOrClick(console, console.Settings.MouseOn);
  // Tested first, so the right button wins when both were pressed.
  if (input.RightPresses > 0) return KeyOf(KeyName::Esc);
  if (input.LeftPresses == 0) return AsCursorKey(input.Key);

  const int item = MouseWhere(console).Row - kItemBars.Top;
  // Only the row is compared. A click on row 9 gives item 2, Spreadsheet Entry, while one outside
  // rows 7 to 15 gives an empty key and leaves the highlight alone.
  if (item < 0 || item >= kItemCount) return {};
  highlight = static_cast<MenuItem>(item);
  return KeyOf(KeyName::Enter);
}

}  // namespace

void DrawMenuScreen(Console& console, MenuState& menu) {
  const Attr normal = console[Colour::MainScreen];
  Cursor(console).Visible = false;
  ClearScreen(console);
  for (const Rect interior : {Rect{2, 2, 2, 79}, Rect{5, 2, 17, 79}, Rect{20, 2, 22, 79}}) {
    WINDOW(console, {interior, FrameStyle::DoubleEnds, normal});
  }
  WINDOW(console, {kItemBox, FrameStyle::Double, normal});

  VidPrint(console, "LAPWELL MAIN MENU", {2, 32}, Colour::Bold1);
  VidPrint(console, "Select one of the functions", {8, 6}, normal);
  VidPrint(console, "listed to the right:", {9, 6}, normal);
  VidPrint(console, "(Press the letter in bold)", {11, 6}, normal);
  // Prints over the same word of the sentence before, which starts at column 6 and has 21
  // characters in front of it: 6 + 21 = 27.
  VidPrint(console, "bold", {11, 27}, Colour::Bold1);
  VidPrint(console, "or move the highlight with", {12, 6}, normal);
  VidPrint(console, "arrow keys & press <ENTER>)", {13, 6}, normal);
  VidPrint(console, "[HELP WINDOW]", {19, 32}, normal);
  VidPrint(console, "        Use UP & DOWN arrow keys for more information on each function          ", {25, 1},
           Colour::InfoLine);
  menu.EscapeKey = true;
}

std::optional<MenuItem> MenuPick(Console& console, MenuState& menu) {
  for (;;) {
    MoveHighlight(console, menu.Highlight);
    const Key key = NextMenuKey(console, menu.Highlight);
    if (key == KeyName::Enter) {
      menu.EscapeKey = false;
      return menu.Highlight;
    }
    // While Esc is off it falls through, matches no hot letter and no cursor move, and the loop
    // waits again.
    if (key == KeyName::Esc && menu.EscapeKey) return std::nullopt;
    if (const std::optional<MenuItem> item = ItemOfHotLetter(key.Char())) return item;
    menu.Highlight = AfterKey(menu.Highlight, key.Name());
  }
}

}  // namespace lapwell::shell
