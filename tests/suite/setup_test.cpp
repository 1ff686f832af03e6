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

}  // namespace
}  // namespace lapwell
