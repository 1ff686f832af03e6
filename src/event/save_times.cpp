/*
 * Saves typed times in two stages, so that a stop between them can be made good. WriteTypedTimes
 * marks what the entrants are owed and only then replaces the time file. SaveTimes goes on to
 * merge the rows into the entry records, pays what is owed and lifts the mark of the merge last.
 */
#include "event/save_times.h"

#include <unordered_set>

#include "event/merge_owed.h"
#include "event/time_columns.h"
#include "toolkit/failure.h"
#include "toolkit/text.h"

namespace lapwell {

NotFoundList MergeTimes(EntryFile& entries, const Event& event, const TimeFile& times, int timeNumber,
                        const Progress& progress) {
  // Built once for the whole merge: the loop changes time columns only, so who holds which bib
  // stays the same.
  const BibHolders holders(entries, event.Layout.Nth(ColumnKind::Bib, times.BibColumn));
  const Column timeField{.ColWidth = kTimeGroupWidth, .Offset = event.Layout.Nth(ColumnKind::Hours, timeNumber).Offset};

  NotFoundList notFound;
  std::string record;
  int rowNumber = 1;  // The header's.
  for (const TimeRow& row : times.Rows) {
    ReportProgress(progress, ++rowNumber);
    const Bib bib = row.Bib();
    if (bib == Bib{}) continue;
    const std::optional<RecordNumber> entrant = holders.Of(bib);
    if (!entrant) {
      notFound.insert(0, STRIP(row.BibText) + "  ");
      continue;
    }
    record = entries.Record(*entrant);
    SetField(record, timeField, row.Time);
    RebuildRecord(record, event);
    RecPut(entries.Records, entrant->Value, record);
  }
  return notFound;
}

namespace {

TimesOwed GoneRows(const Disks& disks, std::string_view fileName, TimeFileId id, const TimeFile& times) {
  TimesOwed gone;
  const std::optional<TimeFile> before = ReadTimeFile(disks, fileName, id);
  if (!before || before->BibColumn != times.BibColumn) return gone;
  std::unordered_set<int> kept;
  for (const TimeRow& row : times.Rows) kept.insert(row.Bib().Value);
  std::unordered_set<int> named;
  // Walked from the end, so that the first sight of a bib is its last row. With old rows 5, 7, 5
  // and a new row for 7 alone, bib 5 is listed once, with the time of the third row.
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
  // GoneRows compares with the file on disk, so it must run before WriteTimeFile replaces that
  // file.
  OweTimes(disks, fileName, GoneRows(disks, fileName, id, times));
  WriteTimeFile(disks, fileName, id, times);
}

NotFoundList SaveTimes(const Disks& disks, std::string_view fileName, const Event& event, TimeFileId id,
                       const TimeFile& times, const Progress& progress) {
  WriteTypedTimes(disks, fileName, id, times);
  NotFoundList notFound;
  if (!times.Rows.empty()) {
    EntryFile entries = ReadEntryFile(disks, fileName, event.Layout.TotalWidth());
    notFound = MergeTimes(entries, event, times, id.TimeNumber, progress);
    // A failure here raises, so the two calls below are not reached and the marks stay for a later
    // attempt.
    if (entries.HasEntrant(kFirstEntrant)) Check(WriteEntryFile(disks, fileName, std::move(entries)));
  }
  PayTimesOwed(disks, fileName, event);
  EndMerge(disks, fileName, event, id);
  return notFound;
}

}  // namespace lapwell
