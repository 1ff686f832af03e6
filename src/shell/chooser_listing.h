// What the chooser's two lists hold for the current directory. Names are whole, however long. A directory that cannot
// be read has no files and no subdirectories, but the drives still lead out of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace lapwell::shell {

enum class ReadOnlyFiles { Listed, LeftOut };

// Sorted by name, without regard to case. A draft's files are left out, being no event's.
std::vector<std::string> ListFiles(const Disks& disks, std::string_view wildcard, ReadOnlyFiles readOnly);

struct DirEntry {
  std::string Name;           // For a drive, like "[-C-]".
  std::optional<char> Drive;  // Nothing for a directory.
};

// ".." below a drive's root, the subdirectories, and then the drives.
std::vector<DirEntry> ListDirsAndDrives(const Disks& disks);

}  // namespace lapwell::shell
