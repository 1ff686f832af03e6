/*
 * Works out the ASCII and scan code pair for a key under a shift state, from fixed tables and
 * offsets, keeping nothing between calls. A character is first looked up for its scan code, then
 * follows the Alt, Ctrl or plain rule, in that order of precedence. Cursor and function keys pick
 * one of four scan codes and carry ASCII 0.
 */
#include "platform/key_codes.h"

#include <array>
#include <string_view>

namespace lapwell {
namespace {

constexpr char kEsc = 27;

constexpr Key MakeKey(int ascii, int scan, ShiftState shifts) {
  // Where char is signed, a code page byte above 127 arrives negative, and the cast brings it back
  // to 128 to 255.
  return {static_cast<std::uint8_t>(ascii), static_cast<std::uint8_t>(scan), shifts};
}

struct ScanCodes {
  int Plain, Shift, Ctrl, Alt;
};

Key ExtendedKey(ScanCodes scan, ShiftState shifts) {
  if (shifts.Alt) return MakeKey(0, scan.Alt, shifts);
  if (shifts.Ctrl) return MakeKey(0, scan.Ctrl, shifts);
  return MakeKey(0, shifts.Shift() ? scan.Shift : scan.Plain, shifts);
}

// The keyboard in scan code order from code 1. A 0 stands for a key that types nothing.
int ScanCodeOf(char byte) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the embedded zeros, which hold later keys in place: 'a' is at index 29, so
  // its code is 30.
  constexpr auto kUnshifted = "\0331234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./\0\0\0 "sv;
  constexpr auto kShifted = "\033!@#$%^&*()_+\b\tQWERTYUIOP{}\r\0ASDFGHJKL:\"~\0|ZXCVBNM<>?\0\0\0 "sv;
  for (const std::string_view row : {kUnshifted, kShifted}) {
    if (const std::size_t index = row.find(byte); index != std::string_view::npos) return static_cast<int>(index) + 1;
  }
  return 0;
}

std::optional<Key> WithAlt(char byte, int scan, ShiftState shifts) {
  if (scan == 0) return std::nullopt;
  if (byte == ' ') return MakeKey(byte, scan, shifts);
  if (byte == '\t') return MakeKey(0, 165, shifts);
  const bool digitRow = scan >= 2 && scan <= 13;
  // Alt+1 goes from 2 to 120 and Alt+= from 13 to 131, while Alt+A keeps 30.
  return MakeKey(0, digitRow ? scan + 118 : scan, shifts);
}

std::optional<Key> WithCtrl(char byte, int scan, ShiftState shifts) {
  switch (byte) {
    case '\r': return MakeKey('\n', scan, shifts);
    case '\b': return MakeKey(127, scan, shifts);
    case '\t': return MakeKey(0, 148, shifts);
    case ' ':
    case kEsc: return MakeKey(byte, scan, shifts);
    default: break;
  }
  if ((byte >= 'A' && byte <= '_') || (byte >= 'a' && byte <= 'z')) return MakeKey(byte & 31, scan, shifts);
  return std::nullopt;
}

}  // namespace

Key KeyForCursor(CursorKey key, ShiftState shifts) {
  // Rows must stay in the order of CursorKey, whose value is the index.
  constexpr std::array<ScanCodes, 10> kCodes{{
      {72, 72, 141, 152},  // Up
      {80, 80, 145, 160},  // Down
      {77, 77, 116, 157},  // Right
      {75, 75, 115, 155},  // Left
      {71, 71, 119, 151},  // Home
      {79, 79, 117, 159},  // End
      {73, 73, 132, 153},  // PgUp
      {81, 81, 118, 161},  // PgDn
      {82, 82, 146, 162},  // Ins
      {83, 83, 147, 163},  // Del
  }};
  return ExtendedKey(kCodes[static_cast<std::size_t>(key)], shifts);
}

Key KeyForFunction(int number, ShiftState shifts) {
  if (number <= 10) return ExtendedKey({58 + number, 83 + number, 93 + number, 103 + number}, shifts);
  return ExtendedKey({122 + number, 124 + number, 126 + number, 128 + number}, shifts);
}

std::optional<Key> KeyForCharacter(char byte, ShiftState shifts) {
  const int scan = ScanCodeOf(byte);
  if (shifts.Alt) return WithAlt(byte, scan, shifts);
  if (shifts.Ctrl) return WithCtrl(byte, scan, shifts);
  // Shift+Tab has ASCII 0, so its scan code 15 names it.
  return MakeKey(byte == '\t' && shifts.Shift() ? 0 : byte, scan, shifts);
}

std::optional<Key> KeyForKeypad(char label, ShiftState shifts) {
  if (label != '+' && label != '-') return KeyForCharacter(label, shifts);
  const ScanCodes scan = label == '+' ? ScanCodes{78, 78, 144, 78} : ScanCodes{74, 74, 142, 74};
  return shifts.Ctrl || shifts.Alt ? ExtendedKey(scan, shifts) : MakeKey(label, scan.Plain, shifts);
}

}  // namespace lapwell
