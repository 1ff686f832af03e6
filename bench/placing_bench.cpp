// Final placing of 1609 finishers, from OK to a finished result file.

#include <unistd.h>

#include <cmath>
#include <random>
#include <stdexcept>

#include "event/time_columns.h"
#include "event/time_file.h"
#include "kit/desk.h"
#include "kit/sample_events.h"
#include "kit/screen_text.h"
#include "kit/temp_folder.h"
#include "placing/placer.h"
#include "targets.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// The header takes the one record that is left over.
constexpr int kFinishers = kRecordLimit.Value - 1;

// Writes the event EV1, and returns its finishers as rows for the database.
std::string PutRace(const Disks& disks, int finishers, int differentTimes) {
  const Event event = RoadRace();
  // The seed depends only on the number of finishers, so every run places the same race.
  std::mt19937 random(finishers);
  std::vector<std::string> records;
  TimeFile arrivals;
  std::string rows;
  for (int n = 1; n <= finishers; ++n) {
    // With 1500 different times the range is 900 to 2399 seconds, or 15:00 to 39:59. With 1,
    // everyone finishes in 900 seconds.
    const int seconds = 900 + static_cast<int>(random() % differentTimes);
    const std::string bib = std::to_string(n);
    const std::string sex = random() % 2 == 0 ? "M" : "W";
    const std::string age = std::to_string(15 + random() % 50);
    records.push_back(MakeRecord(event.Layout, {bib, "RUNNER " + bib, "", std::to_string(seconds / 60),
                                                std::to_string(seconds % 60), sex, age}));
    TimeColumns(records.back(), event);
    arrivals.Rows.push_back({"", bib});
    // The list is shuffled as it grows: the new row changes places with one of the n rows so far,
    // possibly itself. The arrivals are therefore not in the order of the bibs.
    std::swap(arrivals.Rows.back(), arrivals.Rows[random() % n]);
    rows += bib + "|RUNNER " + bib + "|" + std::to_string(seconds) + "|" + sex + "|" + age + "\n";
  }
  PutEvent(disks, "EV1", event, records);
  WriteTimeFile(disks, "EV1", {}, arrivals);
  return rows;
}

// Opens the program on the desk's terminal but these disks, with the file of all information chosen.
void Open(Desk& desk, const Disks& disks) {
  desk.Shared.FileName = "EV1";
  // The lambda keeps its own copy of the disks. A caller may pass a temporary, which is gone after
  // Open, while the program still uses the disks in later trials.
  desk.Start([disks](Program& host) {
    Machine machine{host.Console.Machine.Terminal, host.Printer, disks};
    Program program(ProgramName::Placer, machine, host.Shared);
    placing::RunPlacer(program);
  });
  desk.Type("<Up>");
}

Duration FromOkToFile(Desk& desk) {
  const Duration time = TimeOf([&] { desk.Type("<Enter>"); });
  // The prompt shows that the placing came to its end, so an error message on the screen is not
  // timed as a result.
  if (ScreenText(desk.LastShown.Cells).find("To continue") == std::string::npos)
    throw std::runtime_error("the placing failed");
  // This answers the prompt outside the timing, and the next trial again begins with OK.
  desk.Type("<Enter>");
  return time;
}

void PlaceByCategory(benchmark::State& state) {
  const TempFolder folder(".");
  Desk desk;
  folder.Put("rows.txt", PutRace(folder.AsDisks(), kFinishers, 1500));
  Open(desk, folder.AsDisks());

  // Sex and the age limit of 40 make four categories. Equal times share a rank and the next one is
  // skipped, as in 1, 1, 3. The .once command sends just the one listing to the file.
  const std::string script =
      "BEGIN; CREATE TABLE runners(bib INTEGER, name TEXT, time INTEGER, sex TEXT, age INTEGER);\n.import '" +
      folder / "rows.txt" + "' runners\nCOMMIT;\n.mode tabs\n.once '" + folder / "ranks.txt" +
      "'\nSELECT rank() OVER (PARTITION BY sex, age >= 40 ORDER BY time), bib, name, time FROM runners;\n";
  const auto database = [&] {
    // The old database must go first, or CREATE TABLE would fail on its table.
    unlink((folder / "runners.db").c_str());
    return TimeOf([&] { Run({"sqlite3", "-bail", folder / "runners.db"}, script); });
  };
  // The limit of 0.5 asks for a placing in half the time that the database takes.
  Compare(
      state, "Place 1609 by category, to a file", [&] { return FromOkToFile(desk); }, 0.5, "sqlite3 imports and ranks",
      database);
}
BENCHMARK(PlaceByCategory)->Iterations(51);

// The files are in memory, so that the time of a sync cannot hide the growth.
void Growth(benchmark::State& state, const std::string& what, int differentTimes) {
  constexpr int kFew = 200;
  Desk many;
  Desk few;
  // Each desk has disks of its own, so both races can be called EV1. The rows for the database are
  // not needed here.
  PutRace(many.Disks(), kFinishers, differentTimes);
  PutRace(few.Disks(), kFew, differentTimes);
  Open(many, many.Disks());
  Open(few, few.Disks());
  // The time may grow as n log n, here about 11.2 times. Growth with the square of n would give
  // about 65 times and miss the target.
  const double nLogN = kFinishers * std::log(kFinishers) / (kFew * std::log(kFew));
  Compare(
      state, what, [&] { return FromOkToFile(many); }, nLogN, "the same with 200", [&] { return FromOkToFile(few); });
}
BENCHMARK_CAPTURE(Growth, Mixed, "Place 1609, growth", 1500)->Iterations(101);
// With one time for all, every comparison of times is a tie, which is a hard case for some sorting
// methods.
BENCHMARK_CAPTURE(Growth, AllEqual, "Place 1609 equal times, growth", 1)->Iterations(101);

}  // namespace
}  // namespace lapwell
