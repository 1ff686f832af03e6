// The defaults file in the current directory: the colours, the printer's page length and the snow setting.
#pragma once

#include <string_view>

#include "handover/shared_block.h"
#include "platform/drives.h"

namespace lapwell::shell {

inline constexpr std::string_view kDefaultsFile = "Lapwell.def";

// Raises when the file is missing, cut short or holds something else than its numbers. The block may then be half read.
void ReadDefaults(const Disks& disks, SharedBlock& shared);

// What stands in for a file that cannot be read. It has no colours yet: ColourSet is None.
void UseBuiltInValues(SharedBlock& shared);

// All or nothing.
void WriteDefaults(const Disks& disks, const SharedBlock& shared);

}  // namespace lapwell::shell
