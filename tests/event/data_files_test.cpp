#include "event/data_files.h"

#include <gtest/gtest.h>

#include "kit/memory_files.h"

namespace lapwell {
namespace {

TEST(DataFiles, AnEventIsSpeltAsItsFilesAreOnTheDisk) {
  const struct {
    std::vector<std::string_view> Files;  // In /races.
    std::string_view Typed;
    std::string_view Spelt;
  } cases[] = {
      {{"OLD.PRE", "OLD", "OLD.dx1"}, "old", "OLD"},
      {{"OLD.pre"}, "Old", "OLD"},
      {{"old.PRE", "OLD"}, "Old", "old"},  // Spelt two ways already: the description decides.
      {{"OLD", "OLD.TM1"}, "old", "OLD"},  // A replacement cut short has left no description.
      {{"OLD.TM1"}, "old", "old"},
      {{}, "old", "old"},
      {{"OLD.PRE"}, "/races/old", "/races/OLD"},  // The folder stays as typed.
      {{"OLD.PRE"}, "NOWHERE\\old", "NOWHERE\\old"},
  };
  for (const auto& [files, typed, spelt] : cases) {
    SCOPED_TRACE(typed);
    const MemoryDisks disks;
    for (const std::string_view file : files) disks.Files->Put("/races/" + std::string(file), "");
    EXPECT_EQ(EventSpelling(disks, typed), spelt);
  }
  const MemoryDisks disks;
  disks.Files->MakeFolder("/races/NEW.PRE");
  EXPECT_EQ(EventSpelling(disks, "new"), "new") << "a folder is no file of the event";
}

}  // namespace
}  // namespace lapwell
