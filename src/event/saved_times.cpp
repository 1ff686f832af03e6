#include "event/saved_times.h"

#include "event/bib_index.h"
#include "event/time_text.h"
#include "toolkit/text.h"

namespace lapwell {
SavedTimes::SavedTimes(const Event& event, const EntryFile& entries)
    : recordLength_(event.Layout.TotalWidth()), saved_(kRecordLimit.Value) {
  for (int leg = 1; event.Layout.Find(ColumnKind::Bib, leg); ++leg)
    bibs_.push_back(event.Layout.Nth(ColumnKind::Bib, leg));
  for (int timeNumber = 1; timeNumber <= event.Settings.TimeGroups(); ++timeNumber) {
    groups_.push_back({.ColWidth = kTimeGroupWidth, .Offset = event.Layout.Nth(ColumnKind::Hours, timeNumber).Offset});
  }
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    saved_[record.Value - 1] = entries.Record(record);
  }
}

std::vector<Bib> SavedTimes::BibsOf(std::string_view record) const {
  std::vector<Bib> bibs;
  for (const Column& column : bibs_) bibs.push_back(lapwell::BibOf(record, column));
  return bibs;
}

TimesOwed SavedTimes::Owed(RecordNumber first, std::string_view records) const {
  TimesOwed owed;
  for (std::size_t at = 0; at + recordLength_ <= records.size(); at += recordLength_) {
    const std::string_view record = records.substr(at, recordLength_);
    const std::size_t index = first.Value - 1 + at / recordLength_;
    if (index >= saved_.size()) break;
    const std::string& before = saved_[index];
    const std::vector<Bib> bibs = BibsOf(record);
    if (std::ranges::all_of(bibs, [](Bib bib) { return bib == Bib{}; })) continue;
    const bool sameBibs = !before.empty() && BibsOf(before) == bibs;
    for (int group = 0; group < std::ssize(groups_); ++group) {
      const std::string_view time = FieldOf(record, groups_[group]);
      const bool cleared = !TimeGroupValue(time).IsPositive();
      if (!before.empty() && TimeGroupValue(FieldOf(before, groups_[group])) == TimeGroupValue(time)) continue;
      if (cleared && !sameBibs) continue;
      owed.Saved.push_back({group + 1, bibs, std::string(time)});
    }
  }
  return owed;
}

void SavedTimes::Keep(RecordNumber first, std::string_view records) {
  for (std::size_t at = 0; at + recordLength_ <= records.size(); at += recordLength_) {
    const std::size_t index = first.Value - 1 + at / recordLength_;
    if (index < saved_.size()) saved_[index] = records.substr(at, recordLength_);
  }
}

void SavedTimes::Insert(RecordNumber record) {
  saved_.insert(saved_.begin() + (record.Value - 1), std::string());
  saved_.pop_back();
}

void SavedTimes::Delete(RecordNumber record) {
  saved_.erase(saved_.begin() + (record.Value - 1));
  saved_.emplace_back();
}

}  // namespace lapwell
