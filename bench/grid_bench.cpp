// The spreadsheet with a full time file, measured on the real program through a pseudo-terminal.

#include "event/time_file.h"
#include "exchange.h"
#include "kit/key_script.h"
#include "kit/sample_events.h"
#include "kit/temp_folder.h"
#include "targets.h"

namespace lapwell {
namespace {

constexpr int kFinishers = kRecordLimit.Value - 1;

struct FullRace : TempFolder {
  FullRace() : TempFolder(".") {
    const Event event = RoadRace();
    PutEvent(AsDisks(), "RACE", event, ManyEntrants(event.Layout, kFinishers));
    TimeFile times;
    for (int row = 0; row < kFinishers; ++row) {
      times.Rows.push_back({"", std::to_string(row * 997 % kFinishers + 1),
                            "  " + std::to_string(20 + row / 50) + std::to_string(10 + row % 50) + "." +
                                std::to_string(row * 37 % 100)});
    }
    WriteTimeFile(AsDisks(), "RACE", {}, times);
  }
};

// In time entry, on the first bib, with both bib checks on.
struct Grid : PtyProcess {
  explicit Grid(const TempFolder& race)
      : PtyProcess({.Executable = LAPWELL_PROGRAM_FOLDER "/Lapwell", .Folder = race.Path()}) {
    Exchange(*this, "", "arrow");
    Exchange(*this, KeyBytes("SRACE<Tab><Tab><Down><Enter><Enter>"), "BIB#");
    // Each answer must belong to the key just sent, so the rest of the first screen is taken now.
    Exchange(*this, KeyBytes("<End>"), "\033[5;20H");
    Press("<Home>");
  }

  // Each of the keys that are measured is answered by one write.
  Duration Press(std::string_view key) {
    const std::string bytes = KeyBytes(key);
    return TimeOf([&] { Exchange(*this, bytes, "\033"); });
  }
};

void CompareWithCat(benchmark::State& state, const std::string& what, const Trial& subject) {
  PtyProcess cat({.Executable = "cat", .Raw = true});
  Compare(state, what, subject, 10, "round trip of cat", [&] { return TimeOf([&] { Exchange(cat, "x", "x"); }); });
}

void LeaveBibCell(benchmark::State& state) {
  const FullRace race;
  Grid grid(race);
  CompareWithCat(state, "Leave a bib cell, 1609 rows", [&] {
    const Duration time = grid.Press("<Enter>");
    grid.Press("<Ctrl+Down>");
    return time;
  });
}
BENCHMARK(LeaveBibCell)->Iterations(1500);

void ScrollOneRow(benchmark::State& state) {
  const FullRace race;
  Grid grid(race);
  grid.Press("<PgDn>");
  CompareWithCat(state, "Scroll one row, 1609 rows", [&] { return grid.Press("<Down>"); });
}
BENCHMARK(ScrollOneRow)->Iterations(1500);

}  // namespace
}  // namespace lapwell
