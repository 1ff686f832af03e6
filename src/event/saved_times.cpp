/*
 * Keeps a copy of each entry record as last saved, and compares records about to be saved with it
 * to find which time file rows must follow. Owed works from record to time group to bib: it finds
 * the groups that changed, then leaves only the bibs that the record will hold once the save is
 * done. Keep must follow Owed, and Insert and Delete keep the copies in step when records move. A
 * record's copy lies at its number less one.
 */
#include "event/saved_times.h"

#include <algorithm>
#include <optional>

#include "event/time_text.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

bool NoBib(const std::vector<Bib>& bibs) {
  return std::ranges::all_of(bibs, [](Bib bib) { return bib == Bib{}; });
}

// Of a record's bibs, those whose rows follow it; the others are left blank.
std::vector<Bib> HeldBibs(const std::vector<BibHolders>& holders, std::vector<Bib> bibs, RecordNumber record) {
  // A bib held elsewhere is blanked rather than removed, so that a bib's place in the list still
  // tells its leg.
  for (std::size_t leg = 0; leg < bibs.size(); ++leg) {
    if (holders[leg].Of(bibs[leg]) != record) bibs[leg] = Bib{};
  }
  return bibs;
}

}  // namespace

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

// Of each bib column, as the file will have it: these records, and the others as saved.
std::vector<BibHolders> SavedTimes::HoldersOnceSaved(RecordNumber first, std::string_view records,
                                                     RecordNumber entryCount) const {
  // One entry for each bib column, in the order of bibs_, so that one leg index serves both here
  // and in HeldBibs.
  std::vector<BibHolders> holders(bibs_.size());
  // With `first` 5 and three records of text, `last` is 7, and record 6 is read one record length
  // into the text.
  const RecordNumber last{first.Value + static_cast<int>(records.size() / recordLength_) - 1};
  for (RecordNumber record = kFirstEntrant; record <= std::min(entryCount, kRecordLimit); ++record) {
    // For a record before `first` the subtraction is negative and the cast wraps round; the range
    // test below keeps that value from being used.
    const std::size_t at = static_cast<std::size_t>(record.Value - first.Value) * recordLength_;
    const std::string_view text = record >= first && record <= last ? records.substr(at, recordLength_)
                                                                    : std::string_view(saved_[record.Value - 1]);
    // An empty copy stands for a record never saved, which has no bibs to add.
    if (text.empty()) continue;
    for (std::size_t leg = 0; leg < bibs_.size(); ++leg) holders[leg].Add(lapwell::BibOf(text, bibs_[leg]), record);
  }
  return holders;
}

// The time groups whose rows a save of `record` changes, clears or gives.
std::vector<int> SavedTimes::GroupsOwed(const std::string& before, std::string_view record, bool sameBibs) const {
  std::vector<int> owed;
  for (int group = 0; group < std::ssize(groups_); ++group) {
    const std::string_view time = FieldOf(record, groups_[group]);
    const bool cleared = !TimeGroupValue(time).IsPositive();
    // Compared by value, not by text, so a time typed differently but worth the same owes nothing.
    // A record never saved has no earlier time to compare and goes on to the next test.
    if (!before.empty() && TimeGroupValue(FieldOf(before, groups_[group])) == TimeGroupValue(time)) continue;
    // A time cleared from 1:00 to blank is owed if the bibs are unchanged, and skipped if they are
    // not. A record never saved counts as having other bibs, so its blank times are skipped too.
    if (cleared && !sameBibs) continue;
    owed.push_back(group);
  }
  return owed;
}

TimesOwed SavedTimes::Owed(RecordNumber first, std::string_view records, RecordNumber entryCount) const {
  TimesOwed owed;
  std::optional<std::vector<BibHolders>> holders;  // Only for a save that owes something.
  for (std::size_t at = 0; at + recordLength_ <= records.size(); at += recordLength_) {
    const std::string_view record = records.substr(at, recordLength_);
    // With `first` 5, the second record of the text has index 5 and is record 6.
    const std::size_t index = first.Value - 1 + at / recordLength_;
    if (index >= saved_.size()) break;
    const std::string& before = saved_[index];
    const std::vector<Bib> bibs = BibsOf(record);
    if (NoBib(bibs)) continue;
    const std::vector<int> groups = GroupsOwed(before, record, !before.empty() && BibsOf(before) == bibs);
    if (groups.empty()) continue;
    // Built at most once in a call: it looks at all records in use, and its result is the same for
    // each record being saved.
    if (!holders) holders = HoldersOnceSaved(first, records, entryCount);
    const std::vector<Bib> held = HeldBibs(*holders, bibs, {static_cast<int>(index) + 1});
    if (NoBib(held)) continue;
    for (const int group : groups)
      owed.Saved.push_back({group + 1, held, std::string(FieldOf(record, groups_[group]))});
  }
  return owed;
}

// Called before Owed, this would make the new records equal to their copies, and no change would
// be found.
void SavedTimes::Keep(RecordNumber first, std::string_view records) {
  for (std::size_t at = 0; at + recordLength_ <= records.size(); at += recordLength_) {
    const std::size_t index = first.Value - 1 + at / recordLength_;
    if (index < saved_.size()) saved_[index] = records.substr(at, recordLength_);
  }
}

// The copies from `record` on move up by one and the new one is empty, as for a record never
// saved. Dropping the last keeps the length at kRecordLimit, on which the index checks rest.
void SavedTimes::Insert(RecordNumber record) {
  saved_.insert(saved_.begin() + (record.Value - 1), std::string());
  saved_.pop_back();
}

// The later copies move down by one, and an empty one at the end restores the length.
void SavedTimes::Delete(RecordNumber record) {
  saved_.erase(saved_.begin() + (record.Value - 1));
  saved_.emplace_back();
}

}  // namespace lapwell
