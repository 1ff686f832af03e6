// A key as the programs see it: an ASCII code, a scan code and the shift state that it was typed with.
#pragma once

#include <cstdint>

namespace lapwell {

struct ShiftState {
  bool LeftShift = false;  // Also either Shift key, where the terminal does not tell them apart.
  bool RightShift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool CapsLock = false;
  bool NumLock = false;

  constexpr bool Shift() const { return LeftShift || RightShift; }
  bool operator==(const ShiftState&) const = default;
};

// The keys that screens act on, to switch over. The low byte is the ASCII code. The high byte is the scan code, kept
// only where the ASCII code alone does not tell the key.
enum class KeyName : std::uint16_t {
  None = 0,
  CtrlA = 1,
  CtrlC = 3,
  CtrlD = 4,
  CtrlE = 5,
  CtrlF = 6,
  CtrlG = 7,
  Backspace = 8,
  Tab = 9,
  CtrlEnter = 10,
  Enter = 13,
  CtrlQ = 17,
  CtrlR = 18,
  CtrlS = 19,
  CtrlV = 22,
  CtrlX = 24,
  Esc = 27,
  Space = 32,
  CtrlBackspace = 127,

  CtrlI = 23 << 8 | '\t',
  KeypadMinus = 74 << 8 | '-',
  KeypadPlus = 78 << 8 | '+',

  ShiftTab = 15 << 8,
  AltAlone = 56 << 8,  // Alt pressed and released with no key in between.
  F1 = 59 << 8,
  F2 = 60 << 8,
  F3 = 61 << 8,
  F4 = 62 << 8,
  F5 = 63 << 8,
  F6 = 64 << 8,
  F7 = 65 << 8,
  F8 = 66 << 8,
  F9 = 67 << 8,
  F10 = 68 << 8,
  Home = 71 << 8,
  Up = 72 << 8,
  PgUp = 73 << 8,
  Left = 75 << 8,
  Right = 77 << 8,
  End = 79 << 8,
  Down = 80 << 8,
  PgDn = 81 << 8,
  Ins = 82 << 8,
  Del = 83 << 8,
  ShiftF2 = 85 << 8,
  ShiftF4 = 87 << 8,
  ShiftF5 = 88 << 8,
  ShiftF6 = 89 << 8,
  ShiftF9 = 92 << 8,
  CtrlLeft = 115 << 8,
  CtrlRight = 116 << 8,
  CtrlEnd = 117 << 8,
  CtrlPgDn = 118 << 8,
  CtrlHome = 119 << 8,
  CtrlPgUp = 132 << 8,
  CtrlUp = 141 << 8,
  CtrlKeypadMinus = 142 << 8,
  CtrlKeypadPlus = 144 << 8,
  CtrlDown = 145 << 8,
  AltUp = 152 << 8,
  AltLeft = 155 << 8,
  AltRight = 157 << 8,
  AltDown = 160 << 8,
  AltIns = 162 << 8,
  AltDel = 163 << 8,
};

struct Key {
  std::uint8_t Ascii = 0;  // 0 for an extended key; above 127, a byte of code page 437.
  std::uint8_t Scan = 0;
  ShiftState Shifts;

  constexpr KeyName Name() const {
    const auto whole = static_cast<KeyName>(Scan << 8 | Ascii);
    const bool byScan = whole == KeyName::CtrlI || whole == KeyName::KeypadMinus || whole == KeyName::KeypadPlus;
    return Ascii == 0 || byScan ? whole : static_cast<KeyName>(Ascii);
  }
  constexpr bool IsExtended() const { return Ascii == 0 && Scan != 0; }
  constexpr bool IsPrintable() const { return Ascii >= 32 && Ascii != 127; }
  constexpr char Char() const { return static_cast<char>(Ascii); }

  constexpr bool operator==(KeyName name) const { return Name() == name; }
  bool operator==(const Key&) const = default;
};

// The key of that name, with no shift key.
constexpr Key KeyOf(KeyName name) {
  const auto code = static_cast<std::uint16_t>(name);
  return {static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8)};
}

}  // namespace lapwell
