/*
 * Runs the Files and Dirs/Drives lists with one loop, RunList, which takes their differences from
 * a ListKind. Each round draws the view, waits, and turns a mouse press into the key that it
 * stands for, so keys and mouse go through the same switch. Keys that do not end the list go to
 * AfterKey, which returns the moved view. The result names the current item however the list was
 * left.
 */
#include "shell/chooser_lists.h"

#include <algorithm>
#include <array>
#include <functional>

#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/mouse.h"

namespace lapwell::shell {
namespace {

// All that differs between the two lists.
struct ListKind {
  ChooserFocus Part;
  Rect Box;
  int Columns = 1;
  ListView (*AfterKey)(ListView, KeyName);
  std::array<std::pair<Position, KeyName>, 2> Arrows;  // Of the scroll bar, and the key that each stands for.
};

constexpr ListKind kFiles{ChooserFocus::Files,
                          kFilesBox,
                          kFileColumns,
                          AfterFileKey,
                          {{{{20, 9}, KeyName::Left}, {{20, 52}, KeyName::Right}}}};
constexpr ListKind kDirs{
    ChooserFocus::Dirs, kDirsBox, 1, AfterKey, {{{{10, 72}, KeyName::Up}, {{19, 72}, KeyName::Down}}}};

// A click on an item makes it current, and a click on the current one is Enter. Returns the key that it stands for.
KeyName Click(const ListKind& list, ListView& view, Position at) {
  for (const auto& [arrow, key] : list.Arrows) {
    if (at == arrow) return key;
  }
  if (!list.Box.Contains(at)) return KeyName::None;
  // Items run down the columns, so each column to the right adds kListRows. A click in the second
  // column, third row, is First + kListRows + 2. The division must come before the multiplication,
  // to drop the offset within a column.
  const int item = view.First + (at.Col - list.Box.Left) / kFileColumnWidth * kListRows + at.Row - list.Box.Top;
  if (item == view.Current) return KeyName::Enter;
  // A click on the blank space after the last item changes nothing.
  if (item < view.Count) view.Current = item;
  return KeyName::None;
}

ListResult RunList(Console& console, const ListKind& list, std::size_t count,
                   const std::function<void(const ListView&)>& draw) {
  ListView view{.Count = static_cast<int>(count), .Height = kListRows * list.Columns};
  for (;;) {
    draw(view);
    const KeyOrClick input = WaitKeyOrClick(console, console.Settings.MouseOn);
    KeyName key = input.RightPresses > 0 ? KeyName::Esc : input.Key.Name();
    if (input.LeftPresses > 0) {
      const Position at = MouseWhere(console);
      // A click that belongs to no part is treated as this list's own; Click then finds an arrow
      // or an item there, or gives None.
      const ChooserFocus part = ChooserPartAt(at).value_or(list.Part);
      if (part != list.Part) return {ListExit::Clicked, view.Current, part};
      key = Click(list, view, at);
    }
    switch (key) {
      case KeyName::Enter: return {ListExit::Picked, view.Current};
      case KeyName::Esc: return {ListExit::Cancelled, view.Current};
      case KeyName::CtrlI:
      case KeyName::Tab: return {ListExit::Tab, view.Current};
      case KeyName::ShiftTab: return {ListExit::ShiftTab, view.Current};
      case KeyName::F1: ChooserHelp(console); break;
      default: view = list.AfterKey(view, key);
    }
  }
}

int FileStep(const ListView& view, KeyName key) {
  using enum KeyName;
  switch (key) {
    case Up: return -1;
    case Down: return 1;
    case Left: return -kListRows;
    case Right: return kListRows;
    case PgUp: return -view.Height;
    case PgDn: return view.Height;
    // Deliberately too far: AfterFileKey clamps the sum to the first or last item.
    case Home: return -view.Count;
    case End: return view.Count;
    default: return 0;
  }
}

}  // namespace

ListView AfterFileKey(ListView view, KeyName key) {
  // Needs at least one item, since clamp must not be given an upper bound below the lower one.
  view.Current = std::clamp(view.Current + FileStep(view, key), 0, view.Count - 1);
  const int columnTop = view.Current / kListRows * kListRows;
  // Scrolls only as far as it takes to show the current column. With 10 rows and 3 columns, item
  // 37 has its column top at 30, so First must lie from 10 to 30: a First of 0 becomes 10, and one
  // of 20 stays.
  view.First = std::clamp(view.First, columnTop + kListRows - view.Height, columnTop);
  return view;
}

ListResult FileListBox(Console& console, const std::vector<std::string>& files) {
  return RunList(console, kFiles, files.size(), [&](const ListView& view) { DrawFileList(console, files, view); });
}

ListResult DirListBox(Console& console, const std::vector<DirEntry>& dirs) {
  return RunList(console, kDirs, dirs.size(), [&](const ListView& view) { DrawDirList(console, dirs, view); });
}

}  // namespace lapwell::shell
