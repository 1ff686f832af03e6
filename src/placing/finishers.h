// Who is to be placed, from an event's files: by the times in the entry file, or as the auto placing file has it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event/bib_index.h"
#include "event/time_file.h"
#include "placing/places.h"
#include "toolkit/failure.h"

namespace lapwell::placing {

inline constexpr ErrorNumber kErrAutoFileCorrupt{181};

// The time that places: the final time, or that of one leg.
struct PlacedTime {
  std::optional<int> SplitLeg;       // From 1.
  bool IncludeNonFinishers = false;  // A split counts even without a final time.
};

// "1:05:07.25", "21:00" or "7.5".
Hundredths ParseClockTime(std::string_view text);

// Not positive for an entrant who is not to be placed.
Hundredths TimeOf(std::string_view record, const ColumnLayout& layout, const PlacedTime& by);

// The column that shows that time, and the time file of that kind that goes with it.
const Column& TimeColumnOf(const ColumnLayout& layout, const PlacedTime& by);
TimeFileId TimeFileOf(TimeFileKind kind, const EventSettings& settings, const PlacedTime& by);

// The entrants with a time, in the order of the file.
std::vector<SortEntry> LoadFinishers(const EntryFile& entries, const ColumnLayout& layout, const PlacedTime& by,
                                     const Progress& progress = {});

// For PlacingRules::Arrival: the first row that holds the entrant's bib in `bibColumn`. Whoever has none comes last.
// `entries` must outlast the result.
std::function<int(RecordNumber)> ArrivalOrder(const TimeFile& times, const EntryFile& entries, const Column& bibColumn);

// A file without a header, or with a bib column that the event lacks, raises kErrAutoFileCorrupt.
TimeFile ReadAutoFile(const Disks& disks, std::string_view fileName, const Event& event);

struct AutoPlaced {
  PlacedList Placed;
  std::vector<std::string> RepeatedBibs;  // As typed, in the order in which they first stand.
};

// The rows in their order and with their places, but for those whose bib belongs to nobody. An entrant whose bib stands
// on several rows is placed once: at the last of them whose time is the one the entry file holds, or else at the last.
// `index` is the open index of the file's bib column; one that cannot be read raises 184 + its status, rather than
// leave finishers out.
AutoPlaced PlaceFromAutoFile(const TimeFile& times, IndexBlock& index, const EntryFile& entries, const Event& event);

}  // namespace lapwell::placing
