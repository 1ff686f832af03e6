/*
 * Runs the colour editor as a loop: bring controls and table into line, repaint the screen, wait
 * for a key, apply it. Function keys replace the whole table or end the editor, and other keys go
 * to AfterKey, whose result reaches the table through Reconcile on the next pass. The table and
 * the controls belong to the caller and are changed in place, so both keep their last state when
 * the loop returns.
 */
#include "shell/colour_editor.h"

#include <algorithm>
#include <array>

#include "shell/built_in_colours.h"
#include "shell/colour_controls.h"
#include "shell/colour_samples.h"
#include "shell/menu_dialogs.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/text.h"

namespace lapwell::shell {
namespace {

// The controls do not draw in the table's colours, so they stay readable whatever it holds.
constexpr Attr kNormal{0x07};
constexpr Attr kBright{0x0F};
constexpr Attr kReverse{0x70};

constexpr int kFirstListRow = 19;
constexpr int kGroupCol = 3;
constexpr int kDividerCol = 15;
constexpr int kItemCol = 17;
// Bars fill columns 3 to 13 and 17 to 27, which keeps them clear of the divider in column 15.
constexpr int kBarWidth = 11;

// Indexed by colour number. Backgrounds use the first eight.
constexpr std::array<std::string_view, kForegrounds> kColourNames{
    "Black", "Blue",       "Green",       "Cyan",       "Red",       "Magenta",       "Brown",  "White",
    "Grey",  "Light Blue", "Light Green", "Light Cyan", "Light Red", "Light Magenta", "Yellow", "Bright White"};

void DrawListFrame(Console& console, ColourFocus focus) {
  // Each pair holds the character for the top end, then the one for the bottom end.
  constexpr std::array<std::string_view, 3> kDividerEnds{"\xBF\xD9", "\xDA\xC0", "\xC2\xC1"};  // By focus.
  const std::string_view ends = kDividerEnds[static_cast<std::size_t>(focus)];

  WINDOW(console, {{18, 2, 23, 28}, FrameStyle::Single, kNormal});
  for (int row = 18; row <= 23; ++row) VidChars(console, {&kVerticalLine, 1}, {row, kDividerCol});
  VidChars(console, ends.substr(0, 1), {17, kDividerCol});
  VidChars(console, ends.substr(1), {24, kDividerCol});
  VidChars(console, "ITEM:", {18, 2});
  VidChars(console, "CHOICES:", {18, 16});
  if (focus == ColourFocus::Grid) return;

  const Rect lit = focus == ColourFocus::Groups ? Rect{17, 1, 24, kDividerCol} : Rect{17, kDividerCol, 24, 29};
  AttrBox(console, lit, kBright);
  // The box above brightened the whole half, so its inside from row 19 down is set back to normal.
  // The frame and the heading in row 18 stay bright. DrawLists has to come later, or this would
  // wipe out its highlight.
  AttrBox(console, {kFirstListRow, lit.Left + 1, lit.Bottom - 1, lit.Right - 1}, kNormal);
}

void DrawLists(Console& console, const ColourControls& controls) {
  const auto drawRow = [&](std::string_view text, Position at, bool highlighted) {
    VidPrint(console, FitLeft(text, kBarWidth), at, highlighted ? kReverse : kNormal);
  };
  const std::vector<ColourGroup>& groups = ColourGroups();
  for (int group = 0; group < std::ssize(groups); ++group) {
    drawRow(groups[group].Name, {kFirstListRow + group, kGroupCol}, group == controls.Group);
  }

  const ListView& view = controls.Items;
  // The last item in view, itself included. In a group of six shown from 0 this is item 4, which
  // gets the down arrow as item 5 follows; shown from 1, item 1 gets the up arrow and item 5 gets
  // none.
  const int last = std::min(view.First + view.Height, view.Count) - 1;
  for (int item = view.First; item <= last; ++item) {
    std::string text(groups[controls.Group].Items[item].Name);
    if (item == view.First && item > 0) text += {' ', kUpArrow};
    if (item == last && item < view.Count - 1) text += {' ', kDownArrow};
    drawRow(text, {kFirstListRow + item - view.First, kItemCol}, item == view.Current);
  }
}

// The place of the cell's X. Colours lie three columns apart, two for the cell and one for a
// bracket, so foreground 15 starts at 32 + 45 = 77 and its right bracket falls in column 79.
Position GridCell(ColourPair colour) { return {16 + colour.Background, 32 + 3 * colour.Foreground}; }

void DrawGrid(Console& console, const ColourControls& controls) {
  for (int background = 0; background < kBackgrounds; ++background) {
    for (int foreground = 0; foreground < kForegrounds; ++foreground) {
      VidPrint(console, "X ", GridCell({foreground, background}), MakeAttr(foreground, background));
    }
  }
  const bool focused = controls.Focus == ColourFocus::Grid;
  VidPrint(console, "COLOR PATCH:", {15, 44}, focused ? kBright : kNormal);
  if (focused) {
    const auto [row, col] = GridCell(controls.Current);
    VidPrint(console, "[", {row, col - 1}, kBright);
    VidPrint(console, "]", {row, col + 2}, kBright);
  }

  const auto [foreground, background] = controls.Current;
  // The longest pair, Light Magenta on Magenta, takes 23 cells with its blanks and slash, and so
  // ends exactly in column 80.
  const std::string names = ' ' + std::string(kColourNames[foreground]) + '/' + std::string(kColourNames[background]);
  VidPrint(console, names + ' ', {15, 58}, MakeAttr(foreground, background));
}

void DrawEditor(Console& console, const ColourControls& controls) {
  // The whole screen is drawn anew for each key, so the rows of a longer item list or the brackets
  // of the last grid cell need no erasing of their own.
  ScreenRestore(console, CellBuffer{});
  PaintSamples(console);
  VidPrint(console, "To move between boxes & colors, use", {15, 1}, kNormal);
  VidPrint(console, "TAB. Select with ARROW KEYS:", {16, 1}, kNormal);
  VidPrint(console, " <F1=Help> <F2=Black & White> <F5=Save Colors & Exit> <F7/F8=Default Colors>  ", {25, 1},
           kReverse);
  DrawListFrame(console, controls.Focus);
  DrawLists(console, controls);
  DrawGrid(console, controls);

  const Position onGroup{kFirstListRow + controls.Group, kGroupCol};
  const Position onItem{kFirstListRow + controls.Items.Current - controls.Items.First, kItemCol};
  // In the grid the brackets show the place instead, so the cursor is hidden and its position does
  // not matter.
  Cursor(console) = {.At = controls.Focus == ColourFocus::Groups ? onGroup : onItem,
                     .Visible = controls.Focus != ColourFocus::Grid};
}

}  // namespace

ColourEdit ColourEditor(Console& console, ColourTable& table, ColourControls& controls) {
  const HiddenCursor cursorAsFound(console);
  for (;;) {
    Reconcile(controls, table);
    DrawEditor(console, controls);
    switch (const KeyName key = WaitKey(console).Name()) {
      case KeyName::F1: HELPMES(console, HelpPage{4}); break;
      case KeyName::F2: table = MonoDefaults(); break;
      // Reconcile ran before this key was read, so the table already holds the last change made in
      // the grid.
      case KeyName::F5: return ColourEdit::Saved;
      case KeyName::F7: table = AltColourSet(); break;
      case KeyName::F8: table = ColourDefaults(); break;
      case KeyName::Esc:
        // The table still holds the edits at this point. If the operator decides to stay, the loop
        // goes on with nothing lost.
        if (ConfirmDialog(console, Confirm::LeaveColourEditor)) return ColourEdit::Dropped;
        break;
      default: controls = AfterKey(controls, key);
    }
  }
}

}  // namespace lapwell::shell
