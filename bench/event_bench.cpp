// An event's files at the limit of 1609 entrants.

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "event/save_times.h"
#include "kit/sample_events.h"
#include "kit/temp_folder.h"
#include "platform/descriptor.h"
#include "targets.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// The header takes one record of the limit, which leaves 1609 for entrants.
constexpr int kEntrants = kRecordLimit.Value - 1;

struct FullEvent {
  FullEvent() { Folder.Put("EV1", EntryFileBytes(Event.Layout, Entrants)); }

  // A failed rebuild becomes an exception, so that it cannot pass for a fast one in the timings.
  void Reindex() const {
    if (RebuildBibIndex(Disks, "EV1", Event.Layout, 1).Failed()) throw std::runtime_error("the rebuild failed");
  }

  // The order of the members matters, as they are initialized from top to bottom: Disks needs
  // Folder, and Entrants needs Event.
  TempFolder Folder{"."};
  lapwell::Disks Disks = Folder.AsDisks();
  lapwell::Event Event = RoadRace();
  std::vector<std::string> Entrants = ManyEntrants(Event.Layout, kEntrants);
};

void WriteAndSync(const HostPath& path, std::string_view bytes) {
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
  // The fsync makes the yardstick wait for the disk and not just for the page cache.
  if (!WriteAll(file.Number(), bytes) || fsync(file.Number()) != 0) throw std::runtime_error("cannot write " + path);
}

void SaveAllTimes(benchmark::State& state) {
  const FullEvent full;
  full.Reindex();
  TimeFile times;
  for (int bib = 1; bib <= kEntrants; ++bib) {
    // Each bib gets a time of its own: bib 1609 has 15 + 26 = 41 and the remainder 49, which gives
    // "  4149.25".
    times.Rows.push_back({"", FitRight(bib, 4), "  " + FitRight(15 + bib / 60, 2) + FitRight(bib % 60, 2) + ".25"});
  }
  const auto save = [&] {
    if (!SaveTimes(full.Disks, "EV1", full.Event, {}, times).empty()) throw std::runtime_error("bibs not found");
  };
  // This untimed save creates EV1.TM1 and merges the times into EV1, so the yardstick writes the
  // same bytes that a save leaves behind.
  save();
  const std::string timeBytes = full.Folder.Get("EV1.TM1");
  const std::string entryBytes = full.Folder.Get("EV1");
  const auto plain = [&] {
    WriteAndSync(full.Folder / "PLAIN.TM1", timeBytes);
    WriteAndSync(full.Folder / "PLAIN", entryBytes);
  };
  Compare(
      state, "Merge and save 1609 times", [&] { return TimeOf(save); }, 5, "write and sync both files",
      [&] { return TimeOf(plain); });
}
// An odd count gives the median a true middle: the 51st of 101 sorted times.
BENCHMARK(SaveAllTimes)->Iterations(101);

void RebuildIndex(benchmark::State& state) {
  const FullEvent full;
  std::string rows;
  // The increment comes before the use, so the first entrant gets the record after the header.
  RecordNumber record = kHeaderRecord;
  for (const std::string& entrant : full.Entrants) {
    rows += std::to_string(BibOf(entrant, full.Event.Layout.Columns[0]).Value) + "|" +
            std::to_string((++record).Value) + "\n";
  }
  full.Folder.Put("bibs.txt", rows);
  // The sqlite3 shell takes a dot command only at the start of a line, hence the newlines around
  // .import.
  const std::string script = "BEGIN; CREATE TABLE bibs(bib INTEGER, record INTEGER);\n.import '" +
                             full.Folder / "bibs.txt" + "' bibs\nCREATE INDEX by_bib ON bibs(bib, record); COMMIT;\n";
  const auto database = [&] {
    // CREATE TABLE would fail on the table of the trial before, and -bail would end the run. On
    // the first trial there is no file, and the result of unlink is ignored.
    unlink((full.Folder / "bibs.db").c_str());
    return TimeOf([&] { Run({"sqlite3", "-bail", full.Folder / "bibs.db"}, script); });
  };
  Compare(
      state, "Rebuild the index of 1609 bibs", [&] { return TimeOf([&] { full.Reindex(); }); }, 1,
      "sqlite3 loads and indexes", database);
}
BENCHMARK(RebuildIndex)->Iterations(51);

}  // namespace
}  // namespace lapwell
