#include "event/times_owed.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "event/bib_index.h"
#include "event/entry_file.h"
#include "event/mark_failures.h"
#include "event/time_columns.h"
#include "event/time_file.h"
#include "event/time_text.h"
#include "toolkit/failure.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/storage/item_file.h"
#include "toolkit/storage/name_marks.h"
#include "toolkit/storage/paths.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

std::string BibsText(const std::vector<Bib>& bibs) {
  std::string text;
  for (const Bib bib : bibs) text += FitRight(bib.Value == 0 ? "" : std::to_string(bib.Value), kBibWidth);
  return text;
}

std::vector<Bib> BibsOf(std::string_view text) {
  std::vector<Bib> bibs;
  for (std::size_t at = 0; at < text.size(); at += kBibWidth)
    bibs.push_back({RoundedValue(text.substr(at, kBibWidth))});
  return bibs;
}

TimesOwed ParseTimesOwed(std::string bytes) {
  ItemReader items(std::move(bytes));
  TimesOwed owed;
  const int saved = items.Number(0);
  const int gone = items.Number(0);
  for (int item = 0; item < saved; ++item) {
    SavedTime& time = owed.Saved.emplace_back();
    time.TimeNumber = items.Number(1, kMaxTimeGroups);
    time.Time = items.Text();
    time.Bibs = BibsOf(items.Text());
  }
  for (int item = 0; item < gone; ++item) {
    GoneRow& row = owed.Gone.emplace_back();
    row.TimeNumber = items.Number(1, kMaxTimeGroups);
    row.BibColumn = items.Number(1, kMaxTimeGroups);
    row.Bib = {items.Number(0)};
    row.Time = items.Text();
  }
  return owed;
}

std::string TimesOwedBytes(const TimesOwed& owed) {
  ItemWriter items;
  items.Line(static_cast<int>(owed.Saved.size()), static_cast<int>(owed.Gone.size()));
  for (const SavedTime& time : owed.Saved) items.Line(time.TimeNumber, time.Time, BibsText(time.Bibs));
  for (const GoneRow& row : owed.Gone) items.Line(row.TimeNumber, row.BibColumn, row.Bib.Value, row.Time);
  return items.Bytes();
}

Column TimeGroupColumn(const ColumnLayout& layout, int timeNumber) {
  return {.ColWidth = kTimeGroupWidth, .Offset = layout.Nth(ColumnKind::Hours, timeNumber).Offset};
}

// The entrants as saved, each bib leading to its holder, as in a merge of times.
class Entrants {
 public:
  Entrants(EntryFile entries, const Event& event) : entries_(std::move(entries)), event_(event) {}

  std::string* Find(int bibColumn, Bib bib) {
    const std::optional<int> at = event_.Layout.Find(ColumnKind::Bib, bibColumn);
    if (!at) return nullptr;
    auto [holders, isNew] = holders_.try_emplace(bibColumn);
    if (isNew) holders->second = BibHolders(entries_, event_.Layout.Columns[*at]);
    const std::optional<RecordNumber> found = holders->second.Of(bib);
    if (!found) return nullptr;
    return &records_.try_emplace(found->Value, entries_.Record(*found)).first->second;
  }

  // Writes back what was changed through Find; false when nothing was.
  bool Save(const Disks& disks, std::string_view fileName) {
    bool changed = false;
    for (const auto& [record, text] : records_) {
      if (entries_.Record({record}) == text) continue;
      RecPut(entries_.Records, record, text);
      changed = true;
    }
    if (!changed) return false;
    if (const FileCode code = WriteEntryFile(disks, fileName, std::move(entries_)); code != FileCode::Ok) {
      Raise(FileError(code), std::string(fileName));
    }
    return true;
  }

 private:
  EntryFile entries_;
  const Event& event_;
  std::unordered_map<int, BibHolders> holders_;  // By bib column.
  std::map<int, std::string> records_;
};

