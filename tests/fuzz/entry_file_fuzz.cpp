/*
 * Reads the input as an entry file, indexes it, works out the times of its entrants in two ways,
 * and saves it again. Any input must either pass through all of this or be refused with one of two
 * errors and stay as it was.
 */
#include "event/bib_index.h"
#include "event/entry_pages.h"
#include "event/time_columns.h"
#include "fuzz/fuzz.h"
#include "kit/memory_files.h"
#include "kit/raised.h"
#include "kit/sample_events.h"

void lapwell::FuzzOne(const std::string& input) {
  static const Event event = RoadRace();
  const int totalWidth = event.Layout.TotalWidth();
  const MemoryDisks disks;
  disks.Files->Put("/races/EV1", input);

  // Require aborts instead of raising, so a broken promise in here cannot be mistaken for a file
  // error.
  const std::optional<ErrorNumber> error = Raised([&] {
    Require(RebuildBibIndex(disks, "EV1", event.Layout, 1).Status == IndexStatus::Ok, "any bibs can be indexed");
    EntryPages pages = OpenEntryFile(disks, "EV1", totalWidth).Pages;
    for (RecordNumber number = kFirstEntrant; number <= pages.EntryCount(); ++number) {
      std::string card(pages.Record(number));
      // Both calls change their argument, so each gets its own copy of the record.
      std::string row = card;
      TimeColumns(card, event);
      RebuildRecord(row, event);
      Require(FinalTime(card, event.Layout) == FinalTime(row, event.Layout), "both forms read as the same time");
      pages.Store(number, card);
    }
    pages.Save();
    Require(ReadEntryFile(disks, "EV1", totalWidth).LastRecord() == pages.EntryCount(), "what was saved is there");
  });
  Require(!error || error == kErrFileCorrupt || error == kErrShortRead, "damage is called damage");
  Require(!error || disks.Files->Get("/races/EV1") == input, "a damaged file is left alone");
}
