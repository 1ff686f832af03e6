// A file's name as the operator is to read it in a box or a notice.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace lapwell {

// The name with its last part spelt as on the disk, where a file of that name is there, and as it stands otherwise. The
// disk is asked, so a failed call, or a folder that is not there, raises 200 + its code.
std::string SpeltAsOnDisk(const Disks& disks, std::string_view name);

// The name whole when it fits in `width`, and otherwise its end after "...": the end tells the file.
std::string FittedName(std::string_view name, std::size_t width);

}  // namespace lapwell
