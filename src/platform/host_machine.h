// Sets up the real machine from the environment and from what the program before left.
#pragma once

#include <functional>
#include <string_view>

#include "platform/machine.h"

namespace lapwell {

// Runs `body` on the real machine, with the message from the program before (empty after a start by hand), and puts
// the terminal back afterwards. The suite is entered through `firstProgram`: any other `name`, started by hand, starts
// that one instead.
//
// Returns the exit status. Without a terminal, or with a setting that makes no sense, it prints one line and fails.
int RunOnHost(std::string_view name, std::string_view firstProgram,
              const std::function<void(Machine& machine, std::string_view message)>& body);

}  // namespace lapwell
