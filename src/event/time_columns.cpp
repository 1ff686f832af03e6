#include "event/time_columns.h"

#include "event/time_text.h"
#include "toolkit/failure.h"

namespace lapwell {
namespace {

void FillTimeColumns(std::string& record, const Event& event, std::string (*secondsText)(Hundredths)) {
  const ColumnLayout& layout = event.Layout;
  if (std::ssize(record) != layout.TotalWidth()) Raise(kErrRecordLength);

  // With a mass start the clock reads the race time itself, and is shown as it was typed.
  const bool massStart = !event.Settings.IntervalStart;
  int leg = massStart ? 1 : 0;
  Hundredths start;
  TimeGroup last;
  for (const Column& column : layout.Lead()) {
    if (column.Kind != ColumnKind::Hours) continue;
    TimeGroup group = NormaliseTimeGroup(std::string_view(record).substr(column.Offset, kTimeGroupWidth));
    record.replace(column.Offset, kTimeGroupWidth, group.Hours + group.Minutes + group.Seconds);
    if (leg == 0) {
      start = group.Value;
    } else if (massStart && leg == 1) {
      SetField(record, layout.LegTime(leg), TypedTimeText(group));
    } else {
      // A leg begins where the one before it ended, so without that reading it has no time. The first counts from
      // the start, which may be the clock's zero.
      const bool begun = leg == 1 || last.Value.IsPositive();
      SetField(record, layout.LegTime(leg), TimeText(begun ? group.Value - last.Value : Hundredths{}));
    }
    last = std::move(group);
    ++leg;
  }
  SetField(record, layout.FinalTimeText(), massStart ? TypedTimeText(last) : TimeText(last.Value - start));
  SetField(record, layout.FinalSeconds(), secondsText(last.Value - start));
}

}  // namespace

void TimeColumns(std::string& record, const Event& event) { FillTimeColumns(record, event, FormatUsing); }

void RebuildRecord(std::string& record, const Event& event) { FillTimeColumns(record, event, LeftAlignedSeconds); }

Hundredths FinalTime(std::string_view record, const ColumnLayout& layout) {
  return ParseSeconds(FieldOf(record, layout.FinalSeconds()));
}

}  // namespace lapwell
