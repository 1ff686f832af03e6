// Events whose files are not what they should be, met through the real programs from the main menu.

#include <gmock/gmock.h>

#include <filesystem>

#include "event/time_file.h"
#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

class UnsoundEvents : public testing::Test {
 protected:
  UnsoundEvents() { std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races_.Path()); }

  void Type(const std::string& keys, const std::string& thenShown) {
    window_.Type(keys);
    window_.Await(thenShown);
  }

  // With the marks of the events that are there, and without a mark of one that is not.
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(races_.Path())) {
      names.push_back(file.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }

  const TempFolder races_;
  SuiteWindow window_{races_};
};

// As a save leaves them when the machine stops between writing the time file and merging it.
TEST_F(UnsoundEvents, TimesThatNeverReachedTheEntrantsStopPlacingUntilTheyAreSavedAgain) {
  WriteTimeFile(races_.AsDisks(), "SPRING", {TimeFileKind::Regular, 1},
                {1, {{"", " 101", "  2000.01"}, {"", " 102", "  1959.5 "}}});
  Type("fSPRING<Enter><Enter>", "Some typed times have not reached");
  Type("<Enter>", "FINAL PLACING");
  Type("<Esc><Enter>", "Use UP & DOWN arrow keys");
  Type("s<Down><Enter><Enter>", "F7=Save & Cont");
  Type("<F7><Esc><Enter>", "Use UP & DOWN arrow keys");
  Type("f<Enter><Enter>", "To continue, press <ENTER>");
  EXPECT_THAT(window_.Text(), HasSubstr("Ben Okafor                   19:59.5"));
  EXPECT_THAT(window_.Text(), HasSubstr("Ana Ruiz                     20:00.01"));
}

// A folder where the third event's index belongs leaves nothing of that event once the operator gives up, and the
// second one made whole.
TEST_F(UnsoundEvents, ASeriesThatCannotBeCompletedLeavesNoHalfEvent) {
  std::filesystem::create_directory(races_ / "EV3.dx1");
  Type("m<Down><Enter>SPRING<Tab>EV2<Tab>EV3<Enter>Two<Enter>Three<Enter>", "Try Again");
  Type("<Tab><Enter>", "MULTI-EVENT/STAGE RACE FILE CREATION");
  EXPECT_THAT(FileNames(), testing::ElementsAre(".EV2.lock", ".SPRING.lock", "EV2", "EV2.PRE", "EV2.dx1", "EV3.dx1",
                                                "Lapwell.def", "SPRING", "SPRING.PRE", "SPRING.dx1"));
  EXPECT_THAT(races_.Get("EV2.PRE"), HasSubstr("\"Two\""));
  EXPECT_EQ(races_.Get("EV2.dx1"), races_.Get("SPRING.dx1"));
}

}  // namespace
}  // namespace lapwell
