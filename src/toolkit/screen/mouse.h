// The mouse, in text cells. The terminal reports it while the pointer is shown or a screen reads with the mouse on.
#pragma once

#include "toolkit/screen/console.h"

namespace lapwell {

// The pointer is a cell with its colours turned. It is never part of the grid, so drawing need not hide it.
void MouseShow(Console& console);
void MouseHide(Console& console);

Position MouseWhere(Console& console);

// The pointer stays there until the mouse is next moved.
void MouseMoveTo(Console& console, Position at);

void MouseLimit(Console& console, Rect area);

struct MousePressCounts {
  int Left = 0;
  int Right = 0;
  bool operator==(const MousePressCounts&) const = default;
};

// The presses since they were last asked for.
MousePressCounts MousePresses(Console& console);

struct MouseButtonsHeld {
  bool Left = false;
  bool Right = false;
};

MouseButtonsHeld MouseButtons(Console& console);

}  // namespace lapwell
