// Code page 437, which the grid and the suite's own files hold, and its way to and from UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lapwell {

// Appends the byte's picture in UTF-8. Bytes 1 to 31 have glyphs and byte 0 is a blank, so this never gives a control
// code.
void AppendGlyph(std::string& utf8, char byte);

// The printable ASCII character that looks most like the byte.
char AsciiGlyph(char byte);

// The byte of a printable character, or nothing when the code page lacks it.
std::optional<char> ToCodePage(char32_t character);

// Upper case for every letter that has one in the code page, accented letters included.
char FoldCase(char byte);

// A text as it leaves for other software: UTF-8, with bytes below 32 as blanks.
std::string ExportText(std::string_view text);

// A UTF-8 text in the code page. Whatever has no byte there becomes a small square.
std::string ImportText(std::string_view utf8);

struct Utf8Character {
  char32_t Value = 0;  // U+FFFD for bytes that are not UTF-8.
  std::size_t Length = 0;
};

// The first character of `bytes`, or nothing when they end before it is complete.
std::optional<Utf8Character> FirstUtf8Character(std::string_view bytes);

}  // namespace lapwell
