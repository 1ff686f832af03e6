/*
 * Makes a uniquely named folder on the real disk, reads and writes files in it, and deletes it
 * with all its contents at the end.
 */
#include "kit/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lapwell {

namespace fs = std::filesystem;

TempFolder::TempFolder(const HostPath& parent)
    : path_(fs::canonical(parent.empty() ? fs::temp_directory_path() : fs::path(parent)) / "lapwell-XXXXXX") {
  // mkdtemp replaces the X's within path_ itself, so the member then holds the final name.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  // The overload with an error code keeps the destructor from throwing.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Put(std::string_view name, std::string_view bytes, unsigned permissions) const {
  const fs::path path = *this / name;
  fs::create_directories(path.parent_path());
  // The temporary stream closes with this statement, so even read-only permissions can follow.
  std::ofstream(path, std::ios::binary) << bytes;
  fs::permissions(path, static_cast<fs::perms>(permissions));
}

std::string TempFolder::Get(std::string_view name) const {
  std::ifstream file(*this / name, std::ios::binary);
  if (!file) throw std::runtime_error("there is no " + *this / name);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

Disks TempFolder::AsDisks() const { return {HostFileCalls(), MapDrives(path_, "").value(), path_}; }

}  // namespace lapwell
