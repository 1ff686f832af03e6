// The main menu and the file chooser, as real executables on real folders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

// Opens events through the chooser with keys alone, first on a second drive and then from a
// program started through a link. Each step waits for a text of the next screen, since the keys
// that follow are meant for that screen.
TEST(Suite, PicksAnEventTwoFoldersDownOnAnotherDrive) {
  const TempFolder races;
  const TempFolder stick;
  stick.Put("Season 2026/may/relay.PRE", "");
  SuiteWindow window(races, {{"LAPWELL_DRIVES", "E=" + stick.Path()}});

  // Three trips to the directory list open drive E, then Season 2026, then may.
  window.Type("n<Tab><Tab><Tab><Enter><Alt+D><Down><End><Enter><Alt+D><Down><Enter><Alt+D><Down><Down><Enter>");
  window.Await("relay.PRE");
  window.Type("<Tab><Down><Enter>n");
  window.Await("Name of File: │ relay ");
  window.Await("Drive/Directory: │ E:\\Season 2026\\may\\ ");
  window.Type("<Esc><Esc><Enter>");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

TEST(Suite, StartedThroughALinkFindsItsHelpAndItsPrograms) {
  const TempFolder races;
  // The folder of the link holds neither help nor programs, so both must be found from where the
  // link points.
  std::filesystem::create_symlink(LAPWELL_PROGRAM_FOLDER "/Lapwell", races / "lapwell");
  TerminalWindow window({.Executable = races / "lapwell", .Folder = races.Path()});
  window.Type("n<F1>");
  window.Await("Say which event you want to work on.");
  window.Type(" <Tab><Tab><Tab><Enter>");
  window.Await("Dirs/Drives");
  EXPECT_THAT(races.Get("Lapwell.def"), HasSubstr("\r\n66\r\n"));
}

}  // namespace
}  // namespace lapwell
