/*
 * Reads the input as an event file and checks that whatever is accepted hangs together and
 * survives being saved.
 */
#include "event/event_file.h"
#include "event/time_columns.h"
#include "fuzz/fuzz.h"
#include "kit/memory_files.h"
#include "kit/raised.h"

void lapwell::FuzzOne(const std::string& input) {
  const MemoryDisks disks;
  disks.Files->Put("/races/EV1.PRE", input);
  Event event;
  if (const std::optional<ErrorNumber> error = Raised([&] { event = ReadEventFile(disks, "EV1"); })) {
    Require(error == kErrFileCorrupt || error == kErrEventFileCorrupt, "damage is called damage");
    return;
  }
  Require(ReadTeamType(disks, "EV1") != TeamType::TeamsScored || event.Layout.Find(ColumnKind::TeamNumber).has_value(),
          "a team event has a team column");
  // This runs outside Raised: once a layout is accepted, working out times in a record of its
  // width may not fail.
  std::string record(event.Layout.TotalWidth(), '1');
  TimeColumns(record, event);

  // A second name keeps the input out of the comparison.
  WriteEventFile(disks, "EV2", event.Settings);
  Require(ReadEventFile(disks, "EV2").Layout == event.Layout, "saving again keeps the layout");
}
