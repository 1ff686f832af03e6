#include "platform/key_sequences.h"

#include <algorithm>
#include <array>

#include "platform/code_page.h"
#include "platform/key_codes.h"
#include "platform/plain_letters.h"

namespace lapwell {
namespace {

using MaybeEvent = std::optional<InputEvent>;
constexpr std::size_t kNone = std::string_view::npos;

// The numbers of "1;2:3;4": fields between semicolons, each with parts between colons. A missing number is 0.
using Parameters = std::array<std::array<int, 2>, 3>;

std::optional<Parameters> ParseParameters(std::string_view text) {
  constexpr int kBeyondUnicode = 0x110000;
  Parameters parameters{};
  std::size_t field = 0;
  std::size_t part = 0;
  for (const char c : text) {
    if (c == ';') {
      ++field;
      part = 0;
    } else if (c == ':') {
      ++part;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    } else if (field < parameters.size() && part < parameters[field].size()) {
      int& number = parameters[field][part];
      number = std::min(number * 10 + (c - '0'), kBeyondUnicode);
    }
  }
  return parameters;
}

// Nothing when the key was pressed with Super, Hyper or Meta: such keys are the desktop's.
std::optional<ShiftState> ShiftsOf(int parameter) {
  const int bits = std::max(parameter - 1, 0);
  if ((bits & (8 | 16 | 32)) != 0) return std::nullopt;
  return ShiftState{.LeftShift = (bits & 1) != 0,
                    .Ctrl = (bits & 4) != 0,
                    .Alt = (bits & 2) != 0,
                    .CapsLock = (bits & 64) != 0,
                    .NumLock = (bits & 128) != 0};
}

// The final letters that mean the same after "ESC [" and "ESC O".
MaybeEvent LetterKey(char letter, ShiftState shifts) {
  if (const std::size_t key = std::string_view("ABCDHF").find(letter); key != kNone) {
    return KeyForCursor(static_cast<CursorKey>(key), shifts);
  }
  if (letter >= 'P' && letter <= 'S') return KeyForFunction(letter - 'P' + 1, shifts);
  if (letter == 'E') return KeyForKeypad('5', shifts);
  return std::nullopt;
}

// "ESC [ number ~". Terminals of the rxvt and Linux families send shifted function keys as F11 and up.
MaybeEvent NumberedKey(int number, ShiftState shifts, Dialect dialect) {
  using enum CursorKey;
  constexpr std::array kEditingKeys{Home, Ins, Del, End, PgUp, PgDn, Home, End};
  if (number >= 1 && number <= 8) return KeyForCursor(kEditingKeys[number - 1], shifts);

  constexpr std::array kFunctionKeys{11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
  const auto* found = std::ranges::find(kFunctionKeys, number);
  if (found == kFunctionKeys.end()) return std::nullopt;
  const int function = static_cast<int>(found - kFunctionKeys.begin()) + 1;
  if (function <= (dialect == Dialect::Rxvt ? 10 : 12)) return KeyForFunction(function, shifts);
  shifts.LeftShift = true;
  return KeyForFunction(function - (dialect == Dialect::LinuxConsole ? 12 : 10), shifts);
}

// The progressive protocol's own key numbers.
constexpr int kFirstKeypadKey = 57399;
constexpr int kLastPrivateKey = 63743;
constexpr int kFirstPrivateKey = 57344;
constexpr int kRelease = 3;

// Terminals differ on whether the state that comes with a shift key includes that key, so it is set here.
MaybeEvent ShiftKeyEvent(int code, bool down, ShiftState shifts) {
  switch (code) {
    case 57441: shifts.LeftShift = down; break;
    case 57447:
      shifts.LeftShift = false;
      shifts.RightShift = down;
      break;
    case 57442:
    case 57448: shifts.Ctrl = down; break;
    case 57443:
    case 57449: shifts.Alt = down; break;
    default: return std::nullopt;
  }
  return ShiftChange{shifts};
}

// "ESC [ code ; shifts ; text u".
MaybeEvent ProgressiveKey(int code, ShiftState shifts, int text) {
  // The second half are the same keys with Num Lock off. A volunteer on the keypad means digits either way.
  constexpr std::string_view kKeypad = "0123456789./*-+\r=,468293710.5";
  if (code >= kFirstKeypadKey && code < kFirstKeypadKey + static_cast<int>(kKeypad.size())) {
    return KeyForKeypad(kKeypad[code - kFirstKeypadKey], shifts);
  }
  if (code >= kFirstPrivateKey && code <= kLastPrivateKey) return std::nullopt;
  if (text != 0) return CharacterEvent(text, shifts);
  const bool capital = code >= 'a' && code <= 'z' && shifts.Shift() != shifts.CapsLock;
  return CharacterEvent(capital ? code - 'a' + 'A' : code, shifts);
}

// "ESC [ < button ; column ; row M", with "m" for a release.
MaybeEvent MouseReport(std::string_view text, char finalByte) {
  using enum MouseEvent::Action;
  const std::optional<Parameters> parameters = ParseParameters(text);
  if (!parameters || (finalByte != 'M' && finalByte != 'm')) return std::nullopt;
  const int button = (*parameters)[0][0] & ~(4 | 8 | 16);  // Without the shift keys.
  const Position at{(*parameters)[2][0], (*parameters)[1][0]};
  if (button == 0) return MouseEvent{finalByte == 'M' ? LeftDown : LeftUp, at};
  if (button == 2) return MouseEvent{finalByte == 'M' ? RightDown : RightUp, at};
  if (button >= 32 && button < 64) return MouseEvent{Move, at};
  return std::nullopt;
}

MaybeEvent PressedKey(char finalByte, const Parameters& parameters, ShiftState shifts, Dialect dialect) {
  const int number = parameters[0][0];
  switch (finalByte) {
    case 'u': return ProgressiveKey(number, shifts, parameters[2][0]);
    case '~':
      if (number == 27) return CharacterEvent(parameters[2][0], shifts);
      return number >= kFirstKeypadKey ? ProgressiveKey(number, shifts, 0) : NumberedKey(number, shifts, dialect);
    case '$': return NumberedKey(number, {.LeftShift = true}, dialect);
    case '^': return NumberedKey(number, {.Ctrl = true}, dialect);
    case '@': return NumberedKey(number, {.LeftShift = true, .Ctrl = true}, dialect);
    case 'Z': return KeyForCharacter('\t', {.LeftShift = true});
    case 'G': return KeyForKeypad('5', shifts);
    default: break;
  }
  if (finalByte >= 'a' && finalByte <= 'd') return LetterKey(FoldCase(finalByte), {.LeftShift = true});
  return number <= 1 ? LetterKey(finalByte, shifts) : std::nullopt;
}

}  // namespace

std::optional<InputEvent> CharacterEvent(char32_t character, ShiftState shifts) {
  if (character == 127) character = '\b';
  if (character == '\r' || character == '\t' || character == '\b' || character == 27) {
    return KeyForCharacter(static_cast<char>(character), shifts);
  }
  if (character < 32) return std::nullopt;
  if (const std::optional<char> byte = ToCodePage(character)) return KeyForCharacter(*byte, shifts);
  // A name on a results sheet reads better as Eve Martin than as ve Martin.
  if (const std::optional<char> plain = PlainLetter(character)) return KeyForCharacter(*plain, shifts);
  return ForeignCharacter{};
}

std::optional<InputEvent> ControlSequenceEvent(std::string_view body, Dialect dialect) {
  const char finalByte = body.back();
  body.remove_suffix(1);
  if (body == "[") {
    return finalByte >= 'A' && finalByte <= 'E' ? MaybeEvent{KeyForFunction(finalByte - 'A' + 1, {})} : std::nullopt;
  }
  if (body.starts_with('<')) return MouseReport(body.substr(1), finalByte);

  const std::optional<Parameters> parameters = ParseParameters(body);
  if (!parameters) return std::nullopt;
  const std::optional<ShiftState> shifts = ShiftsOf((*parameters)[1][0]);
  if (!shifts) return std::nullopt;
  const bool down = (*parameters)[1][1] != kRelease;
  if (const MaybeEvent change = ShiftKeyEvent((*parameters)[0][0], down, *shifts)) return change;
  return down ? PressedKey(finalByte, *parameters, *shifts, dialect) : std::nullopt;
}

std::optional<InputEvent> SingleShiftEvent(std::string_view body, Dialect dialect) {
  const char finalByte = body.back();
  const std::optional<Parameters> parameters = ParseParameters(body.substr(0, body.size() - 1));
  if (!parameters) return std::nullopt;
  const std::optional<ShiftState> shifts = ShiftsOf(std::max((*parameters)[0][0], (*parameters)[1][0]));
  if (!shifts) return std::nullopt;

  if (dialect == Dialect::LinuxConsole) {
    // The console gives the keypad's top row the codes that others give F1 to F4.
    if (finalByte == 'P') return std::nullopt;
    if (const std::size_t key = std::string_view("QRSl").find(finalByte); key != kNone) {
      return KeyForKeypad("/*-+"[key], *shifts);
    }
  }
  if (const std::size_t key = std::string_view("pqrstuvwxyjklmnoMX").find(finalByte); key != kNone) {
    return KeyForKeypad("0123456789*+,-./\r="[key], *shifts);
  }
  if (finalByte >= 'a' && finalByte <= 'd') return LetterKey(FoldCase(finalByte), {.Ctrl = true});
  return LetterKey(finalByte, *shifts);
}

}  // namespace lapwell
