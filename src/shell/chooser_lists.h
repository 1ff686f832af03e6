// Moving through the chooser's two lists. Items count from 0.
#pragma once

#include <string>
#include <vector>

#include "shell/chooser_screen.h"

namespace lapwell::shell {

enum class ListExit {
  Picked,
  Cancelled,  // Esc or the right button.
  Tab,
  ShiftTab,
  Clicked,  // On another part of the chooser.
};

struct ListResult {
  ListExit Exit = ListExit::Cancelled;
  int Item = 0;                                   // The one that was current.
  ChooserFocus ClickedPart = ChooserFocus::Name;  // With Clicked.
};

// The Files list runs down its columns, and scrolls sideways by whole ones. Any key but a cursor key changes nothing.
ListView AfterFileKey(ListView view, KeyName key);

// These need at least one item, and leave the list drawn.
ListResult FileListBox(Console& console, const std::vector<std::string>& files);
ListResult DirListBox(Console& console, const std::vector<DirEntry>& dirs);

}  // namespace lapwell::shell
