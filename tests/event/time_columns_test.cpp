/*
 * Checks the way from a typed time to the columns computed from it. The first tables cover the
 * parts alone: the normal form of typed text, the units refused at typing, and the texts written
 * for a number of hundredths of a second. The last test then writes typed groups into a whole
 * record, computes its columns and compares them as one string. Expected texts include their
 * padding, since these are fields of fixed width.
 */
#include "event/time_columns.h"

#include <gtest/gtest.h>

#include "event/time_text.h"
#include "kit/raised.h"
#include "kit/sample_events.h"

namespace lapwell {
namespace {

TEST(TimeText, TypedTimesGetTheirNormalForm) {
  struct Case {
    // A std::string, because the last case holds nine NUL characters, where a C string would end
    // at once; they read as a blank time.
    std::string Typed;
    const char* Normal;
    const char* Text;
    std::int64_t Value;
  };
  // The nine characters are two of hours, two of minutes and five of seconds. "   57.5  "
  // therefore splits into blank, " 5" and "7.5  ", which is 5:07.5 or 30750 hundredths. Digits
  // past the hundredths are cut, not rounded: 1.239 becomes 1.23.
  const Case cases[] = {
      {"1 2 3    ", " 10203   ", " 1:02:03   ", 372300},     {"   57.5  ", "   507.5 ", "    5:07.5 ", 30750},
      {"00009    ", "     9   ", "       9   ", 900},        {"    00.50", "      .5 ", "        .5 ", 50},
      {"  10.05  ", "  1000.05", "   10:00.05", 60005},      {" 2       ", " 20000   ", " 2:00:00   ", 720000},
      {"    1.239", "     1.23", "       1.23", 123},        {"  9975.10", "  9975.1 ", "   99:75.1 ", 601510},
      {std::string(9, '\0'), "         ", "           ", 0},
  };
  for (const Case& test : cases) {
    const TimeGroup group = NormaliseTimeGroup(test.Typed);
    EXPECT_EQ(group.Hours + group.Minutes + group.Seconds, test.Normal);
    EXPECT_EQ(TypedTimeText(group), test.Text);
    EXPECT_EQ(group.Value.Value, test.Value) << test.Typed;
  }
}

// The normal form keeps what it cannot read as a time ("22:75"), or reads it as another ("1.2.3" as 1.2 s), so such
// a field is refused where it is typed.
TEST(TimeText, TypedUnitsAreSoundOnlyWhenTheyMeanTheTimeShown) {
  using enum ColumnKind;
  const struct {
    ColumnKind Kind;
    std::string_view Typed;
    bool Sound;
  } cases[] = {
      {Seconds, "59.99", true},   {Seconds, "07.25", true},  {Seconds, "00.5 ", true},  {Seconds, "     ", true},
      {Seconds, "1.239", true},   {Seconds, "60   ", false}, {Seconds, "75   ", false}, {Seconds, "345  ", false},
      {Seconds, "345.5", false},  {Seconds, "..5  ", false}, {Seconds, "1.2.3", false}, {Seconds, "5.3. ", false},
      {Hours, " 2", true},        {Hours, "12", true},       {Hours, "  ", true},       {Hours, ".5", false},
      {Hours, "1.", false},       {Minutes, "05", true},     {Minutes, "59", true},     {Minutes, "  ", true},
      {Minutes, "60", false},     {Minutes, "75", false},    {Minutes, " .", false},    {Bib, "1.5 ", true},
      {Name, "J.R. SMITH", true},
  };
  for (const auto& [kind, typed, sound] : cases) {
    EXPECT_EQ(IsSoundTimeUnit(kind, typed), sound) << static_cast<int>(kind) << " '" << typed << "'";
  }
}

TEST(TimeText, TimesHaveAClockTextAndTwoFormsInSeconds) {
  struct Case {
    Hundredths Time;
    const char* Clock;
    const char* Card;
    const char* Spreadsheet;
  };
  // The clock text has two digits for hours, so 36000000 hundredths, which is 100 hours, shows as
  // 00:00:00. Zero and negative times leave it blank, while both forms in seconds still show them.
  const Case cases[] = {
      {{750}, "       7.5 ", "       7.50", " 7.50      "},
      {{390725}, " 1:05:07.25", "    3907.25", " 3907.25   "},
      {{36000}, "    6:00   ", "     360.00", " 360.00    "},
      {{36000000}, "00:00:00   ", "  360000.00", " 360000.00 "},
      {{5}, "       0.05", "       0.05", " .05       "},
      {{0}, "           ", "       0.00", ". 0        "},
      {{-360000}, "           ", "   -3600.00", "-3600.00   "},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(TimeText(test.Time), test.Clock);
    EXPECT_EQ(FormatUsing(test.Time), test.Card);
    EXPECT_EQ(LeftAlignedSeconds(test.Time), test.Spreadsheet);
    // Both forms in seconds must read back to the same hundredths, even ". 0" for zero and the
    // negative time.
    EXPECT_EQ(ParseSeconds(test.Card), test.Time);
    EXPECT_EQ(ParseSeconds(test.Spreadsheet), test.Time);
  }
}

// The computed columns of a record with these typed times, each followed by a bar.
std::string Computed(bool intervalStart, const std::vector<std::string>& times, decltype(TimeColumns) compute) {
  // With an interval start the first group is the start time and no leg, so three times make two
  // legs.
  const int numLegs = static_cast<int>(times.size()) - (intervalStart ? 1 : 0);
  const Event event = MakeEvent({.IntervalStart = intervalStart, .NumLegs = numLegs, .BlanksCode = {.Bib = true}});
  // The filler exposes a computed column that was left unwritten, and a write that strays into the
  // last leg's bib, checked below.
  std::string record(event.Layout.TotalWidth(), '#');
  int group = 0;
  // Groups count from 1, hence the increment before use. Each time must be nine characters long,
  // or the replacement would change the record's length and shift the columns after it.
  for (const std::string& time : times) record.replace(event.Layout.Nth(ColumnKind::Hours, ++group).Offset, 9, time);
  compute(record, event);
  EXPECT_EQ(FieldOf(record, event.Layout.Nth(ColumnKind::Bib, numLegs)), "####");

  std::string text;
  // The last columns are one for each leg, then the final time as text and the final time in
  // seconds.
  for (const Column& column : std::span(event.Layout.Columns).last(numLegs + 2))
    text.append(FieldOf(record, column)) += '|';
  return text;
}

TEST(TimeColumns, LegsAreDifferencesOfClockReadings) {
  struct Case {
    bool IntervalStart;
    std::vector<std::string> Times;
    const char* Columns;
  };
  // In the first case leg 2 is 21:00 less 10:05.5, so 10:54.5, and the total is 1260.00 seconds. A
  // reading earlier than the one before it leaves its leg blank, as with 75 seconds and then 1:00.
  // A blank interval start counts as zero, so the last case still gives leg 1 its 2:00.
  const Case cases[] = {
      {false, {" 01005.5 ", " 02100   "}, "   10:05.5 |   10:54.5 |   21:00   |    1260.00|"},
      {false, {"  1005.5 ", "         "}, "   10:05.5 |           |           |       0.00|"},
      {false, {"    75   ", "   1     "}, "      75   |           |    1:00   |      60.00|"},
      {false,
       {"    01.1 ", "    04.1 "},
       "       1.1 |       3   |       4.1 |       4.10|"},  // 2.99... in floating point.
      {true, {" 1 0 0   ", " 12530.25"}, "   25:30.25|   25:30.25|    1530.25|"},
      {true, {" 1       ", "         "}, "           |           |   -3600.00|"},
      {true, {"   1     ", "   3     ", "   730   "}, "    2:00   |    4:30   |    6:30   |     390.00|"},
      // A leg whose start was not typed has no time of its own, however the race went on.
      {false, {" 1       ", "         ", " 3       "}, " 1:00:00   |           |           | 3:00:00   |   10800.00|"},
      {false, {"         ", "   5     ", "   9     "}, "           |           |    4:00   |    9:00   |     540.00|"},
      {true, {" 1       ", "         ", " 33507   "}, "           |           | 2:35:07   |    9307.00|"},
      {true, {"         ", "   2     ", "         "}, "    2:00   |           |           |       0.00|"},
  };
  for (const Case& test : cases) EXPECT_EQ(Computed(test.IntervalStart, test.Times, TimeColumns), test.Columns);
  // Rebuilding a record left-aligns the seconds, where the cases above have them right-aligned:
  // 1:02:03.4 is 3600 + 120 + 3.4, or 3723.40.
  EXPECT_EQ(Computed(false, {" 1 203.4 "}, RebuildRecord), " 1:02:03.4 | 1:02:03.4 | 3723.40   |");

  // A record too short for its layout must raise an error.
  std::string tooShort = "12";
  EXPECT_EQ(Raised([&] { TimeColumns(tooShort, RoadRace()); }), kErrRecordLength);
}

}  // namespace
}  // namespace lapwell
