// The single-line editor behind the text fields of dialogs, with the editing keys of a word processor. Whether it
// inserts or overwrites is the keyboard's own Insert lock.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/screen/console.h"

namespace lapwell {

// The characters that may be typed.
enum class CharMask : unsigned {
  None = 0,
  Letters = 1,
  Digits = 2,
  Signs = 4,      // The rest of ASCII, but the blank.
  Accented = 16,  // 128 to 255.
  Blank = 32,
  Word = Letters | Digits | Signs,
  FreeText = Word | Blank,
  All = FreeText | Accented,
};

bool Allows(CharMask mask, char c);

struct FieldSettings {
  int Width = 0;  // Of what is shown.
  int Holds = 0;  // The most characters, where that is more than the width: the text then scrolls in the field.
  Attr Attribute = kGreyOnBlack;
  CharMask Mask = CharMask::All;
  int StartPos = 1;  // Where the cursor starts, from 1 to just after the text.
  bool UpperCase = false;
  bool TabExits = false;      // Tab and Shift+Tab end the editing.
  bool ExtKeyExits = false;   // So does every extended key that the editor does not use.
  bool ExitWhenFull = false;  // So does the character that fills the field.
  bool MustFill = false;      // Nothing ends it until the field is full.
  char PadChar = ' ';         // Shown after the text.
  bool BeepRefused = false;
  bool BeepFull = false;
  bool ScrollMarks = false;  // The cells on either side show an arrow while some of the text is hidden that way.
};

// The first character that a field shows of a text of `length`, when it showed from `first` and the cursor has moved
// to `cursor`. The field scrolls no further than it must to keep the cursor inside it, or just after it at the end of
// the text, and never shows blank cells while some of the text is hidden before them.
int FirstShown(int first, int cursor, int length, int width);

// Shows the text from its `first` character, padded to the width.
void DrawFieldText(Console& console, Position at, std::string_view text, int first, const FieldSettings& settings);

// Edits `text` in the field that begins at `at`. A text that is longer than the field may hold is kept whole, and
// holds no more than that. Returns the key that ended the editing: Enter, Esc or one of those above; none when the
// field filled. The cursor stays where it then stood.
Key FieldEdit(Console& console, Position at, std::string& text, const FieldSettings& settings);

}  // namespace lapwell
