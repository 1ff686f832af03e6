/*
 * Edits one line of text in place. FieldEdit reads a key, Handle passes it to Type or Edit, and
 * Draw shows the outcome, until a key ends the editing. They share one Editing, which refers to
 * the caller's own string, so changes stay there even after Esc. Dialogs also use FirstShown and
 * DrawFieldText for fields that are not being edited.
 */
#include "toolkit/widgets/field_editor.h"

#include <algorithm>
#include <optional>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// Bytes from 128 are tested first: where char is signed they are negative and would pass for
// control characters.
CharMask KindOf(char c) {
  if (static_cast<unsigned char>(c) >= 128) return CharMask::Accented;
  if (IsDigit(c)) return CharMask::Digits;
  if (IsLetter(c)) return CharMask::Letters;
  if (c == ' ') return CharMask::Blank;
  return c > ' ' ? CharMask::Signs : CharMask::None;
}

// The key that a control key stands for. Ctrl+Q is the first of two.
Key ReadEditingKey(Console& console) {
  using enum KeyName;
  const Key key = WaitKey(console);
  switch (key.Name()) {
    case CtrlS: return KeyOf(Left);
    case CtrlD: return KeyOf(Right);
    case CtrlA: return KeyOf(CtrlLeft);
    case CtrlF: return KeyOf(CtrlRight);
    case CtrlG: return KeyOf(Del);
    case CtrlBackspace: return KeyOf(Backspace);
    case CtrlI: return KeyOf(Tab);
    case CtrlQ: break;
    default: return AsCursorKey(key);
  }
  // The second key is a letter, with or without Ctrl.
  const Key second = WaitKey(console);
  // Ctrl with a letter arrives as the letter's place in the alphabet: Ctrl+S is 19, and 19 + '@'
  // is 'S'. Any other second key is dropped, and Ctrl+Q itself is returned.
  switch (second.Ascii < ' ' ? second.Ascii + '@' : UpCase(second.Char())) {
    case 'S': return KeyOf(Home);
    case 'D': return KeyOf(End);
    case 'Y': return KeyOf(CtrlEnd);
    default: return key;
  }
}

struct Editing {
  lapwell::Console& Console;
  std::string& Text;
  const FieldSettings& Settings;
  int Capacity = 0;
  int Offset = 0;  // Of the cursor.
  int First = 0;   // Shown.

  int Length() const { return static_cast<int>(Text.size()); }
  bool IsFull() const { return Length() >= Capacity; }
  // At the end of the text std::string yields a zero byte, which is not a blank.
  bool StartsWord(int offset) const { return offset == 0 || (Text[offset] != ' ' && Text[offset - 1] == ' '); }

  void Refuse() const {
    if (Settings.BeepRefused && Settings.Mask != CharMask::None) Bell(Console);
  }
};

void Draw(Editing& editing, Position at) {
  Console& console = editing.Console;
  // Comes before the drawing, since both the text and the cursor are placed by First.
  editing.First = FirstShown(editing.First, editing.Offset, editing.Length(), editing.Settings.Width);
  DrawFieldText(console, at, editing.Text, editing.First, editing.Settings);

  const VideoInfo video = VideoInit(console);
  const CursorShape overwrite = video.IsColour ? video.Overwrite : CursorShape{10, 13};
  Cursor(console) = {.At = {at.Row, std::min(at.Col + editing.Offset - editing.First, kScreenCols)},
                     .Visible = true,
                     .Shape = GetLockKeys(console).Insert ? video.Insert : overwrite};
}

// False when the character is refused.
bool Type(Editing& editing, char c) {
  const FieldSettings& settings = editing.Settings;
  const bool inserts = GetLockKeys(editing.Console).Insert;
  if (editing.Offset == editing.Length() && editing.IsFull()) {
    if (settings.BeepFull) Bell(editing.Console);
    return false;
  }
  if (!Allows(settings.Mask, c)) {
    editing.Refuse();
    return false;
  }
  if (inserts && editing.IsFull()) return false;
  // Typing X at offset 1 of "abc" gives "aXbc", or "aXc" when overwriting. At the end there is
  // nothing to replace, so the character is added.
  editing.Text.replace(editing.Offset++, inserts ? 0 : 1, 1, settings.UpperCase ? UpCase(c) : c);
  return true;
}

