// Replaces the running program by another of the suite, with a parcel of bytes that outlives the change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_calls.h"

namespace lapwell {

// The folder of the running executable, with links followed. Empty when the system does not tell.
HostPath ProgramFolder();

// Becomes the program `name` in that folder; PATH plays no part. Without a parcel it starts as if by hand. Returns
// only when it cannot be started, and then nothing has changed.
void SwitchToProgram(std::string_view name, const std::optional<std::string>& parcel);

// The parcel from the program before; nothing after a start by hand, and nothing the second time.
std::optional<std::string> TakeParcel();

}  // namespace lapwell
