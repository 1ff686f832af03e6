// Times as text. A clock text is 11 characters with the units of the seconds in the eighth, so that a column of them
// lines up.
#pragma once

#include <string>
#include <string_view>

#include "event/layout.h"
#include "event/numbers.h"

namespace lapwell {

// A time as typed, hours (2 characters), minutes (2) and seconds (5), brought into the normal form. Sixty seconds or
// more stay as they are, and a third decimal is dropped.
struct TimeGroup {
  std::string Hours;
  std::string Minutes;
  std::string Seconds;
  Hundredths Value;
};

// `typed` is the nine characters of the three fields.
TimeGroup NormaliseTimeGroup(std::string_view typed);

// The value of a time group as it stands in a record or a time file's row, which may be cut short.
Hundredths TimeGroupValue(std::string_view timeGroup);

// Whether a typed hours, minutes or seconds field means the time that its normal form would show: hours are whole,
// minutes whole and below 60, and seconds below 60 with one point at most. Blanks are nothing typed; a field of another
// kind is always sound.
bool IsSoundTimeUnit(ColumnKind kind, std::string_view typed);

// Whether each of the three fields of a time group, as nine characters, is sound.
bool IsSoundTimeGroup(std::string_view typed);

// The group's own fields as a clock text.
std::string TypedTimeText(const TimeGroup& group);

// " 1:05:07.25", "   21:00   " or "       7.5 "; blanks for a time that is not positive. Only the last two digits of
// the hours are shown.
std::string TimeText(Hundredths time);

// Seconds in the picture "########.##": "    1260.00".
std::string FormatUsing(Hundredths time);

// Seconds as the spreadsheet writes them, left-aligned behind a place for the sign: " 1260.00   ".
std::string LeftAlignedSeconds(Hundredths time);

// Reads seconds in either form.
Hundredths ParseSeconds(std::string_view text);

}  // namespace lapwell
