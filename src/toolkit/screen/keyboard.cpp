/*
 * Turns the queue of typed-ahead events into keys and mouse presses for the screens. The reading
 * calls look at the queue first and sleep only when it offers nothing. NextKey shows the key at
 * the front and TakeKey removes it, so each take must follow a look that found a key.
 */
#include "toolkit/screen/keyboard.h"

#include <string_view>

#include "toolkit/screen/mouse.h"
#include "toolkit/screen/typed_ahead.h"

namespace lapwell {
namespace {

constexpr Duration kPollingMoment = std::chrono::milliseconds(10);

std::optional<Key> NextKeyButAlt(Console& console) {
  std::optional<Key> key = NextKey(console);
  // Taken rather than skipped, so that the shift state each one carries is still applied.
  for (; key && *key == KeyName::AltAlone; key = NextKey(console)) TakeKey(console);
  return key;
}

std::optional<KeyOrClick> TakeKeyOrClick(Console& console, bool mouseOn) {
  console.Machine.Screen.TrackMouse = mouseOn || console.Machine.Input.Mouse.Shown;
  // Asked for before the key is taken: events are applied only up to the next key, so the presses
  // returned came before the key returned with them. With the mouse off, the counts are not read
  // and so not cleared.
  const MousePressCounts presses = mouseOn ? MousePresses(console) : MousePressCounts{};
  const bool keyWaits = NextKeyButAlt(console).has_value();
  if (!keyWaits && presses == MousePressCounts{}) return std::nullopt;
  return KeyOrClick{keyWaits ? TakeKey(console) : Key{}, presses.Left, presses.Right};
}

}  // namespace

KeyOrClick WaitKeyOrClick(Console& console, bool mouseOn) {
  for (;; WaitForEvent(console)) {
    if (const std::optional<KeyOrClick> input = TakeKeyOrClick(console, mouseOn)) return *input;
  }
}

Key WaitKeyOrAlt(Console& console) {
  while (!NextKey(console)) WaitForEvent(console);
  // NextKey is used directly here, because NextKeyButAlt would throw the Alt key away.
  return TakeKey(console);
}

KeyOrClick PollKeyOrClick(Console& console, bool mouseOn) {
  if (const std::optional<KeyOrClick> input = TakeKeyOrClick(console, mouseOn)) return *input;
  Pause(console, kPollingMoment);
  // One more try after the pause; if that finds nothing either, the caller gets an empty key and
  // zero presses.
  return TakeKeyOrClick(console, mouseOn).value_or(KeyOrClick{});
}

std::optional<Key> KeyPeek(Console& console) {
  CatchUp(console);
  return NextKeyButAlt(console);
}

bool AltIsDown(Console& console) {
  CatchUp(console);
  return console.Machine.Input.Keyboard.AltHeld;
}

ShiftState GetShiftKeys(const Console& console) { return console.Machine.Input.Keyboard.Shifts; }

LockKeys GetLockKeys(const Console& console) { return console.Machine.Input.Keyboard.Locks; }

void SetLockKeys(Console& console, LockKeys locks) { console.Machine.Input.Keyboard.Locks = locks; }

void SetInsertLock(Console& console, bool on) {
  LockKeys locks = GetLockKeys(console);
  locks.Insert = on;
  SetLockKeys(console, locks);
}

Key AsCursorKey(Key key) {
  using enum KeyName;
  switch (key.Name()) {
    case CtrlE: return KeyOf(Up);
    case CtrlX: return KeyOf(Down);
    case CtrlR: return KeyOf(PgUp);
    case CtrlC: return KeyOf(PgDn);
    default: return key;
  }
}

// The table is indexed by scan code less 16, and its blanks keep the later letters in place: scan
// 30 gives index 14, 'A', and scan 44 gives index 28, 'Z'. A key with an Ascii value, or a scan
// code outside 16 to 50, gives nothing.
std::optional<char> ALTKEY(Key key) {
  constexpr int kFirstScan = 16;
  constexpr std::string_view kLetters = "QWERTYUIOP[]  ASDFGHJKL     ZXCVBNM";
  const int index = key.Scan - kFirstScan;
  if (key.Ascii != 0 || index < 0 || index >= std::ssize(kLetters)) return std::nullopt;
  return kLetters[index];
}

}  // namespace lapwell
