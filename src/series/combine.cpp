/*
 * Builds the Stage in memory from the first event's records and then adds the later events to it.
 * CombineFirstEvent fixes the finishers and their order; AddLaterEvent walks the same two lists
 * side by side and finds each bib through the later event's index. Totals become text only when
 * the last event is added, so the events must be added in order, up to number NumEvents.
 */
#include "series/combine.h"

#include <optional>

#include "event/entry_check.h"
#include "event/time_columns.h"
#include "event/time_text.h"
#include "toolkit/failure.h"

namespace lapwell::series {
namespace {

// Where legs repeat a column, the first leg's counts.
StageRecord FirstStageRecord(const Event& event, std::string_view entrant, int numEvents) {
  const auto first = [&](ColumnKind kind) { return std::string(FieldOf(entrant, event.Layout.Nth(kind, 1))); };
  const std::string noTime = TimeText({});
  // Every event starts without a time, so an event in which the bib is not found keeps that text
  // in its column.
  StageRecord record{first(ColumnKind::Bib), first(ColumnKind::Name), {}, std::vector(numEvents, noTime), noTime};
  for (const ColumnKind kind : {ColumnKind::Extra1, ColumnKind::Extra2, ColumnKind::Extra3}) {
    if (event.Layout.Find(kind)) record.ExtraValues.push_back(first(kind));
  }
  record.EventTimes.front() = FieldOf(entrant, event.Layout.FinalTimeText());
  return record;
}

}  // namespace

EntryFile OpenFirstEntryFile(const Disks& disks, std::string_view path, const Event& event) {
  EntryFile entries = ReadEntryFile(disks, path, event.Layout.TotalWidth());
  RaiseUnlessSound(CheckEntryFile(entries));
  return entries;
}

bool IndexHoldsEveryBib(IndexBlock& index, const EntryFile& entries, const ColumnLayout& layout) {
  const Column& bibs = layout.Nth(ColumnKind::Bib, 1);
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    const lapwell::Bib bib = BibOf(entries.Record(record), bibs);
    // A record without a bib is passed over, as there is nothing to look up.
    if (bib != lapwell::Bib{} && !Check(FindEntrant(index, entries, bibs, bib))) return false;
  }
  return true;
}

bool AnyFinalTime(const EntryFile& entries, const ColumnLayout& layout) {
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    if (FinalTime(entries.Record(record), layout).IsPositive()) return true;
  }
  return false;
}

Stage CombineFirstEvent(const Event& event, const EntryFile& entries, int numEvents, const Progress& progress) {
  const placing::CategoryScheme categories(event);
  const Column& bibs = event.Layout.Nth(ColumnKind::Bib, 1);
  Stage stage{numEvents};
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    const std::string_view entrant = entries.Record(record);
    const Hundredths time = FinalTime(entrant, event.Layout);
    // Whoever has no final time here never enters the Stage, so a time in a later event cannot
    // bring them in.
    if (!time.IsPositive()) continue;
    stage.Entries.push_back({BibOf(entrant, bibs), categories.CodeOf(entrant), time});
    stage.Records.push_back(FirstStageRecord(event, entrant, numEvents));
    ReportProgress(progress, static_cast<int>(stage.Entries.size()));
  }
  return stage;
}

void AddLaterEvent(Stage& stage, int number, const ColumnLayout& layout, const EntryFile& entries, IndexBlock& index,
                   const Progress& progress) {
  const Column& bibs = layout.Nth(ColumnKind::Bib, 1);
  for (int k = 0; k < std::ssize(stage.Entries); ++k) {
    StageEntry& entry = stage.Entries[k];
    StageRecord& record = stage.Records[k];
    Hundredths time;
    if (const std::optional<RecordNumber> found = Check(FindEntrant(index, entries, bibs, entry.Bib))) {
      const std::string_view entrant = entries.Record(*found);
      time = FinalTime(entrant, layout);
      record.EventTimes[number - 1] = FieldOf(entrant, layout.FinalTimeText());
    }
    // A total that has dropped to 0 stays there, because the old total must be positive too:
    // 360000, then no time, gives 0, and a later 350000 still gives 0.
    entry.Total = entry.Total.IsPositive() && time.IsPositive() ? entry.Total + time : Hundredths{};
    if (number == stage.NumEvents) record.TotalTime = TimeText(entry.Total);
    ReportProgress(progress, k + 1);
  }
}

}  // namespace lapwell::series
