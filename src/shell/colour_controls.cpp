/*
 * Works out what a key does to the colour editor's controls, and carries a colour between them and
 * the table. AfterKey returns a changed copy and touches neither the screen nor the table.
 * Reconcile has to run after it and before the controls are drawn, because Current may still
 * belong to the element highlighted before.
 */
#include "shell/colour_controls.h"

#include <algorithm>

namespace lapwell::shell {
namespace {

constexpr int kItemsShown = 5;
constexpr int kFocusCount = 3;

// Adding the count first lets -1 wrap: with a count of 3, -1 gives 2 and 3 gives 0. The count must
// not be zero.
int Wrapped(int index, int count) { return (index + count) % count; }

// Up and Down wrap round; PgUp and PgDn go to the ends of what is shown.
ListView AfterListKey(ListView view, KeyName key) {
  switch (key) {
    case KeyName::Up: return Showing(view, Wrapped(view.Current - 1, view.Count));
    case KeyName::Down: return Showing(view, Wrapped(view.Current + 1, view.Count));
    case KeyName::PgUp: return Showing(view, view.First);
    case KeyName::PgDn: return Showing(view, view.First + view.Height - 1);
    default: return view;
  }
}

ColourPair AfterGridKey(ColourPair colour, KeyName key) {
  auto& [foreground, background] = colour;
  switch (key) {
    case KeyName::Left: --foreground; break;
    case KeyName::Right: ++foreground; break;
    case KeyName::Up: --background; break;
    case KeyName::Down: ++background; break;
    case KeyName::Home: foreground = 0; break;
    case KeyName::End: foreground = kForegrounds - 1; break;
    case KeyName::PgUp: background = 0; break;
    case KeyName::PgDn: background = kBackgrounds - 1; break;
    default: break;
  }
  // A step past an edge is undone here, so the grid does not wrap: Right at 15 makes 16, which
  // becomes 15 again.
  return {std::clamp(foreground, 0, kForegrounds - 1), std::clamp(background, 0, kBackgrounds - 1)};
}

}  // namespace

const std::vector<ColourGroup>& ColourGroups() {
  using enum Colour;
  // Built on the first call and kept, so references into it stay valid. Main Screen, with six
  // items for five rows, is the one group that has to scroll.
  static const std::vector<ColourGroup> groups{
      {"Pull Down",
       {{"Top Bar", MenuBar},
        {"Top Hilite", MenuBarHighlight},
        {"1st Letters", HotLetter},
        {"Invalid", MenuUnavailable},
        {"Pull Hilite", PullDownHighlight}}},
      {"Main Screen",
       {{"Main Scrn", MainScreen},
        {"Blanks", Blanks},
        {"Bold1", Bold1},
        {"Bold2", Bold2},
        {"Spread", Spreadsheet},
        {"Spread Hi", SpreadsheetHighlight}}},
      {"Window #1", {{"Window", Window1}, {"HiLite", Window1Highlight}, {"Bold Face", Window1Bold}}},
      {"Window #2", {{"Window", Window2}, {"HiLite", Window2Highlight}, {"Bold Face", Window2Bold}}},
      {"Info Line", {{"None", InfoLine}}},
  };
  return groups;
}

ListView ItemsOfGroup(int group) {
  return {.Count = static_cast<int>(ColourGroups()[group].Items.size()), .Height = kItemsShown};
}

ColourControls AfterKey(ColourControls controls, KeyName key) {
  if (key == KeyName::Tab || key == KeyName::ShiftTab) {
    const int next = static_cast<int>(controls.Focus) + (key == KeyName::Tab ? 1 : -1);
    controls.Focus = static_cast<ColourFocus>(Wrapped(next, kFocusCount));
  } else if (controls.Focus == ColourFocus::Grid) {
    controls.Current = AfterGridKey(controls.Current, key);
  } else if (controls.Focus == ColourFocus::Items) {
    controls.Items = AfterListKey(controls.Items, key);
  } else {
    const int count = static_cast<int>(ColourGroups().size());
    // A passing view as high as its list, so that PgUp and PgDn reach the first and the last
    // group.
    const int group = AfterListKey({.Count = count, .Height = count, .Current = controls.Group}, key).Current;
    // The new group may be shorter, and the old item's index would then lie past its end in
    // Element(). A key that does not change the group leaves the item as it was.
    if (group != controls.Group) controls.Items = ItemsOfGroup(group);
    controls.Group = group;
  }
  return controls;
}

void Reconcile(ColourControls& controls, ColourTable& table) {
  Attr& entry = table[controls.Element()];
  if (controls.Focus == ColourFocus::Grid) {
    entry = MakeAttr(controls.Current.Foreground, controls.Current.Background);
  } else {
    controls.Current = SplitAttr(entry);
    // Background 12 becomes 4, for example. When the grid next gets the focus, this reduced colour
    // is what goes into the table.
    controls.Current.Background %= kBackgrounds;  // A file edited by hand may ask for blinking, which the grid lacks.
  }
}

}  // namespace lapwell::shell
