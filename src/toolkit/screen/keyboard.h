// Reading keys, and the mouse presses that come between them. No key is ever dropped for coming early.
#pragma once

#include <optional>

#include "toolkit/screen/console.h"

namespace lapwell {

struct KeyOrClick {
  lapwell::Key Key;  // KeyName::None when only the mouse was pressed, or nothing was.
  int LeftPresses = 0;
  int RightPresses = 0;
};

// Sleeps until a key is typed or, with `mouseOn`, a button is pressed.
KeyOrClick WaitKeyOrClick(Console& console, bool mouseOn);

inline Key WaitKey(Console& console) { return WaitKeyOrClick(console, false).Key; }

// As WaitKey, for the screens that have a menu bar: no other call delivers KeyName::AltAlone.
Key WaitKeyOrAlt(Console& console);

// As WaitKeyOrClick, but gives up after a moment too short to notice. The moment keeps a polling loop off the CPU.
KeyOrClick PollKeyOrClick(Console& console, bool mouseOn);

// The key that waits, which is not taken. Never sleeps, so long work may ask as often as it likes.
std::optional<Key> KeyPeek(Console& console);

inline bool KeyReady(Console& console) { return KeyPeek(console).has_value(); }

// Always false on a terminal that does not report the Alt key itself.
bool AltIsDown(Console& console);

// The state that came with the last key, or since.
ShiftState GetShiftKeys(const Console& console);

// The Ins key turns the Insert lock as it is read.
LockKeys GetLockKeys(const Console& console);
void SetLockKeys(Console& console, LockKeys locks);
void SetInsertLock(Console& console, bool on);

// Ctrl+E, Ctrl+X, Ctrl+R and Ctrl+C as Up, Down, PgUp and PgDn; any other key as it is.
Key AsCursorKey(Key key);

// The letter of an Alt+letter key; a blank for the keys that lie between the letters; otherwise nothing.
std::optional<char> ALTKEY(Key key);

}  // namespace lapwell
