/*
 * Shows a scrolling list in a window and lets the user pick an item by key or mouse. SCROLWIN
 * loops over drawing, waiting and handling. All state lies in the caller's PickList: ViewOf makes
 * a ListView from it, AfterKey moves that, and SetView writes it back. The functions that take the
 * list need at least one item, so the two public ones return early when there is none.
 */
#include "toolkit/widgets/pick_list.h"

#include <algorithm>
#include <optional>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/mouse.h"
#include "toolkit/text.h"
#include "toolkit/widgets/list_view.h"

namespace lapwell {
namespace {

constexpr int kMarkWidth = 3;

// The first item sets the width for all of them, with a blank added on each side. The scroll bar
// lies one column further right, on the frame.
Rect InteriorOf(const PickList& list) {
  const int width = static_cast<int>(list.ListItems.front().size());
  return {list.TopLeft.Row, list.TopLeft.Col, list.Bottom, list.TopLeft.Col + width + 1};
}

ListView ViewOf(const PickList& list) {
  const int count = static_cast<int>(list.ListItems.size());
  const bool exists = list.ListChoice >= 0 && list.ListChoice < count;
  // A choice that does not exist becomes item 0; Showing alone would take a number past the end as
  // the last item.
  return Showing({count, InteriorOf(list).Height(), 0, list.FirstVisible}, exists ? list.ListChoice : 0);
}

void SetView(PickList& list, const ListView& view) {
  list.ListChoice = view.Current;
  list.FirstVisible = view.First;
}

// The 1 passes over the arrow at the top. With 10 rows and 20 items, item 9 gives an offset of 7 *
// 10 / 20 = 3, and the last item gives 7, the last cell of the track.
int ThumbRow(const PickList& list) { return list.TopLeft.Row + 1 + ThumbOffset(ViewOf(list)); }

std::string ItemLine(const PickList& list, int item) {
  std::string text = FitLeft(list.ListItems[item], list.ListItems.front().size());
  if (const auto mark = std::ranges::find(list.Marked, item); mark != list.Marked.end()) {
    // The mark is the item's place in the order of marking, from 1. It covers the first three
    // characters of the text, so a list with marks should keep nothing needed there.
    text.replace(0, kMarkWidth, FitLeft(std::to_string(mark - list.Marked.begin() + 1), kMarkWidth));
  }
  return " " + text + " ";
}

void ToggleMark(PickList& list) {
  // An item marked again goes to the end, and removing a mark moves the later numbers down by one.
  if (std::erase(list.Marked, list.ListChoice) == 0) list.Marked.push_back(list.ListChoice);
}

// The key that the pointer stands for on the scroll bar, or outside the window.
KeyName ScrollKeyAt(const PickList& list, Position at) {
  const Rect inside = InteriorOf(list);
  // The track without its two arrows. A press on an arrow falls through to the last line, where
  // the upper one gives Up and the lower one Down.
  if (at.Col == inside.Right + 1 && at.Row > inside.Top && at.Row < inside.Bottom) {
    if (at.Row == ThumbRow(list)) return KeyName::None;
    return at.Row < ThumbRow(list) ? KeyName::PgUp : KeyName::PgDn;
  }
  if (inside.Contains(at)) return KeyName::None;
  return at.Row <= (inside.Top + inside.Bottom) / 2 ? KeyName::Up : KeyName::Down;
}

// Scrolls for as long as the button is held, faster when the pointer is far away.
void FollowHeldButton(Console& console, PickList& list) {
  const Rect inside = InteriorOf(list);
  const Rect near{inside.Top - 3, inside.Left - 6, inside.Bottom + 3, inside.Right + 6};
  // Runs at least once, so a short click still moves the list one step and is drawn. A key that is
  // waiting stops it.
  do {
    const Position at = MouseWhere(console);
    SetView(list, AfterKey(ViewOf(list), ScrollKeyAt(list, at)));
    DrawPickList(console, list);
    // Two ticks between steps near the window, one further away.
    TickWait(console, near.Contains(at) ? 2 : 1);
  } while (MouseButtons(console).Left && !KeyReady(console));
}

// True for a press on the current item.
bool Press(Console& console, PickList& list) {
  const Position at = MouseWhere(console);
  const ListView view = ViewOf(list);
  if (InteriorOf(list).Contains(at)) {
    const int item = view.First + at.Row - list.TopLeft.Row;
    if (item == view.Current) return true;
    // The item is in view already, so FirstVisible can stay. A press on the empty rows below the
    // last item selects nothing.
    if (item < view.Count) list.ListChoice = item;
  }
  // Draws the new selection, then scrolls if the pointer is dragged out while the button is held.
  FollowHeldButton(console, list);
  return false;
}

// Gives a status when the key ends the list, and nothing when the list goes on. Tab, Shift+Tab and
// F1 end it only in a dialog, which has other fields to go to.
std::optional<ListStatus> Handle(PickList& list, ListPlace place, Key key) {
  using enum KeyName;
  if (key == Enter) return ListStatus::Picked;
  if (key == Esc) return ListStatus::Cancelled;
  if (place == ListPlace::InDialog) {
    if (key.Char() == '\t') return ListStatus::Tab;
    if (key == ShiftTab) return ListStatus::ShiftTab;
    if (key == F1) return ListStatus::Help;
  }
  if (key == Space && list.Marking) ToggleMark(list);
  SetView(list, AfterKey(ViewOf(list), AsCursorKey(key).Name()));
  return std::nullopt;
}

}  // namespace

void DrawPickList(Console& console, const PickList& list) {
  if (list.ListItems.empty()) return;
  const Rect inside = InteriorOf(list);
  const Attr normal = list.Colours.Normal;
  WINDOW(console, {inside, list.Frame, normal, list.Shadow, list.ListTitle, MakeAttr(0, SplitAttr(normal).Background)});

  const ListView view = ViewOf(list);
  for (int row = inside.Top; row <= inside.Bottom; ++row) {
    const char bar = row == inside.Top ? kUpArrow : row == inside.Bottom ? kDownArrow : kLightShade;
    // The thumb is the same shade character as the track, and differs only in colour.
    VidPrint(console, {&bar, 1}, {row, inside.Right + 1}, row == ThumbRow(list) ? list.Colours.Bold : normal);
    // Rows past the last item keep the blank interior of the window.
    if (const int item = view.First + row - inside.Top; item < view.Count) {
      VidPrint(console, ItemLine(list, item), {row, inside.Left}, item == view.Current ? list.Colours.Bold : normal);
    }
  }
  Cursor(console).At = {inside.Top + view.Current - view.First, inside.Left};
}

ListStatus SCROLWIN(Console& console, PickList& list, ListPlace place, bool mouseOn) {
  if (list.ListItems.empty()) return ListStatus::Cancelled;
  std::optional<SavedArea> under;
  // Only a list that stands alone puts back what it covered; in a dialog it stays on the screen.
  if (place == ListPlace::Alone) under.emplace(console);

  // Corrects a choice or first item out of range before the caller's list is used. Later moves are
  // written to it too, so ListChoice may have changed even when the list is cancelled.
  SetView(list, ViewOf(list));
  for (;;) {
    DrawPickList(console, list);
    const KeyOrClick input = WaitKeyOrClick(console, mouseOn);
    if (input.RightPresses > 0) return ListStatus::Cancelled;
    if (input.LeftPresses > 0 && Press(console, list)) return ListStatus::Picked;
    if (const std::optional<ListStatus> status = Handle(list, place, input.Key)) return *status;
  }
}

}  // namespace lapwell
