#include "toolkit/widgets/masked_entry.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

constexpr char kFixed = ' ';

// The character as it is stored; nothing when the code refuses it. A code with its top bit set takes what it would
// without, but its run is one of its own.
std::optional<char> Accept(char code, std::string_view letters, char c) {
  const auto when = [](bool accepted, char stored) { return accepted ? std::optional(stored) : std::nullopt; };
  if (code == 'C') return when(c == ' ' || letters.find(UpCase(c)) != std::string_view::npos, UpCase(c));
  switch (code & 127) {
    case '#':
    case '@': return when(IsDigit(c) || c == ' ' || c == '.', c);
    case '9': return when(IsDigit(c), c);
    case 'A': return when(IsLetter(c), UpCase(c));
    case 'a': return when(IsLetter(c), LowCase(c));
    case 'B': return when(IsLetter(c) || c == ' ', UpCase(c));
    case 'b': return when(IsLetter(c) || c == ' ', LowCase(c));
    default: return c;
  }
}

// Seconds with two digits before the point; nothing when they cannot be meant as seconds.
std::optional<std::string> AlignedSeconds(std::string_view value) {
  const std::string typed = STRIP(value);
  const std::size_t point = typed.find('.');
  if (point == std::string::npos ? typed.size() > 2 : point == 4) return std::nullopt;
  const std::size_t digits = std::min(point, typed.size());
  return std::string(typed.empty() || digits > 2 ? 0 : 2 - digits, '0') + typed;
}

// The value as it leaves the field; nothing when it may not.
std::optional<std::string> Finished(std::string_view value, const MaskedField& field) {
  if (field.Accepts && !field.Accepts(value)) return std::nullopt;
  const char firstCode = field.EntryMask.front();
  if (firstCode == '#') return FitRight(TrimCtl(value, Trim::Right), value.size());
  if (firstCode != '@') return std::string(value);
  const std::optional<std::string> seconds = AlignedSeconds(value);
  return seconds ? std::optional(FitLeft(*seconds, value.size())) : std::nullopt;
}

struct Entry {
  std::string& Value;
  const MaskedField& Field;
  bool& Insert;
  int Offset = 0;  // Of the cursor.

  const std::string& Mask() const { return Field.EntryMask; }
  int Last() const { return static_cast<int>(Mask().size()) - 1; }

  // Just after the positions that follow the cursor with its own code. Only they move when it inserts or deletes.
  std::size_t RunEnd() const { return std::min(Mask().find_first_not_of(Mask()[Offset], Offset), Mask().size()); }

  // To the nearest position that is not fixed, from `offset` on or back; failing that, the other way.
  void MoveTo(int offset, bool forward) {
    const std::size_t on = Mask().find_first_not_of(kFixed, offset);
    const std::size_t back = Mask().find_last_not_of(kFixed, offset);
    Offset = static_cast<int>(back == std::string::npos || (forward && on != std::string::npos) ? on : back);
  }

  void Empty() {
    Value.assign(Value.size(), ' ');
    MoveTo(0, true);
  }

  void Delete() {
    Value.insert(RunEnd(), 1, ' ');
    Value.erase(Offset, 1);
  }

  void Store(char c) {
    if (Insert) Value.erase(RunEnd() - 1, 1);
    Value.replace(Offset, Insert ? 0 : 1, 1, c);
  }
};

// Whether the character ends the entry.
bool Type(Console& console, Entry& entry, Key key) {
  const std::optional<char> stored = Accept(entry.Mask()[entry.Offset], entry.Field.Letters, key.Char());
  if (!stored || !key.IsPrintable()) {
    Bell(console);
    return false;
  }
  entry.Store(*stored);
  if (entry.Offset == entry.Last()) return entry.Field.AutoAdvance;
  entry.MoveTo(entry.Offset + 1, true);
  return false;
}

// Whether the key ends the entry.
bool Handle(Console& console, Entry& entry, Key key) {
  using enum KeyName;
  switch (key.Name()) {
    case Enter:
    case Esc:
    case Tab:
    case CtrlEnter:
    case CtrlA:
    case CtrlI: return true;
    case KeypadPlus:
    case KeypadMinus: return entry.Field.KeypadSignsEnd || Type(console, entry, key);
    case Left:
      if (entry.Offset == 0) return true;
      entry.MoveTo(entry.Offset - 1, false);
      return false;
    case Right:
      if (entry.Offset == entry.Last()) return true;
      entry.MoveTo(entry.Offset + 1, true);
      return false;
    case Ins: entry.Insert = !entry.Insert; return false;
    case Del: entry.Delete(); return false;
    case Backspace:
      if (static_cast<int>(entry.Mask().find_first_not_of(kFixed)) < entry.Offset) {
        entry.MoveTo(entry.Offset - 1, false);
        entry.Delete();
      }
      return false;
    default: return key.IsExtended() || Type(console, entry, key);
  }
}

}  // namespace

std::optional<std::string> LeavingValue(std::string_view value, const MaskedField& field) {
  if (field.EntryMask.empty()) return std::string();
  return Finished(FitLeft(value, field.EntryMask.size()), field);
}

Key STRNGIN(Console& console, Position at, std::string& value, const MaskedField& field, EntryCursor& cursor) {
  if (value.find_first_not_of('\0') == std::string::npos) value.clear();
  value = FitLeft(value, field.EntryMask.size());
  if (field.EntryMask.find_first_not_of(kFixed) == std::string::npos) return KeyOf(KeyName::Enter);

  const VideoInfo video = VideoInit(console);
  Entry entry{value, field, cursor.Insert};
  entry.MoveTo(cursor.Position < 1 || cursor.Position > std::ssize(value) ? 0 : cursor.Position - 1, true);
  bool held = false;
  bool replaces = field.FirstDigitReplaces;
  const std::string given = STRIP(value);
  const auto hold = [&](bool now) {
    if (std::exchange(held, now) != now && field.Held) field.Held(now);
  };
  // A value given that could not be left, such as a time of a file from before, is held from the start, and says so.
  if (!Finished(value, field)) hold(true);
  for (;;) {
    VidChars(console, value, at);
    Cursor(console) = {{at.Row, at.Col + entry.Offset}, true, cursor.Insert ? video.Insert : video.Overwrite};
    const Key key = WaitKeyOrAlt(console);
    if (replaces && key.IsPrintable() && IsDigit(key.Char())) entry.Empty();
    const bool ends = Handle(console, entry, key);
    // A Del or a Backspace over the blanks before the number leaves it as it was given.
    replaces = replaces && !key.IsPrintable() && STRIP(value) == given;
    const std::optional<std::string> finished = Finished(value, field);
    if (held && finished) hold(false);
    if (!ends) continue;
    if (finished) {
      value = *finished;
      VidChars(console, value, at);
      Cursor(console).Visible = false;
      cursor.Position = entry.Offset + 1;
      return key;
    }
    Bell(console);
    hold(true);
  }
}

}  // namespace lapwell
