#include "event/entry_check.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "event/bib_index.h"
#include "event/time_file.h"
#include "event/time_text.h"
#include "toolkit/failure.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// Adds the bibs of the rows whose time has not reached any entrant who holds that bib. A time group counts as reached
// once it is not blank, so that a time corrected on the entrant's card afterwards is no cause for alarm.
void AddUnmergedBibs(std::vector<std::string>& named, const TimeFile& times, const Event& event,
                     const EntryFile& entries, int timeNumber) {
  const std::optional<int> bibAt = event.Layout.Find(ColumnKind::Bib, times.BibColumn);
  if (!bibAt) return;
  const Column& bibs = event.Layout.Columns[*bibAt];
  const Column timeGroup{.ColWidth = kTimeGroupWidth, .Offset = event.Layout.Nth(ColumnKind::Hours, timeNumber).Offset};

  std::unordered_set<int> known;
  std::unordered_set<int> timed;
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    const std::string_view entrant = entries.Record(record);
    const int bib = BibOf(entrant, bibs).Value;
    known.insert(bib);
    if (!IsBlank(FieldOf(entrant, timeGroup))) timed.insert(bib);
  }
  // Of two rows with one bib the later decides, as in a save.
  std::unordered_set<int> decided;
  std::vector<std::string> found;
  for (auto row = times.Rows.rbegin(); row != times.Rows.rend(); ++row) {
    const int bib = row->Bib().Value;
    if (bib == Bib{}.Value || !decided.insert(bib).second) continue;
    // A time of nothing, such as 00 00 00, is saved as a blank one: no save can bring it further.
    const bool typed = NormaliseTimeGroup(FitLeft(row->Time, kTimeGroupWidth)).Value.IsPositive();
    if (typed && known.contains(bib) && !timed.contains(bib)) found.push_back(STRIP(row->BibText));
  }
  for (auto bib = found.rbegin(); bib != found.rend(); ++bib) {
    if (std::ranges::find(named, *bib) == named.end()) named.push_back(*bib);
  }
}

}  // namespace

EntryFinding CheckEntryFile(const EntryFile& entries) {
  const RecordBlock& records = entries.Records;
  if (records.Bytes.empty()) return EntryFinding::NoEntrants;
  const bool endsInRecord = records.Bytes.size() % static_cast<std::size_t>(records.RecordLength) != 0;
  if (endsInRecord || records.Count() < entries.EntryCount.Value) return EntryFinding::Damaged;
  if (entries.EntryCount < kFirstEntrant) return EntryFinding::NoEntrants;
  return EntryFinding::Sound;
}

void RaiseUnlessSound(EntryFinding finding) {
  switch (finding) {
    case EntryFinding::Sound: return;
    case EntryFinding::NoEntrants: Raise(kErrNoRecords);
    case EntryFinding::Damaged: Raise(kErrFileCorrupt);
  }
}

std::vector<std::string> UnmergedBibs(const Disks& disks, std::string_view fileName, const Event& event,
                                      const EntryFile& entries) {
  std::vector<std::string> named;
  for (int timeNumber = 1; event.Layout.Find(ColumnKind::Hours, timeNumber); ++timeNumber) {
    for (const TimeFileKind kind : {TimeFileKind::Regular, TimeFileKind::AutoPlacing}) {
      const std::optional<TimeFile> times = ReadTimeFile(disks, fileName, {kind, timeNumber});
      if (times) AddUnmergedBibs(named, *times, event, entries, timeNumber);
    }
  }
  return named;
}

}  // namespace lapwell
