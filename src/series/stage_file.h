// The work file of a scoring run, NAME.STG beside the first event: a record for each of that event's finishers. A
// failed file call raises 200 + its code.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/storage/files.h"

namespace lapwell::series {

// Every text is as wide as the column that it was taken from.
struct StageRecord {
  std::string Bib;
  std::string Name;
  std::vector<std::string> ExtraValues;
  std::vector<std::string> EventTimes;  // One for each event of the series; blank until that event has been added.
  std::string TotalTime;                // Blank until the last has been, and for whoever misses one.
};

inline std::string StageFileName(std::string_view firstEvent) { return std::string(firstEvent) + ".STG"; }

// Empties any that an earlier run has left.
File CreateStageFile(const Disks& disks, std::string_view firstEvent);

// Writes the records over those that the file has.
void WriteStageRecords(File& file, std::span<const StageRecord> records);

}  // namespace lapwell::series
