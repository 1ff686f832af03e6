// Works through the events typed ahead, in order, keeping the state of keyboard and mouse in step. Screens use
// keyboard.h and mouse.h, which are built on this.
#pragma once

#include <optional>

#include "toolkit/screen/console.h"

namespace lapwell {

// Applies the events up to the next key, and returns that key without taking it.
std::optional<Key> NextKey(Console& console);

// Takes the key that NextKey has just returned.
Key TakeKey(Console& console);

// Fetches what the terminal has, without waiting, and applies it up to the next key.
void CatchUp(Console& console);

}  // namespace lapwell