struct GroupFiles {
  std::optional<TimeFile> Regular;
  std::optional<TimeFile> AutoPlacing;
};

// The time of the bib's last row in the group's time files, the regular file's where both have one.
std::optional<std::string> LastTimeOf(const GroupFiles& files, int bibColumn, Bib bib) {
  for (const std::optional<TimeFile>* times : {&files.Regular, &files.AutoPlacing}) {
    if (!*times || (*times)->BibColumn != bibColumn) continue;
    const std::vector<TimeRow>& rows = (*times)->Rows;
    const auto last = std::find_if(rows.rbegin(), rows.rend(), [&](const TimeRow& row) { return row.Bib() == bib; });
    if (last != rows.rend()) return last->Time;
  }
  return std::nullopt;
}

bool HasBibColumn(const Event& event, int bibColumn) {
  return event.Layout.Find(ColumnKind::Bib, bibColumn).has_value();
}

// A column or a time group that the event lacks can only come of damage, which a payment must not pass over and then
// remove the mark: the card and the time file would disagree for good.
void RefuseColumnsTheEventLacks(const Event& event, const TimesOwed& owed, const std::vector<GroupFiles>& groups) {
  const int timeGroups = event.Settings.TimeGroups();
  for (const SavedTime& time : owed.Saved) {
    if (time.TimeNumber > timeGroups) Raise(kErrFileCorrupt);
  }
  for (const GoneRow& row : owed.Gone) {
    if (row.TimeNumber > timeGroups || !HasBibColumn(event, row.BibColumn)) Raise(kErrFileCorrupt);
  }
  for (const GroupFiles& files : groups) {
    for (const std::optional<TimeFile>* times : {&files.Regular, &files.AutoPlacing}) {
      if (*times && !HasBibColumn(event, (*times)->BibColumn)) Raise(kErrFileCorrupt);
    }
  }
}

// The rows of each bib that a save gave a time take the time that its entrant holds, unless it holds another by now:
// then the save never reached it, and the rows may hold a time typed since that it has yet to get.
void RowsTakeSavedTimes(const Disks& disks, std::string_view fileName, const Event& event, Entrants& entrants,
                        int timeNumber, TimeFileKind kind, std::optional<TimeFile>& times,
                        const std::vector<SavedTime>& saved) {
  if (!times) return;
  const Column group = TimeGroupColumn(event.Layout, timeNumber);
  const int bibColumn = times->BibColumn;
  std::unordered_map<int, std::string> timeOfBib;
  for (const SavedTime& time : saved) {
    if (time.TimeNumber != timeNumber || bibColumn > std::ssize(time.Bibs)) continue;
    const Bib bib = time.Bibs[bibColumn - 1];
    const std::string* entrant = entrants.Find(bibColumn, bib);
    if (entrant == nullptr) continue;
    const std::string_view held = FieldOf(*entrant, group);
    if (TimeGroupValue(held) == TimeGroupValue(time.Time)) timeOfBib.insert_or_assign(bib.Value, held);
  }
  bool changed = false;
  for (TimeRow& row : times->Rows) {
    const auto held = timeOfBib.find(row.Bib().Value);
    if (held == timeOfBib.end() || TimeGroupValue(row.Time) == TimeGroupValue(held->second)) continue;
    row.Time = held->second;
    changed = true;
  }
  if (changed) {
    const TimeFileId id{kind, timeNumber};
    try {
      WriteTimeFile(disks, fileName, id, *times);
    } catch (const Failure& failure) {
      Raise(failure.Number, TimeFileName(fileName, id));
    }
  }
}

