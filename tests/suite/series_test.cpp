// A series from its creation to its results, through the real programs.

#include <gtest/gtest.h>

#include "event/event_file.h"
#include "event/save_times.h"
#include "kit/sample_events.h"
#include "kit/temp_folder.h"
#include "kit/terminal_window.h"

namespace lapwell {
namespace {

// The event must already be on disk, since its settings are read from there, so EV2 and EV3 can
// take times only once the series is made. An empty answer from SaveTimes means success.
void EnterTimes(const Disks& disks, std::string_view name, const std::vector<TimeRow>& rows) {
  IndexBlock index;
  ASSERT_EQ(OpenBibIndex(index, disks, name, 1), IndexStatus::Ok);
  EXPECT_EQ(SaveTimes(disks, name, ReadEventFile(disks, name), index, {}, {.Rows = rows}), "");
}

TEST(Series, EventsMadeFromTheFirstTakeTimesAndAreScored) {
  const TempFolder races;
  const Disks disks = races.AsDisks();
  PutEvent(disks, "EV1", RoadRace(), ManyEntrants(RoadRace().Layout, 3));
  EnterTimes(disks, "EV1", {{"", "3", "  1000.00"}, {"", "1", "  2000.01"}, {"", "2", "  2000.03"}});

  TerminalWindow window({.Executable = LAPWELL_PROGRAM_FOLDER "/Lapwell", .Folder = races.Path()});
  window.Await("MAIN MENU");
  window.Type("m<Down><Enter>EV1<Tab>EV2<Tab>EV3<Enter>Two<Enter>");
  window.Await("following file:  EV3");
  window.Type("Three<Enter>");
  window.Await("MAIN MENU");

  EnterTimes(disks, "EV2", {{"", "2", "  2000.00"}, {"", "1", "  2000.02"}});
  // Over the three events bib 2 adds up to 60:00.02 and bib 1 to 60:00.03, so bib 2 comes first by
  // a hundredth. Bib 3 is fastest in two of them but has no time in EV2, and is missing from the
  // results.
  EnterTimes(disks, "EV3", {{"", "3", "  1000.00"}, {"", "2", "  1959.99"}, {"", "1", "  2000.00"}});
  window.Type("m<Enter><Tab><Tab>EV1<Tab>EV2<Tab>EV3<Enter><Down><Down><Tab><Up><Enter>");
  window.Await("End . . . To continue:");
  EXPECT_EQ(races.Get("EV1.TXT"), "\"   1\",\"   2\"\r\n\"   2\",\"   1\"\r\n");
}

}  // namespace
}  // namespace lapwell
