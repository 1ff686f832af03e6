/*
 * Works through the input queue from the front and stops at a key. Mouse, shift and
 * foreign-character events take effect and are removed on the way, but a key stays at the front
 * until TakeKey removes it. The keyboard and mouse state therefore never runs ahead of a key that
 * has not been taken.
 */
#include "toolkit/screen/typed_ahead.h"

#include "toolkit/screen/mouse.h"

namespace lapwell {
namespace {

void ApplyShifts(KeyboardState& keyboard, ShiftState shifts) {
  // Most terminals never report the locks, and then what a program has set stands.
  if (shifts.CapsLock != keyboard.Shifts.CapsLock) keyboard.Locks.Caps = shifts.CapsLock;
  if (shifts.NumLock != keyboard.Shifts.NumLock) keyboard.Locks.Num = shifts.NumLock;
  // Stored last, because the comparisons above need the earlier report.
  keyboard.Shifts = shifts;
}

void ApplyMouse(Console& console, MouseEvent event) {
  using enum MouseEvent::Action;
  MouseMoveTo(console, event.At);
  MouseState& mouse = console.Machine.Input.Mouse;
  if (event.What == LeftDown) ++mouse.LeftPresses;
  if (event.What == RightDown) ++mouse.RightPresses;
  if (event.What == LeftDown || event.What == LeftUp) mouse.LeftHeld = event.What == LeftDown;
  if (event.What == RightDown || event.What == RightUp) mouse.RightHeld = event.What == RightDown;
}

}  // namespace

std::optional<Key> NextKey(Console& console) {
  InputState& input = console.Machine.Input;
  for (; !input.TypedAhead.empty(); input.TypedAhead.pop_front()) {
    const InputEvent& event = input.TypedAhead.front();
    // Returns before the loop's pop_front, so asking again gives the same key.
    if (const auto* key = std::get_if<Key>(&event)) return *key;
    if (const auto* mouse = std::get_if<MouseEvent>(&event)) ApplyMouse(console, *mouse);
    if (std::holds_alternative<ForeignCharacter>(event)) Bell(console);
    if (const auto* change = std::get_if<ShiftChange>(&event)) {
      ApplyShifts(input.Keyboard, change->Held);
      input.Keyboard.AltHeld = change->Held.Alt;
    }
  }
  return std::nullopt;
}

Key TakeKey(Console& console) {
  InputState& input = console.Machine.Input;
  // Needs a key at the front of the queue, which a NextKey that returned one guarantees.
  const Key key = std::get<Key>(input.TypedAhead.front());
  input.TypedAhead.pop_front();
  ApplyShifts(input.Keyboard, key.Shifts);
  // A key can clear AltHeld but not set it. Only a ShiftChange sets it, so a terminal that reports
  // Alt merely as part of a key leaves it false.
  input.Keyboard.AltHeld = input.Keyboard.AltHeld && key.Shifts.Alt;
  if (key == KeyName::Ins) input.Keyboard.Locks.Insert = !input.Keyboard.Locks.Insert;
  ShowIfDue(console);  // A long burst of keys is long work too.
  return key;
}

void CatchUp(Console& console) {
  ShowIfDue(console);
  console.Machine.Terminal.Poll(console.Machine.Input.TypedAhead);
  // The key is not used here; the call is made to apply the events that lie before it.
  NextKey(console);
}

}  // namespace lapwell
