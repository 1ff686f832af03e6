#include "event/save_times.h"

#include <unordered_map>

#include "event/time_columns.h"
#include "toolkit/failure.h"
#include "toolkit/text.h"

namespace lapwell {

NotFoundList MergeTimes(EntryFile& entries, const Event& event, IndexBlock& index, const TimeFile& times,
                        int timeNumber, const Progress& progress) {
  const Column& bibField = event.Layout.Nth(ColumnKind::Bib, times.BibColumn);
  const Column timeField{.ColWidth = kTimeGroupWidth, .Offset = event.Layout.Nth(ColumnKind::Hours, timeNumber).Offset};

  NotFoundList notFound;
  std::string record;
  int rowNumber = 1;  // The header's.
  for (const TimeRow& row : times.Rows) {
    ReportProgress(progress, ++rowNumber);
    const Bib bib = row.Bib();
    if (bib == Bib{}) continue;
    // A look-up that fails must not keep the other times from their entrants. Its bib is listed like an unknown one.
    const auto [status, entrant] = FindEntrant(index, entries, bibField, bib);
    if (status != IndexStatus::Ok) {
      notFound.insert(0, STRIP(row.BibText) + "  ");
      continue;
    }
    record = entries.Record(entrant);
    SetField(record, timeField, row.Time);
    RebuildRecord(record, event);
    RecPut(entries.Records, entrant.Value, record);
  }
  return notFound;
}

NotFoundList SaveTimes(const Disks& disks, std::string_view fileName, const Event& event, IndexBlock& index,
                       TimeFileId id, const TimeFile& times, const Progress& progress) {
  WriteTimeFile(disks, fileName, id, times);
  if (times.Rows.empty()) return {};

  EntryFile entries = ReadEntryFile(disks, fileName, event.Layout.TotalWidth());
  NotFoundList notFound = MergeTimes(entries, event, index, times, id.TimeNumber, progress);
  if (entries.HasEntrant(kFirstEntrant)) Check(WriteEntryFile(disks, fileName, std::move(entries)));
  return notFound;
}

void FollowCards(const Disks& disks, std::string_view fileName, const Event& event, int timeNumber,
                 std::span<const std::string> entrants) {
  const Column timeField{.ColWidth = kTimeGroupWidth, .Offset = event.Layout.Nth(ColumnKind::Hours, timeNumber).Offset};
  for (const TimeFileKind kind : {TimeFileKind::Regular, TimeFileKind::AutoPlacing}) {
    std::optional<TimeFile> times = ReadTimeFile(disks, fileName, {kind, timeNumber});
    if (!times) continue;
    const std::optional<int> bibAt = event.Layout.Find(ColumnKind::Bib, times->BibColumn);
    if (!bibAt) continue;
    std::unordered_map<int, std::string_view> cardTimes;
    for (const std::string& entrant : entrants) {
      cardTimes.insert_or_assign(BibOf(entrant, event.Layout.Columns[*bibAt]).Value, FieldOf(entrant, timeField));
    }
    cardTimes.erase(Bib{}.Value);

    bool changed = false;
    for (TimeRow& row : times->Rows) {
      const auto card = cardTimes.find(row.Bib().Value);
      if (card == cardTimes.end() || IsBlank(card->second) == IsBlank(row.Time)) continue;
      row.Time = card->second;
      changed = true;
    }
    if (changed) WriteTimeFile(disks, fileName, {kind, timeNumber}, *times);
  }
}

}  // namespace lapwell
