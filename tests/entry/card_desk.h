// The card program on a desk, with the event EV1.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "entry/entry_form.h"
#include "event/bib_index.h"
#include "kit/desk.h"
#include "kit/sample_events.h"
#include "kit/screen_text.h"
#include "toolkit/text.h"

namespace lapwell::entry {

using testing::HasSubstr;
using testing::Not;

inline constexpr const char* kDuplicate = "The bib number entered is the same";

// Of an event with records of 72 bytes, the number of entrants on the first page.
inline constexpr int kFirstPageFull = 443;

// Entrant n has bib n.
inline std::vector<std::string> Runners(const Event& event, int count) {
  std::vector<std::string> records;
  for (int bib = 1; bib <= count; ++bib) {
    std::string record = MakeRecord(event.Layout, {});
    SetField(record, event.Layout.Nth(ColumnKind::Bib, 1), FitRight(bib, kBibWidth));
    SetField(record, event.Layout.Nth(ColumnKind::Name, 1), "RUNNER " + std::to_string(bib) + ".");
    records.push_back(record);
  }
  return records;
}

struct CardDesk {
  explicit CardDesk(int entrants = 0, lapwell::Event event = RoadRace()) : Event(std::move(event)) {
    PutEvent(Desk.Disks(), "EV1", Event, Runners(Event, entrants));
    Desk.Shared.FileName = "EV1";
  }

  // These return the screen.
  std::string Type(std::string_view keys) {
    Desk.Type(keys);
    return Desk.Text();
  }
  std::string Start(std::string_view keys = "") {
    Desk.Start(RunEntryForm, ProgramName::EntryForm);
    return Type(keys);
  }
  std::string Open(const std::string& keys = "") { return Start("<Enter>" + keys); }

  // "3/7" on the third of seven cards.
  std::string Status() const { return STRIP(TextAt(Desk.Cells(), {25, 70}, 11)); }

  std::string File(const std::string& extension = "") const {
    return Desk.Files().Get("/races/EV1" + extension).value_or("missing");
  }
  void PutFile(const std::string& extension, std::string bytes) const {
    Desk.Files().Put("/races/EV1" + extension, std::move(bytes));
  }
  EntryFile Saved() { return ReadEntryFile(Desk.Disks(), "EV1", Event.Layout.TotalWidth()); }

  // The keys that the saved cards call for.
  std::vector<std::string> WantedKeys(int bibColumn = 1) {
    const EntryFile entries = Saved();
    std::vector<std::string> keys;
    for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
      const Bib bib = BibOf(entries.Record(record), Event.Layout.Nth(ColumnKind::Bib, bibColumn));
      if (bib != Bib{}) keys.push_back(BibKey(bib, record));
    }
    std::ranges::sort(keys);
    return keys;
  }

  // Those that another program would find; nothing when it would be told that the index is missing or damaged.
  std::optional<std::vector<std::string>> Keys(int bibColumn = 1) {
    IndexBlock index;
    if (File(".dx" + std::to_string(bibColumn)) == "missing") return std::nullopt;
    if (OpenBibIndex(index, Desk.Disks(), "EV1", bibColumn) != IndexStatus::Ok) return std::nullopt;
    std::vector<std::string> keys;
    for (IndexResult key = IndexFind(index, ""); key.Status == IndexStatus::Ok; key = IndexNext(index)) {
      keys.push_back(key.Key);
    }
    return keys;
  }

  lapwell::Event Event;
  lapwell::Desk Desk;
};

inline Event Triathlon() {
  return MakeEvent({.EventName = "Tri",
                    .EventDate = "06/06/26",
                    .NumLegs = 3,
                    .BlanksCode = {.Name = true, .Bib = true},
                    .LegsNamed = true,
                    .LegName = {"SWIM", "BIKE", "RUN"}});
}

inline Event TimeTrial() {
  return MakeEvent({.IntervalStart = true,
                    .EventName = "Trial",
                    .EventDate = "07/07/26",
                    .NumExtraCols = 2,
                    .AnyCategories = true,
                    .ColLabel = {"CLUB", "BIKE"},
                    .TeamType = TeamType::TeamsScored});
}

}  // namespace lapwell::entry
