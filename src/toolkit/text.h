// Fixed-width fields and the numbers in them. Every character from 0 to 32 counts as a blank, since a field that was
// never typed into holds zero bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lapwell {

constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsBlank(std::string_view text);

// Whether a text that should be a number holds a letter, or any other character from ';' to '~'.
bool HasLetterOrSign(std::string_view text);

enum class Trim { Left, Right, Both };

std::string_view TrimCtl(std::string_view text, Trim ends);
inline std::string STRIP(std::string_view text) { return std::string(TrimCtl(text, Trim::Both)); }

// Only the letters a to z change their case.
constexpr char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string UpCase(std::string_view text);

// Exactly `width` characters: blanks follow the text, or its end is cut off.
std::string FitLeft(std::string_view text, std::size_t width);

// Exactly `width` characters: blanks precede the text, or its start is cut off.
std::string FitRight(std::string_view text, std::size_t width);
inline std::string FitRight(int number, std::size_t width) { return FitRight(std::to_string(number), width); }

// A number with a place for its sign: " 12" or "-12".
std::string SignedText(int number);

// Skips blanks and signs, each '-' turning the sign, and reads digits up to the first other character. It stops short
// of a digit that would carry the value far beyond 16 bits.
int StrToInt(std::string_view text);

// The decimal number that a text begins with, in ten-thousandths; 0 when it begins with none. Blanks are ignored
// wherever they stand, and further decimals are dropped.
std::int64_t NumericValue(std::string_view text);
inline constexpr std::int64_t kNumericOne = 10000;

// NumericValue as a whole number.
int RoundedValue(std::string_view text);

// Halves round away from zero. `divisor` must be positive.
constexpr std::int64_t DivideRounded(std::int64_t value, std::int64_t divisor) {
  return (value < 0 ? value - divisor / 2 : value + divisor / 2) / divisor;
}

}  // namespace lapwell
