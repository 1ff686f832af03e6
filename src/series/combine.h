// Combining the events of a series by bib. The first event decides who takes part, under which name and in which
// category; the later ones only add their final times.
#pragma once

#include <string_view>
#include <vector>

#include "event/bib_index.h"
#include "placing/categories.h"
#include "series/stage_file.h"

namespace lapwell::series {

struct StageEntry {
  lapwell::Bib Bib;
  placing::CategoryCode Category;
  Hundredths Total;  // Of the events added so far; 0 for good once one of them has no final time.
};

// The first event's finishers, in the order of its records. The two lists run side by side.
struct Stage {
  int NumEvents = 0;
  std::vector<StageEntry> Entries;
  std::vector<StageRecord> Records;

  // The StageFile's records count from 1.
  const StageEntry& Entry(RecordNumber record) const { return Entries[record.Value - 1]; }
  const StageRecord& Record(RecordNumber record) const { return Records[record.Value - 1]; }
};

// As ReadEntryFile, but an entry file that is damaged or holds nobody raises as RaiseUnlessSound says.
EntryFile OpenFirstEntryFile(const Disks& disks, std::string_view path, const Event& event);

// Whether each entrant's first bib leads to an entrant with that bib. One that does not would drop a finisher from the
// series. An index that cannot be searched raises 184 + its status.
bool IndexHoldsEveryBib(IndexBlock& index, const EntryFile& entries, const ColumnLayout& layout);

// Whether anyone has a final time. Without one, nobody of the series has a total.
bool AnyFinalTime(const EntryFile& entries, const ColumnLayout& layout);

Stage CombineFirstEvent(const Event& event, const EntryFile& entries, int numEvents, const Progress& progress = {});

// Adds event `number`, from 2, which may be laid out differently from the first. `index` is the open index of its first
// bibs; one that cannot be searched raises 184 + its status, since going on would leave finishers out.
void AddLaterEvent(Stage& stage, int number, const ColumnLayout& layout, const EntryFile& entries, IndexBlock& index,
                   const Progress& progress = {});

}  // namespace lapwell::series
