// Entry into one fixed-width field under a mask: the cell of a grid, or a blank on a card. Only characters are written,
// so the field keeps the colours that it was drawn in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/screen/console.h"

namespace lapwell {

// The mask has one code for each position of the field:
//
//   9    a digit                      A a  a letter, stored in that case      blank  fixed: the cursor passes over it
//   # @  a digit, a blank or a point  B b  the same, or a blank               ?      any character, as any other code
//   C    one of Letters in either case, stored in upper case; or a blank
//
// A field whose first code is '#' is right-justified when it is left. One whose first code is '@' holds seconds: it is
// given two digits before the point, and cannot be left while it has too many.
struct MaskedField {
  std::string EntryMask;
  std::string Letters;
  bool AutoAdvance = false;     // A character typed into the last position ends the entry.
  bool KeypadSignsEnd = false;  // Keypad + and - end it too, and are not typed.
  // A digit typed before anything that changes the field's text but its blanks empties the field first, and goes to
  // its first position.
  bool FirstDigitReplaces = false;

  // Whether the value as typed may leave the field; one that may not is held as seconds that are too long are.
  // Nothing means any value that the mask leaves.
  std::function<bool(std::string_view typed)> Accepts;

  // Told true when a key that would end the entry is refused for the value, or at once for a value given that could
  // not be left, and false once the value could be left again, so that the caller can say why. The bell rings when a
  // key is refused.
  std::function<void(bool held)> Held;
};

// What the caller carries from one field to the next.
struct EntryCursor {
  int Position = 1;  // From 1. One outside the field means 1.
  bool Insert = false;
};

// The value as the field would leave it; nothing while it may not be left.
std::optional<std::string> LeavingValue(std::string_view value, const MaskedField& field);

// Fits `value` to the mask and edits it at `at`. Returns the key that ended the entry, with its shift state: Enter,
// Esc, Tab, Ctrl+Enter, Ctrl+A, Ctrl+I, Alt alone, Left or Right at the field's edge, any other extended key but Ins
// and Del, or the character that filled the field. A mask with no position to type in gives Enter at once.
Key STRNGIN(Console& console, Position at, std::string& value, const MaskedField& field, EntryCursor& cursor);

}  // namespace lapwell
