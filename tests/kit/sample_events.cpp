/*
 * Builds events, fixed-width entry records and whole entry files, and stores them on the given
 * disks. The column layout derived from an event's settings governs the width and position of
 * everything written, so records and files must be made with the layout of the event they are
 * stored with.
 */
#include "kit/sample_events.h"

#include <random>

#include "event/bib_index.h"
#include "event/event_file.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell {

Event MakeEvent(EventSettings settings) {
  // Built first, since the settings are moved away in the next statement.
  ColumnLayout layout = BuildColumnLayout(settings);
  return {std::move(settings), std::move(layout)};
}

Event RoadRace() {
  return MakeEvent({.EventName = "Spring 5K",
                    .EventDate = "04/12/26",
                    .AnyCategories = true,
                    .SexCat = SexCat::MenAndWomen,
                    .AgeCat = true,
                    .NumCat = 2,
                    .CatList = {CatListType::Ages, {{"0 ", "39", "OPEN"}, {"40", "99", "MASTERS"}}}});
}

std::string MakeRecord(const ColumnLayout& layout, const std::vector<std::string>& fields) {
  std::string record(layout.TotalWidth(), ' ');
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // More fields than columns make at() throw.
    const Column& column = layout.Columns.at(i);
    SetField(record, column, column.Kind == ColumnKind::Bib ? FitRight(fields[i], kBibWidth) : fields[i]);
  }
  return record;
}

std::string EntryFileBytes(const ColumnLayout& layout, const std::vector<std::string>& records) {
  // The header is as wide as a record and holds one more than the number of entrants: " 3" for
  // two.
  std::string bytes = FitLeft(" " + std::to_string(records.size() + 1), layout.TotalWidth());
  for (const std::string& record : records) bytes += record;
  return bytes;
}

std::vector<std::string> ManyEntrants(const ColumnLayout& layout, int count) {
  std::vector<std::string> records;
  // The standard fixes this generator's sequence, and a plain remainder avoids the library's
  // distributions, whose results may differ between implementations.
  std::mt19937 random(count);
  for (int bib = 1; bib <= count; ++bib) {
    std::string record = MakeRecord(layout, {});
    SetField(record, layout.Nth(ColumnKind::Bib, 1), FitRight(bib, kBibWidth));
    SetField(record, layout.Nth(ColumnKind::Name, 1), "RUNNER " + std::to_string(bib));
    records.push_back(record);
    // Swaps the new record with one at random, possibly itself, so the list is shuffled as it
    // grows.
    std::swap(records.back(), records[random() % records.size()]);
  }
  return records;
}

void PutEvent(const Disks& disks, std::string_view fileName, const Event& event,
              const std::vector<std::string>& records) {
  WriteEventFile(disks, fileName, event.Settings);
  Check(ReplaceFile(disks, fileName, EntryFileBytes(event.Layout, records)));
  // The index comes last because it is rebuilt from the stored entry file.
  if (RebuildBibIndex(disks, fileName, event.Layout, 1).Failed()) Raise(kErrIndexCorrupt);
}

void LeaveIndexUnfinished(const Disks& disks, std::string_view fileName) {
  Check(FileKill(disks, BibIndexName(fileName, 1)));
  IndexBlock index;
  // Stops right after IndexBegin, with no key added and the change left open.
  if (OpenBibIndex(index, disks, fileName, 1) != IndexStatus::Ok || IndexBegin(index) != IndexStatus::Ok) {
    Raise(kErrIndexCorrupt);
  }
}

}  // namespace lapwell
