#include "event/save_times.h"

#include <unordered_set>

#include "event/merge_owed.h"
#include "event/time_columns.h"
#include "toolkit/failure.h"
#include "toolkit/text.h"

namespace lapwell {

MergedTimes MergeTimes(EntryFile& entries, const Event& event, IndexBlock& index, const TimeFile& times, int timeNumber,
                       const Progress& progress) {
  const Column& bibField = event.Layout.Nth(ColumnKind::Bib, times.BibColumn);
  const Column timeField{.ColWidth = kTimeGroupWidth, .Offset = event.Layout.Nth(ColumnKind::Hours, timeNumber).Offset};

  MergedTimes merged;
  std::string record;
  int rowNumber = 1;  // The header's.
  for (const TimeRow& row : times.Rows) {
    ReportProgress(progress, ++rowNumber);
    const Bib bib = row.Bib();
    if (bib == Bib{}) continue;
    // A look-up that fails must not keep the other times from their entrants. Its bib is listed like an unknown one.
    const auto [status, entrant] = FindEntrant(index, entries, bibField, bib);
    if (status != IndexStatus::Ok) {
      if (status != IndexStatus::NotFound) merged.Failure = status;
      merged.NotFound.insert(0, STRIP(row.BibText) + "  ");
      continue;
    }
    record = entries.Record(entrant);
    SetField(record, timeField, row.Time);
    RebuildRecord(record, event);
    RecPut(entries.Records, entrant.Value, record);
  }
  return merged;
}

namespace {

TimesOwed GoneRows(const Disks& disks, std::string_view fileName, TimeFileId id, const TimeFile& times) {
  TimesOwed gone;
  const std::optional<TimeFile> before = ReadTimeFile(disks, fileName, id);
  if (!before || before->BibColumn != times.BibColumn) return gone;
  std::unordered_set<int> kept;
  for (const TimeRow& row : times.Rows) kept.insert(row.Bib().Value);
  std::unordered_set<int> named;
  for (auto row = before->Rows.rbegin(); row != before->Rows.rend(); ++row) {
    const Bib bib = row->Bib();
    if (bib == Bib{} || kept.contains(bib.Value) || !named.insert(bib.Value).second) continue;
    gone.Gone.push_back({id.TimeNumber, before->BibColumn, bib, row->Time});
  }
  return gone;
}

}  // namespace

void WriteTypedTimes(const Disks& disks, std::string_view fileName, TimeFileId id, const TimeFile& times) {
  if (!times.Rows.empty()) OweMerge(disks, fileName, id);
  OweTimes(disks, fileName, GoneRows(disks, fileName, id, times));
  WriteTimeFile(disks, fileName, id, times);
}

NotFoundList SaveTimes(const Disks& disks, std::string_view fileName, const Event& event, IndexBlock& index,
                       TimeFileId id, const TimeFile& times, const Progress& progress) {
  WriteTypedTimes(disks, fileName, id, times);
  MergedTimes merged;
  if (!times.Rows.empty()) {
    EntryFile entries = ReadEntryFile(disks, fileName, event.Layout.TotalWidth());
    merged = MergeTimes(entries, event, index, times, id.TimeNumber, progress);
    if (entries.HasEntrant(kFirstEntrant)) Check(WriteEntryFile(disks, fileName, std::move(entries)));
  }
  PayTimesOwed(disks, fileName, event);
  // A bib that could not be looked up is owed its time still: the next program that opens the event gives it, through
  // an index made anew where this one is at fault.
  if (merged.Failure == IndexStatus::Ok) EndMerge(disks, fileName, event, id);
  return merged.NotFound;
}

}  // namespace lapwell
