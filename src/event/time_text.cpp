/*
 * Turns typed hours, minutes and seconds into a normal form with a value, and values in hundredths
 * of a second back into fixed-width text. NormaliseTimeGroup does the first; TimeGroupValue pads
 * or cuts its text to a full group and goes through it. The soundness tests look at the raw typing
 * instead, because normalising rounds hours and minutes and so hides a stray point. Typed and
 * computed times share ClockText, which keeps their columns aligned.
 */
#include "event/time_text.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/text.h"

namespace lapwell {
namespace {

constexpr std::int64_t kSecond = 100;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;

// At least `width` digits, with `fill` in front.
std::string Digits(std::int64_t number, std::size_t width, char fill) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), fill);
  return digits;
}

// The whole part of a unit in a typed time: with a 0 in front after a larger unit, otherwise blank where it is 0.
std::string TypedUnit(std::int64_t number, bool afterLargerUnit) {
  if (afterLargerUnit) return Digits(number, 2, '0');
  return number == 0 ? "  " : Digits(number, 2, ' ');
}

// ".5" or ".05" for a fraction of `places` decimals; nothing for 0.
std::string Decimals(std::int64_t fraction, std::size_t places) {
  // A zero has no last digit other than 0, so the cut below would leave a bare point.
  if (fraction == 0) return "";
  const std::string digits = Digits(fraction, places, '0');
  return "." + digits.substr(0, digits.find_last_not_of('0') + 1);
}

// Blank units leave out their colons too.
std::string ClockText(std::string_view hours, std::string_view minutes, std::string_view seconds) {
  std::string text(kComputedWidth, ' ');
  hours.copy(&text[0], 2);
  minutes.copy(&text[3], 2);
  seconds.copy(&text[6], 5);
  if (!IsBlank(hours)) text[2] = ':';
  if (!IsBlank(minutes)) text[5] = ':';
  return text;
}

}  // namespace

// `typed` needs at least four characters, or the last substr throws.
TimeGroup NormaliseTimeGroup(std::string_view typed) {
  // No key types a minus sign here, so a negative number is damage, and counts as nothing typed.
  const int hours = std::max(RoundedValue(typed.substr(0, 2)), 0);
  const int minutes = std::max(RoundedValue(typed.substr(2, 2)), 0);
  const std::int64_t seconds = std::max<std::int64_t>(NumericValue(typed.substr(4, 5)), 0);

  TimeGroup group{TypedUnit(hours, false), TypedUnit(minutes, hours > 0)};
  group.Seconds =
      FitLeft(TypedUnit(seconds / kNumericOne, hours > 0 || minutes > 0) + Decimals(seconds % kNumericOne, 4), 5);
  // Read back from the cut text, so that the value equals what is shown: "7.256" after a minute
  // becomes "07.25" and counts 725, where rounding the typing would give 726.
  group.Value = Hundredths{hours * kHour + minutes * kMinute} + ParseSeconds(group.Seconds);
  return group;
}

Hundredths TimeGroupValue(std::string_view timeGroup) {
  return NormaliseTimeGroup(FitLeft(timeGroup, kTimeGroupWidth)).Value;
}

bool IsSoundTimeUnit(ColumnKind kind, std::string_view typed) {
  const auto points = std::ranges::count(typed, '.');
  const bool belowSixty = NumericValue(typed) < 60 * kNumericOne;
  switch (kind) {
    case ColumnKind::Hours: return points == 0;
    case ColumnKind::Minutes: return points == 0 && belowSixty;
    case ColumnKind::Seconds: return points <= 1 && belowSixty;
    default: return true;
  }
}

bool IsSoundTimeGroup(std::string_view typed) {
  return IsSoundTimeUnit(ColumnKind::Hours, typed.substr(0, 2)) &&
         IsSoundTimeUnit(ColumnKind::Minutes, typed.substr(2, 2)) &&
         IsSoundTimeUnit(ColumnKind::Seconds, typed.substr(4));
}

std::string TypedTimeText(const TimeGroup& group) { return ClockText(group.Hours, group.Minutes, group.Seconds); }

std::string TimeText(Hundredths time) {
  if (!time.IsPositive()) return ClockText("", "", "");
  // Taken from the value, since the hours text may be cut: 100 hours show as "00", yet the minutes
  // keep their leading 0.
  const bool hasHours = time.Value >= kHour;
  const bool hasMinutes = time.Value >= kMinute;
  // 390725 gives 1 hour, then 30725 gives 5 minutes, then 725 gives 7 seconds and ".25". Seconds
  // use Digits, so 50 shows as " 0.5" with its 0.
  return ClockText(
      FitRight(TypedUnit(time.Value / kHour, false), 2), TypedUnit(time.Value % kHour / kMinute, hasHours),
      Digits(time.Value % kMinute / kSecond, 2, hasMinutes ? '0' : ' ') + Decimals(time.Value % kSecond, 2));
}

std::string FormatUsing(Hundredths time) {
  // Split without the sign, which a whole part of 0 would lose: -50 gives "-0.50".
  const std::int64_t size = std::abs(time.Value);
  const std::string sign = time.Value < 0 ? "-" : "";
  return FitRight(sign + std::to_string(size / kSecond) + "." + Digits(size % kSecond, 2, '0'), kComputedWidth);
}

std::string LeftAlignedSeconds(Hundredths time) {
  if (time.Value == 0) return FitLeft(". 0", kComputedWidth);
  // Two digits at least give the point its place: 5 becomes " 05", then " .05".
  std::string text = (time.Value < 0 ? "-" : " ") + Digits(std::abs(time.Value), 2, '0');
  return FitLeft(text.insert(text.size() - 2, "."), kComputedWidth);
}

Hundredths ParseSeconds(std::string_view text) { return {DivideRounded(NumericValue(text), kNumericOne / kSecond)}; }

}  // namespace lapwell
