/*
 * Answers questions about the mouse from the machine's input state. Those about place, presses and
 * buttons catch up with the queue first, so the answer is as of the next waiting key and leaves
 * out what the mouse did after it.
 */
#include "toolkit/screen/mouse.h"

#include <algorithm>
#include <utility>

#include "toolkit/screen/typed_ahead.h"

namespace lapwell {
namespace {

const MouseState& CurrentMouse(Console& console) {
  CatchUp(console);
  return console.Machine.Input.Mouse;
}

}  // namespace

void MouseShow(Console& console) {
  console.Machine.Input.Mouse.Shown = true;
  console.Machine.Screen.TrackMouse = true;
}

void MouseHide(Console& console) { console.Machine.Input.Mouse.Shown = false; }

Position MouseWhere(Console& console) { return CurrentMouse(console).At; }

void MouseMoveTo(Console& console, Position at) {
  MouseState& mouse = console.Machine.Input.Mouse;
  // Clamps to the limits: with rows 5 to 20, row 25 becomes 20 and row 2 becomes 5.
  mouse.At = {std::max(mouse.Limit.Top, std::min(at.Row, mouse.Limit.Bottom)),
              std::max(mouse.Limit.Left, std::min(at.Col, mouse.Limit.Right))};
}

void MouseLimit(Console& console, Rect area) {
  MouseState& mouse = console.Machine.Input.Mouse;
  mouse.Limit = area;
  // Moving the mouse to where it already is pulls it inside the new limits.
  MouseMoveTo(console, mouse.At);
}

MousePressCounts MousePresses(Console& console) {
  CatchUp(console);
  MouseState& mouse = console.Machine.Input.Mouse;
  // Reading sets both counts to zero, so a press is delivered once.
  return {std::exchange(mouse.LeftPresses, 0), std::exchange(mouse.RightPresses, 0)};
}

MouseButtonsHeld MouseButtons(Console& console) {
  const MouseState& mouse = CurrentMouse(console);
  return {mouse.LeftHeld, mouse.RightHeld};
}

}  // namespace lapwell
