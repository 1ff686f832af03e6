// The real suite, started as an operator starts it:
//
//   const TempFolder races;
//   SuiteWindow window(races);
//   window.Type("L");  // List or Print Entries
#pragma once

#include <map>
#include <string>

#include "kit/temp_folder.h"
#include "kit/terminal_window.h"

namespace lapwell {

struct SuiteWindow : TerminalWindow {
  // Starts the main menu with `folder` as C:, and waits for it.
  explicit SuiteWindow(const TempFolder& folder, std::map<std::string, std::string> environment = {})
      : TerminalWindow({.Executable = LAPWELL_PROGRAM_FOLDER "/Lapwell",
                        .Folder = folder.Path(),
                        .Environment = std::move(environment)}) {
    AwaitMenu();
  }

  // A dialog that lies over the menu does not hold this up.
  void AwaitMenu() { Await("Use UP & DOWN arrow keys for more information on each function"); }
};

}  // namespace lapwell