// An entrant who still holds the time of a bib's gone rows takes that of the bib's last row left in the group, or loses
// it where none is left: its time is always that of a row, or of a card saved since.
void TakeAwayGoneTimes(const Event& event, Entrants& entrants, int timeNumber, const GroupFiles& files,
                       const std::vector<GoneRow>& gone) {
  const Column group = TimeGroupColumn(event.Layout, timeNumber);
  for (const GoneRow& row : gone) {
    if (row.TimeNumber != timeNumber) continue;
    std::string* entrant = entrants.Find(row.BibColumn, row.Bib);
    if (entrant == nullptr) continue;
    const std::optional<std::string> left = LastTimeOf(files, row.BibColumn, row.Bib);
    const Hundredths given = TimeGroupValue(row.Time);
    if ((!left && !given.IsPositive()) || TimeGroupValue(FieldOf(*entrant, group)) != given) continue;
    SetField(*entrant, group, left.value_or(""));
    RebuildRecord(*entrant, event);
  }
}

}  // namespace

std::string TimesOwedName(std::string_view fileName) { return MarkBesideName(fileName, kTimesOwedEnd); }

std::optional<TimesOwed> ReadTimesOwed(const Disks& disks, std::string_view fileName) {
  FileResult<std::string> bytes = ReadMarkBeside(disks, fileName, kTimesOwedEnd);
  if (bytes.Code == FileCode::FileNotFound) return std::nullopt;
  std::string read = Check(std::move(bytes));
  try {
    return ParseTimesOwed(std::move(read));
  } catch (const Failure&) {
    Raise(kErrFileCorrupt);
  }
}

bool TimesOwedLeft(const Disks& disks, std::string_view fileName) {
  return Check(MarkBesideLeft(disks, fileName, kTimesOwedEnd));
}

void OweTimes(const Disks& disks, std::string_view fileName, const TimesOwed& more) {
  if (more.Empty()) return;
  TimesOwed owed =
      ReadMarkOrNameIt(TimesOwedName(fileName), [&] { return ReadTimesOwed(disks, fileName); }).value_or(TimesOwed{});
  for (const SavedTime& time : more.Saved) {
    if (std::ranges::find(owed.Saved, time) == owed.Saved.end()) owed.Saved.push_back(time);
  }
  for (const GoneRow& row : more.Gone) {
    if (std::ranges::find(owed.Gone, row) == owed.Gone.end()) owed.Gone.push_back(row);
  }
  Check(WriteMarkBeside(disks, fileName, kTimesOwedEnd, TimesOwedBytes(owed)));
}

void PayTimesOwed(const Disks& disks, std::string_view fileName, const Event& event) {
  const std::optional<TimesOwed> owed = ReadTimesOwed(disks, fileName);
  if (!owed) return;
  // Without entrants nothing was given, and there is nobody to take a time from.
  if (Check(FileExists(disks, fileName))) {
    std::vector<GroupFiles> groups;
    for (int timeNumber = 1; timeNumber <= event.Settings.TimeGroups(); ++timeNumber) {
      groups.push_back({ReadTimeFile(disks, fileName, {TimeFileKind::Regular, timeNumber}),
                        ReadTimeFile(disks, fileName, {TimeFileKind::AutoPlacing, timeNumber})});
    }
    RefuseColumnsTheEventLacks(event, *owed, groups);
    Entrants entrants(ReadEntryFile(disks, fileName, event.Layout.TotalWidth()), event);
    for (int timeNumber = 1; timeNumber <= event.Settings.TimeGroups(); ++timeNumber) {
      GroupFiles& files = groups[timeNumber - 1];
      RowsTakeSavedTimes(disks, fileName, event, entrants, timeNumber, TimeFileKind::Regular, files.Regular,
                         owed->Saved);
      RowsTakeSavedTimes(disks, fileName, event, entrants, timeNumber, TimeFileKind::AutoPlacing, files.AutoPlacing,
                         owed->Saved);
      TakeAwayGoneTimes(event, entrants, timeNumber, files, owed->Gone);
    }
    entrants.Save(disks, fileName);
  }
  Check(KillMarkBeside(disks, fileName, kTimesOwedEnd));
}

}  // namespace lapwell
