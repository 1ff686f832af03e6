// A permanent sort at the limit of 1609 entrants.

#include <unistd.h>

#include <stdexcept>

#include "event/bib_index.h"
#include "kit/sample_events.h"
#include "kit/temp_folder.h"
#include "listing/permanent_sort.h"
#include "listing/sort_keys.h"
#include "targets.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"

namespace lapwell::listing {
namespace {

// A row for each entrant: the bib, the name, and the rest of the record.
std::string ImportRows(const std::vector<std::string>& entrants, const Column& name) {
  std::string rows;
  for (const std::string& entrant : entrants) {
    // The bytes before the name, the name and the bytes after it together hold the whole record,
    // so the database stores as much text as the sorted file does.
    rows += entrant.substr(0, name.Offset) + "|" + std::string(FieldOf(entrant, name)) + "|" +
            entrant.substr(name.Offset + name.ColWidth) + "\n";
  }
  return rows;
}

void SortPermanently(benchmark::State& state) {
  const TempFolder folder(".");
  const Disks disks = folder.AsDisks();
  const Event event = RoadRace();
  const Column& name = event.Layout.Nth(ColumnKind::Name, 1);
  const std::vector<std::string> entrants = ManyEntrants(event.Layout, kRecordLimit.Value - 1);

  // Each trial starts unsorted, with an index and a sort file to delete.
  const auto sort = [&] {
    // Putting the event back is left out of the time, and without it every trial after the first
    // would sort a file that is already in order.
    PutEvent(disks, "EV1", event, entrants);
    Check(ReplaceFile(disks, "EV1.sor", "   1   2"));
    return TimeOf([&] {
      EntryList list = ReadEntryList(disks, "EV1", event.Layout);
      // The sorted order is kept beside the entries in list.Order, and WriteSortedFile gets both.
      list.Order = SortKeyBuffer(BuildSortKeys(list.Entries, {{name}}));
      WriteSortedFile(disks, "EV1", event.Layout, list);
      // The index ties bibs to record numbers, which the sort has changed, so it is rebuilt after
      // the sorted file is written.
      if (RebuildBibIndex(disks, "EV1", event.Layout, 1).Failed()) throw std::runtime_error("the rebuild failed");
    });
  };

  folder.Put("entrants.txt", ImportRows(entrants, name));
  // The rows are first imported into a temporary table, because .import keeps the order of its
  // input. CREATE TABLE AS then stores them by name without regard to ASCII case, as the
  // counterpart of the sorted file.
  const std::string script = "BEGIN; CREATE TEMP TABLE typed(bib INTEGER, name TEXT, rest TEXT);\n.import '" +
                             folder / "entrants.txt" +
                             "' typed\nCREATE TABLE entrants AS SELECT * FROM typed ORDER BY upper(name);\n"
                             "CREATE INDEX by_bib ON entrants(bib); COMMIT;\n";
  const auto database = [&] {
    // Each trial needs a new database, as CREATE TABLE fails when the table exists.
    unlink((folder / "entrants.db").c_str());
    return TimeOf([&] { Run({"sqlite3", "-bail", folder / "entrants.db"}, script); });
  };
  Compare(state, "Sort 1609 entrants permanently", sort, 1, "sqlite3 loads, sorts, indexes", database);
}
BENCHMARK(SortPermanently)->Iterations(51);

}  // namespace
}  // namespace lapwell::listing