// False for a key that neither moves the cursor nor deletes.
bool Edit(Editing& editing, KeyName key) {
  using enum KeyName;
  int& offset = editing.Offset;
  switch (key) {
    case Left: offset = std::max(offset - 1, 0); break;
    case Right: offset = std::min(offset + 1, editing.Length()); break;
    case Home: offset = 0; break;
    case End: offset = editing.Length(); break;
    // In "ab cd" the cursor goes from 5 to 3 and then to 0.
    case CtrlLeft:
      while (offset > 0 && !editing.StartsWord(--offset)) continue;
      break;
    case CtrlRight:
      while (offset < editing.Length() && !editing.StartsWord(++offset)) continue;
      break;
    case CtrlEnd: editing.Text.erase(offset); break;
    case Del: editing.Text.erase(offset, 1); break;
    case Backspace:
      if (offset == 0) return false;
      editing.Text.erase(--offset, 1);
      break;
    case Ins: break;  // The keyboard has turned its lock.
    case CtrlV: SetInsertLock(editing.Console, !GetLockKeys(editing.Console).Insert); break;
    default: return false;
  }
  return true;
}

bool Ends(const FieldSettings& settings, Key key) {
  using enum KeyName;
  if (key == Enter || key == Esc) return true;
  return (settings.TabExits && (key == Tab || key == ShiftTab)) || (settings.ExtKeyExits && key.IsExtended());
}

// The key that ends the editing, if this one does.
std::optional<Key> Handle(Editing& editing, Key key) {
  const FieldSettings& settings = editing.Settings;
  if (key.IsPrintable()) {
    // An empty key tells the caller that the field was filled, not left by a key.
    if (Type(editing, key.Char()) && settings.ExitWhenFull && editing.IsFull()) return Key{};
  } else if (!Edit(editing, key.Name())) {
    // MustFill holds back Esc too. Keys that Edit has acted on never get here, so Left and Right
    // do not end the editing even with ExtKeyExits.
    if (Ends(settings, key) && (!settings.MustFill || editing.IsFull())) return key;
    editing.Refuse();
  }
  return std::nullopt;
}

}  // namespace

bool Allows(CharMask mask, char c) { return (static_cast<unsigned>(mask) & static_cast<unsigned>(KindOf(c))) != 0; }

int FirstShown(int first, int cursor, int length, int width) {
  // A cursor after the last character may stand one column past the area. With 8 characters in 5
  // columns, cursor 8 moves `first` from 0 to 3, and going back to cursor 1 makes it 1.
  const int lastColumn = cursor < length ? width - 1 : width;
  first = std::clamp(first, cursor - lastColumn, cursor);
  // When the text gets shorter the view moves back, so no column stays empty while characters are
  // hidden on the left.
  return std::max(std::min(first, length - width), 0);
}

void DrawFieldText(Console& console, Position at, std::string_view text, int first, const FieldSettings& settings) {
  // substr throws when it starts past the end, hence the std::min.
  std::string shown(text.substr(std::min<std::size_t>(first, text.size()), settings.Width));
  shown.resize(settings.Width, settings.PadChar);
  if (settings.ScrollMarks) {
    const bool before = first > 0;
    const bool after = first + settings.Width < static_cast<int>(text.size());
    // The marks lie on either side of the text, and a blank wipes out an arrow that is no longer
    // due.
    shown = (before ? '\x11' : ' ') + shown + (after ? '\x10' : ' ');
    --at.Col;
  }
  VidPrint(console, shown, at, settings.Attribute);
}

Key FieldEdit(Console& console, Position at, std::string& text, const FieldSettings& settings) {
  if (settings.Width == 0) return {};

  const TextCursor before = Cursor(console);
  // A text already longer than Width and Holds stays whole, and its length becomes the limit.
  Editing editing{console, text, settings, std::max({settings.Width, settings.Holds, static_cast<int>(text.size())})};
  editing.Offset = std::clamp(settings.StartPos - 1, 0, editing.Length());
  std::optional<Key> exitKey;
  // Draws before the first key and also after the last, so the screen shows the final text.
  for (Draw(editing, at); !exitKey; Draw(editing, at)) exitKey = Handle(editing, ReadEditingKey(console));
  Cursor(console) = {Cursor(console).At, before.Visible, before.Shape};
  return *exitKey;
}

}  // namespace lapwell
