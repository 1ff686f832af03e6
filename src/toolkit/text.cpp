#include "toolkit/text.h"

#include <algorithm>

namespace lapwell {

bool IsBlank(std::string_view text) { return TrimCtl(text, Trim::Left).empty(); }

bool HasLetterOrSign(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= ';' && c <= '~'; });
}

std::string_view TrimCtl(std::string_view text, Trim ends) {
  while (ends != Trim::Left && !text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  while (ends != Trim::Right && !text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string UpCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpCase(c);
  return upper;
}

std::string FitLeft(std::string_view text, std::size_t width) {
  std::string fitted(text.substr(0, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string FitRight(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ').append(text);
}

std::string SignedText(int number) { return (number < 0 ? "" : " ") + std::to_string(number); }

int StrToInt(std::string_view text) {
  constexpr int kLargest = 32767;
  int sign = 1;
  for (; !text.empty() && (IsBlank(text[0]) || text[0] == '+' || text[0] == '-'); text.remove_prefix(1)) {
    if (text[0] == '-') sign = -sign;
  }
  int value = 0;
  for (const char c : text) {
    if (!IsDigit(c) || value * 10 > kLargest) break;
    value = value * 10 + (c - '0');
  }
  return sign * value;
}

std::int64_t NumericValue(std::string_view text) {
  constexpr std::int64_t kLargestWhole = 999'999'999;  // Fits an int, however long the text.
  text = TrimCtl(text, Trim::Left);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  std::int64_t weight = kNumericOne;
  bool afterPoint = false;
  for (const char c : text) {
    if (IsDigit(c) && afterPoint) {
      weight /= 10;
      fraction += weight * (c - '0');
    } else if (IsDigit(c)) {
      whole = std::min(whole * 10 + (c - '0'), kLargestWhole);
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (!IsBlank(c)) {
      break;
    }
  }
  return (negative ? -1 : 1) * (whole * kNumericOne + fraction);
}

int RoundedValue(std::string_view text) { return static_cast<int>(DivideRounded(NumericValue(text), kNumericOne)); }

}  // namespace lapwell
