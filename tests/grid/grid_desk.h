// TimeGrid on a desk, with the event RACE.
#pragma once

#include <string>
#include <vector>

#include "grid/time_grid.h"
#include "kit/desk.h"
#include "kit/sample_events.h"
#include "toolkit/text.h"

namespace lapwell::grid {

// The keys that lead from the opening dialog into the grid of a race with one leg.
inline constexpr std::string_view kNames = "<Enter>";
inline constexpr std::string_view kAll = "<Down><Down><Enter>";
inline constexpr std::string_view kTimes = "<Down><Enter><Enter>";
inline constexpr std::string_view kAutoPlacing = "<Down><Enter><Down><Enter>";

// Three legs, each with a bib and a name of its own.
inline Event Relay() { return MakeEvent({.NumLegs = 3, .BlanksCode = {.Name = true, .Bib = true}}); }

struct GridDesk : Desk {
  explicit GridDesk(const std::vector<std::string>& records, lapwell::Event event = RoadRace())
      : Event(std::move(event)) {
    PutEvent(Disks(), "RACE", Event, records);
    Shared.FileName = "RACE";
  }

  // With the bibs 1 to `entrants`, in no order.
  explicit GridDesk(int entrants, const lapwell::Event& event = RoadRace())
      : GridDesk(ManyEntrants(event.Layout, entrants), event) {}

  void Open(std::string_view keys) {
    Start(RunTimeGrid, ProgramName::TimeGrid);
    Type(keys);
  }

  // Takes the place of a desk whose machine has stopped.
  void TakeFilesOf(Desk& other) {
    for (const auto& [path, bytes] : Files().AllFiles()) std::ignore = Files().Remove(path);
    for (const auto& [path, bytes] : other.Files().AllFiles()) Files().Put(path, bytes);
  }

  bool Shows(std::string_view text) const { return Text().find(text) != std::string::npos; }

  // The cursor's row and the number of rows, as "3/12".
  std::string Status() const { return STRIP(Row(2).substr(0, 16)); }

  std::string File(const std::string& extension) const {
    return Files().Get("/races/RACE" + extension).value_or("(missing)");
  }

  std::vector<std::string> Entrants() {
    const EntryFile entries = ReadEntryFile(Disks(), "RACE", Event.Layout.TotalWidth());
    std::vector<std::string> records;
    for (RecordNumber record = kFirstEntrant; record <= entries.EntryCount; ++record) {
      records.emplace_back(entries.Record(record));
    }
    return records;
  }

  // As saved for the entrant with that first bib.
  std::string FinalTimeOf(int bib) {
    for (const std::string& record : Entrants()) {
      if (StrToInt(FieldOf(record, Event.Layout.Nth(ColumnKind::Bib, 1))) != bib) continue;
      return STRIP(FieldOf(record, Event.Layout.FinalTimeText()));
    }
    return "(nobody)";
  }

  lapwell::Event Event;
};

}  // namespace lapwell::grid
