// Runs one of the system's commands, without a shell and away from the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace lapwell {

// Gives the command `input` and returns what it printed, untranslated. Nothing when it cannot be started, fails, or
// takes longer than `limit` and is killed.
std::optional<std::string> RunCommand(const std::vector<std::string>& words, std::string_view input, Duration limit);

}  // namespace lapwell
