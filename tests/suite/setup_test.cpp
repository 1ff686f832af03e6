// Describing an event through the real programs, from the main menu.

#include <gmock/gmock.h>

#include <filesystem>

#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

TEST(Suite, GoingBackFromAnAgeListAndThenDroppingCategoriesLeadsToTheSummaryPage) {
  const TempFolder races;
  SuiteWindow window(races);
  window.Type("p<Enter>HILL<Enter>Hill Run<Enter><Down><Enter>");
  window.Await("SEX categories, select one:");
  window.Type("<Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab>2<Shift+Tab><Down><Enter>");
  window.Await("RANGE");
  window.Type("<Esc>");
  window.Await("SEX categories, select one:");
  window.Type("<Esc>");
  window.Await("Do you wish to designate categories?");
  window.Type("<Up><Enter>");
  window.Await("H. Any Categories in Event?  NO");
  window.Type("<F2><F5>");
  window.Await("PRELIMINARY INFORMATION COMPLETE");
  window.Type("<Enter>");
  window.AwaitMenu();
  // No age categories, and no list.
  EXPECT_THAT(races.Get("HILL.PRE"), HasSubstr("\r\n0,0,0,0,2,0,0,0,0\r\n5,8,69\r\n"));
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

TEST(Suite, ANewEventUnderTheNameOfTheSampleLeavesNoneOfItsEntrants) {
  const TempFolder races;
  std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races.Path());
  SuiteWindow window(races);
  window.Type("p<Enter>spring<Enter>");
  window.Await("There's an existing file");
  window.Type("<Tab><Enter>Autumn 10K<Enter><Enter><F5>");
  window.Await("placings were erased");
  window.Type("<Enter>");
  window.Await("saved under the file");
  window.Type("<Enter>");
  window.AwaitMenu();
  for (const char* name : {"SPRING", "SPRING.dx1"}) {
    EXPECT_FALSE(std::filesystem::exists(races / name)) << name;
  }
  EXPECT_THAT(races.Get("SPRING.PRE"), HasSubstr("Autumn 10K"));
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

// The chooser gives a name longer than the name field, which shows it whole by scrolling; the name typed over it is the
// one that the new event takes, and the longer one's event stays as it was.
TEST(Suite, ANameTypedOverALongerPickedOneIsTheNameUsed) {
  const TempFolder races;
  for (const char* extension : {"", ".PRE", ".dx1"}) {
    std::filesystem::copy(std::filesystem::path(LAPWELL_EXAMPLES_FOLDER) / (std::string("SPRING") + extension),
                          races / (std::string("SPRINGRACE") + extension));
  }
  const std::vector<std::string> files{"SPRINGRACE", "SPRINGRACE.PRE", "SPRINGRACE.dx1"};
  std::vector<std::string> before;
  for (const std::string& name : files) before.push_back(races.Get(name));
  SuiteWindow window(races);
  window.Type("n");
  window.Await("Name of File: │");
  window.Type("<Tab><Tab><Tab><Enter>");
  window.Await("Dirs/Drives");
  window.Type("<Tab> <Enter>");
  window.AwaitMenu();
  window.Type("p<Enter>");
  window.Await("Name of File: │◄RINGRACE │");
  window.Type("SPRINGRA<Enter>");
  window.Await("Teams to be scored?");
  window.Type("Autumn 10K<Enter><Enter><F5>");
  window.Await("saved under the file");
  window.Type("<Enter>");
  window.AwaitMenu();
  EXPECT_THAT(races.Get("SPRINGRA.PRE"), HasSubstr("Autumn 10K"));
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(races.Get(files[i]), before[i]) << files[i];
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

}  // namespace
}  // namespace lapwell
