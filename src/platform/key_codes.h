// The ASCII and scan codes that a PC keyboard gives for each key under each shift state.
#pragma once

#include <optional>

#include "platform/keys.h"

namespace lapwell {

enum class CursorKey { Up, Down, Right, Left, Home, End, PgUp, PgDn, Ins, Del };

Key KeyForCursor(CursorKey key, ShiftState shifts);

// `number` is 1 to 12.
Key KeyForFunction(int number, ShiftState shifts);

// The key of the main block that types `byte`: a printable byte, '\r', '\t', '\b' or Esc. Nothing for a combination
// that has no code, such as Ctrl+1.
std::optional<Key> KeyForCharacter(char byte, ShiftState shifts);

// The keypad key with that label: a digit, one of ".,+-*/=", or '\r' for Enter.
std::optional<Key> KeyForKeypad(char label, ShiftState shifts);

}  // namespace lapwell
