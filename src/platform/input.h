// What arrives from the terminal, and what the machine remembers of it.
#pragma once

#include <deque>
#include <variant>

#include "platform/grid.h"
#include "platform/keys.h"

namespace lapwell {

// Shift, Ctrl or Alt went down or up. Few terminals report this.
struct ShiftChange {
  ShiftState Held;
  bool operator==(const ShiftChange&) const = default;
};

// A typed character that code page 437 lacks.
struct ForeignCharacter {
  bool operator==(const ForeignCharacter&) const = default;
};

struct MouseEvent {
  enum class Action { Move, LeftDown, RightDown, LeftUp, RightUp };

  Action What = Action::Move;
  Position At;
  bool operator==(const MouseEvent&) const = default;
};

using InputEvent = std::variant<Key, ShiftChange, ForeignCharacter, MouseEvent>;
using EventQueue = std::deque<InputEvent>;

struct LockKeys {
  bool Insert = false;
  bool Caps = false;
  bool Num = false;
  bool Scroll = false;
  bool operator==(const LockKeys&) const = default;
};

struct KeyboardState {
  ShiftState Shifts;     // As last reported, with a key or by themselves.
  bool AltHeld = false;  // Only where the terminal will also report the release.
  LockKeys Locks;
};

struct MouseState {
  Position At;
  Rect Limit = kWholeScreen;
  bool Shown = false;
  bool LeftHeld = false;
  bool RightHeld = false;
  int LeftPresses = 0;
  int RightPresses = 0;
};

// Keyboard and mouse stand as they did at the last event taken from the queue, however far the operator is ahead.
struct InputState {
  EventQueue TypedAhead;
  KeyboardState Keyboard;
  MouseState Mouse;
};

}  // namespace lapwell
