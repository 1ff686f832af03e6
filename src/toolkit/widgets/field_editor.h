// The single-line editor behind the text fields of dialogs, with the editing keys of a word processor. Whether it
// inserts or overwrites is the keyboard's own Insert lock.
#pragma once

#include <string>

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
  int Width = 0;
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
};

// Edits `text`, first cut to the width, in the field that begins at `at`. Returns the key that ended the editing:
// Enter, Esc or one of those above; none when the field filled. The cursor stays where it then stood.
Key FieldEdit(Console& console, Position at, std::string& text, const FieldSettings& settings);

}  // namespace lapwell
