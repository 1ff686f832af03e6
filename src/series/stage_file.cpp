/*
 * Creates the work file and writes the stage records to it as columns without separators, apart
 * from a space before each extra value.
 */
#include "series/stage_file.h"

#include "toolkit/failure.h"

namespace lapwell::series {

File CreateStageFile(const Disks& disks, std::string_view firstEvent) {
  return Check(FileCreate(disks, StageFileName(firstEvent), Share::DenyWrite));
}

void WriteStageRecords(File& file, std::span<const StageRecord> records) {
  std::string bytes;
  for (const StageRecord& record : records) {
    bytes.append(record.Bib).append(record.Name);
    for (const std::string& value : record.ExtraValues) bytes.append(" ").append(value);
    for (const std::string& time : record.EventTimes) bytes.append(time);
    bytes.append(record.TotalTime);
  }
  // Positions count from 1, so each call starts again at the first record.
  Check(FileSeek(file, 1));
  Check(FileWriteFar(file, bytes));
}

}  // namespace lapwell::series
