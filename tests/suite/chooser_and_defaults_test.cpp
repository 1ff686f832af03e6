// Leaving the file chooser from its name field, and saving the colours on a disk with no room, through the real
// executables.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;
using testing::Not;

// From the menu's New File Name to the chooser.
void OpenChooser(SuiteWindow& window) {
  window.Type("n");
  window.Await("Name of File: │");
  window.Type("<Tab><Tab><Tab><Enter>");
  window.Await("Dirs/Drives");
}

TEST(Suite, TheChoosersNameFieldLeavesWithEscAndGoesBackWithShiftTab) {
  const TempFolder races;
  races.Put("EV1.PRE", "");
  SuiteWindow window(races);

  OpenChooser(window);
  window.Type("FOO<Esc>");
  window.Await("FILING INFORMATION");
  EXPECT_THAT(window.Text(), Not(HasSubstr("FOO")));

  window.Type("<Esc>");
  window.AwaitMenu();
  OpenChooser(window);
  window.Type("SPRINGRACE<Shift+Tab><Enter>");
  window.Await("exit without selecting any files.");
  window.Type("x<Tab><Enter>");
  window.AwaitMenu();
  window.Type("n");
  window.Await("Name of File: │◄RINGRACE │");
}

// A name longer than the chooser's name box shows its end there, as the name field of the dialog does after it.
TEST(Suite, TheChoosersNameBoxShowsTheEndOfALongName) {
  const std::string event = "SPRINGRACE" + std::string(40, 'Y') + "END";
  const std::string file = event + ".PRE";
  const TempFolder races;
  races.Put(file, "");
  SuiteWindow window(races);

  OpenChooser(window);
  window.Type("<Tab> ");
  window.Await("║◄" + file.substr(file.size() - 48) + " ║");
  window.Type("<Enter>");
  window.AwaitMenu();
  window.Type("n");
  window.Await("Name of File: │◄YYYYYEND │");
}

// Any write beyond this many bytes fails as on a full disk.
void LimitFileSize(pid_t process, rlim_t bytes) {
  const rlimit limit{bytes, RLIM_INFINITY};
  ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, &limit, nullptr), 0);
}

TEST(Suite, ColoursThatCannotBeSavedStayInTheEditorUntilTryAgainSavesThem) {
  const TempFolder races;
  SuiteWindow window(races);
  const std::string before = races.Get("Lapwell.def");

  LimitFileSize(window.Process.Id(), 0);
  window.Type("d<Enter>");
  window.Await("COLOR PATCH:");
  window.Type("<Shift+Tab><Right><F5>");
  window.Await("Disk Full");
  window.Type("<Tab><Enter>");
  window.AwaitThat("the editor", [&] { return window.Text().find("Disk Full") == std::string::npos; });
  EXPECT_THAT(window.Text(), HasSubstr("COLOR PATCH:"));
  EXPECT_EQ(races.Get("Lapwell.def"), before);

  window.Type("<Right><F5>");
  window.Await("Disk Full");
  LimitFileSize(window.Process.Id(), RLIM_INFINITY);
  window.Type("<Enter>");
  window.AwaitMenu();
  // The menu bar was red on white, 4 + 16 x 7; two steps right make it brown.
  EXPECT_THAT(races.Get("Lapwell.def"), HasSubstr("\r\n118\r\n"));
}

}  // namespace
}  // namespace lapwell
