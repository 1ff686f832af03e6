/*
 * Reads the input as each of two kinds of time file and, if it holds rows, saves the times into a
 * sound entry file of twelve entrants.
 */
#include "event/save_times.h"
#include "fuzz/fuzz.h"
#include "kit/memory_files.h"
#include "kit/raised.h"
#include "kit/sample_events.h"

void lapwell::FuzzOne(const std::string& input) {
  static const Event event = RoadRace();
  static const std::string entries = EntryFileBytes(event.Layout, ManyEntrants(event.Layout, 12));
  const MemoryDisks disks;
  disks.Files->Put("/races/EV1", entries);

  for (const TimeFileId id : {TimeFileId{TimeFileKind::Regular}, TimeFileId{TimeFileKind::AutoPlacing}}) {
    disks.Files->Put("/races/" + TimeFileName("EV1", id), input);
    std::optional<TimeFile> times;
    // Input that is refused or has no rows ends this kind only; the other is still tried.
    if (Raised([&] { times = ReadTimeFile(disks, "EV1", id); }) || !times || times->Rows.empty()) continue;
    times->BibColumn = 1;
    SaveTimes(disks, "EV1", event, id, *times);
    Require(ReadTimeFile(disks, "EV1", id) == times, "rows are kept exactly as typed");
    // Times are written into records of fixed width, so the entry file may change but not grow or
    // shrink.
    Require(disks.Files->Get("/races/EV1")->size() == entries.size(), "no time spills out of its record");
  }
}
