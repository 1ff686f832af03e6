// A printout that goes to an ordinary file: the whole job is added, or none of it.
#pragma once

#include <string_view>

#include "platform/file_calls.h"

namespace lapwell {

// Adds `text` at the end of the file at `path`, which is made if it is not there, and syncs it. When a call fails, the
// file is cut back to what it held before, or removed again if it was made, so that trying again prints the job once.
// False when the job failed; a disk that has died may keep some of it.
bool AppendJobToFile(FileCalls& files, const HostPath& path, std::string_view text);

}  // namespace lapwell
