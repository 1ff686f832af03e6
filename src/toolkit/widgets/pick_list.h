// A list in a window with a scroll bar, from which the operator picks one item, or marks several in an order.
#pragma once

#include <string>
#include <vector>

#include "toolkit/screen/window.h"
#include "toolkit/widgets/colour_sets.h"

namespace lapwell {

// Items count from 0.
struct PickList {
  std::vector<std::string> ListItems;  // All as wide as the first.
  Position TopLeft;                    // Of the interior, which is two columns wider than the items.
  int Bottom = 0;
  DialogColours Colours;
  int ListChoice = 0;       // The current item, in and out. One that does not exist means the first.
  bool Marking = false;     // Space numbers an item, in its first three characters, or takes the number away.
  std::vector<int> Marked;  // In the order of their numbers.
  int FirstVisible = 0;
  FrameStyle Frame = FrameStyle::Single;
  lapwell::Shadow Shadow = lapwell::Shadow::None;
  std::string ListTitle;
};

enum class ListStatus { Picked, Cancelled, Tab, ShiftTab, Help };

enum class ListPlace {
  Alone,     // Puts the screen back, and ends only as Picked or Cancelled.
  InDialog,  // Stays drawn.
};

// Also puts the cursor on the current item.
void DrawPickList(Console& console, const PickList& list);

// A list without items is Cancelled at once.
ListStatus SCROLWIN(Console& console, PickList& list, ListPlace place, bool mouseOn);

}  // namespace lapwell
