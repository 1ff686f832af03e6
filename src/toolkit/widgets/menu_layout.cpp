/*
 * Works out where the titles and pull-down menus of a bar lie, and draws them. TitleArea is the
 * base: MenuArea places a menu from it, and DrawTitles draws in it. Mouse handling uses the same
 * areas, so what is drawn and what can be clicked agree. Titles and items are both drawn by
 * DrawEntry, with a blank before the text.
 */
#include "toolkit/widgets/menu_layout.h"

#include <algorithm>

#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// The search ignores case and takes the first match. A wanted 0 is not found in a plain text and
// so gives the first character.
std::size_t HotOffset(const std::string& text, char wanted) {
  const std::size_t found = UpCase(text).find(UpCase(wanted));
  return found == std::string::npos ? 0 : found;
}

// A bar too short for its titles grows to the right.
int RightEnd(const MenuBar& bar) {
  return std::max(bar.BarRight, TitleArea(bar, static_cast<int>(bar.Menus.size()) - 1).Right);
}

// On a selected line a hot letter keeps the selection's background, unless it has a background of its own.
Attr HotAttr(const Console& console, Colour line) {
  const ColourPair hot = SplitAttr(console[Colour::HotLetter]);
  // A background that equals the menu bar's does not count as the hot letter's own.
  if (hot.Background != SplitAttr(console[Colour::MenuBar]).Background) return console[Colour::HotLetter];
  return MakeAttr(hot.Foreground, SplitAttr(console[line]).Background);
}

template <class Entry>
void DrawEntry(Console& console, const Entry& entry, Rect area, std::optional<Colour> selection, bool withHotLetter) {
  const Colour colour = selection.value_or(entry.MenuOff ? Colour::MenuUnavailable : Colour::MenuBar);
  VidPrint(console, FitLeft(" " + entry.MenuText, area.Width()), {area.Top, area.Left}, colour);
  // An entry that is off shows no hot letter, even while it is selected.
  if (!withHotLetter || entry.MenuOff) return;
  // The 1 is for the blank before the text. The cell is recoloured after the text is printed,
  // which would otherwise cover it.
  const int col = area.Left + 1 + static_cast<int>(HotOffset(entry.MenuText, entry.MenuHot));
  AttrBox(console, {area.Top, col, area.Top, col}, HotAttr(console, colour));
}

}  // namespace

char HotLetter(const std::string& text, char wanted) { return UpCase(text[HotOffset(text, wanted)]); }

int ItemCount(const Menu& menu) {
  int count = static_cast<int>(menu.Items.size());
  while (count > 0 && menu.Items[count - 1].MenuText.empty()) --count;
  return count;
}

bool FitsScreen(const MenuBar& bar) {
  // The 2 is for the top and bottom of the frame. With the bar on row 1 of 25, a menu may have 22
  // items. The shadow is not counted.
  return std::ranges::all_of(bar.Menus,
                             [&](const Menu& menu) { return bar.BarRow + ItemCount(menu) + 2 <= ScreenRows(); });
}

Rect TitleArea(const MenuBar& bar, int menu) {
  // Ends just before the first title, and each title then starts after the one before. With
  // BarLeft 1, two blanks of BarText and a title of 6 characters, title 0 covers columns 3 to 10.
  Rect area{bar.BarRow, 0, bar.BarRow, bar.BarLeft + static_cast<int>(bar.BarText.size()) - 1};
  for (int before = 0; before <= menu; ++before) {
    area.Left = area.Right + 1;
    area.Right = area.Left + static_cast<int>(bar.Menus[before].MenuText.size()) + 1;
  }
  return area;
}

Rect MenuArea(const MenuBar& bar, int menu) {
  int width = 0;  // With the frame.
  // The 4 is a blank and a frame column on each side.
  for (const MenuItem& item : bar.Menus[menu].Items)
    width = std::max(width, static_cast<int>(item.MenuText.size()) + 4);
  const int shadowRight = bar.Shadow == Shadow::GreyRight ? 2 : 0;
  const int shadowLeft = bar.Shadow == Shadow::None ? 0 : 2 - shadowRight;

  const Rect title = TitleArea(bar, menu);
  int left = title.Left - 1;
  // A menu that would run past the end of the bar is lined up with the right of its title instead.
  // For a title in columns 71 to 78 and a width of 20, left becomes 60 and the interior 61 to 78.
  if (left + width > RightEnd(bar)) left = title.Right + 2 - width;
  // Keeps the frame and its shadow within the bar. If both sides cannot be kept, the left one is.
  left = std::max(std::min(left, RightEnd(bar) - shadowRight - width + 1), bar.BarLeft + shadowLeft);
  return {bar.BarRow + 2, left + 1, bar.BarRow + 1 + ItemCount(bar.Menus[menu]), left + width - 2};
}

void DrawTitles(Console& console, const MenuBar& bar, std::optional<int> selected, bool withHotLetters) {
  // Blanks the whole bar first; the titles are then printed over it.
  VidPrint(console, FitLeft(bar.BarText, RightEnd(bar) - bar.BarLeft + 1), {bar.BarRow, bar.BarLeft}, Colour::MenuBar);
  for (int menu = 0; menu < std::ssize(bar.Menus); ++menu) {
    const auto selection = menu == selected ? std::optional(Colour::MenuBarHighlight) : std::nullopt;
    DrawEntry(console, bar.Menus[menu], TitleArea(bar, menu), selection, withHotLetters);
  }
}

void DrawPullDown(Console& console, const MenuBar& bar, int menu, int selected) {
  const Rect area = MenuArea(bar, menu);
  WINDOW(console, {area, bar.Frame, console[Colour::MenuBar], bar.Shadow});
  // The height comes from ItemCount, so separators at the end are not drawn.
  for (int item = 0; item < area.Height(); ++item) {
    const MenuItem& entry = bar.Menus[menu].Items[item];
    const int row = area.Top + item;
    if (entry.MenuText.empty()) {
      // Begins one column left of the interior, on the frame.
      VidPrint(console, SeparatorLine(bar.Frame, area.Width()), {row, area.Left - 1}, Colour::MenuBar);
    } else {
      const auto selection = item == selected ? std::optional(Colour::PullDownHighlight) : std::nullopt;
      DrawEntry(console, entry, {row, area.Left, row, area.Right}, selection, true);
    }
  }
}

}  // namespace lapwell
