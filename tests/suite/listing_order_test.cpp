// The entry listing through the real programs: the order of names typed with accents, and a sort for good.

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

// Names as they stand in the sample event's entry file, and what they become: \x81 is u and \xA4 n with accents.
void Rename(std::string& entries, const std::string& from, const std::string& to) {
  const std::size_t at = entries.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  entries.replace(at, to.size(), to);
}

TEST(ListingOrder, NamesWithAccentsGoWithTheirLettersAndTheSortFileFollowsItsEntrants) {
  const TempFolder races;
  std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races.Path());
  std::string entries = races.Get("SPRING");
  Rename(entries, "Frank Weber", "Jan M\x81ller ");
  Rename(entries, "Dev Patel", "Ivo Martinez");
  Rename(entries, "Ben Okafor", "Ben Mu\xA4oz ");
  races.Put("SPRING", entries);
  races.Put("SPRING.sor", "   1   7   2   2");  // Jan Muller first, and Ana Ruiz after him.

  SuiteWindow window(races);
  window.Type("lSPRING<Tab><Tab><Tab><Down><Tab><Down><Enter>2<Enter><Down><Enter>");
  window.Await("Number of Entries Listed: 6");
  const std::string listed = std::regex_replace(window.Text(), std::regex(R"(\s+)"), " ");
  EXPECT_THAT(listed, HasSubstr("105 Eva Lindqvist W 31 103 Chloe Martin W 45 104 Ivo Martinez M 52 "
                                "106 Jan Müller M 41 102 Ben Muñoz M 34 101 Ana Ruiz W 28"));
  EXPECT_EQ(races.Get("SPRING.sor"), "   1   5   2   7");
  EXPECT_TRUE(std::filesystem::exists(races / "SPRING.dx1"));
  EXPECT_FALSE(std::filesystem::exists(races / "SPRING.$$$"));
  window.Type("<Enter><Enter>");
  window.AwaitMenu();
}

}  // namespace
}  // namespace lapwell
