// Drive letters, and the way from the programs' paths (C:\RACES\EV1, in code page 437) to the host's.
//
// '/' separates as well as '\', and a path that begins with '/' is the host's own. Each name is matched without regard
// to case, an exact match first. ".." stops at the drive's root.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_calls.h"

namespace lapwell {

inline constexpr int kDriveLetters = 26;

// The folder of each drive from A: up to the highest one that exists. A drive with an empty folder is not ready.
using DriveMap = std::vector<HostPath>;

// C: is the start folder and D: the host's root, unless `setting` ("A=/media/usb:E=/srv/races") says otherwise.
// Nothing when the setting has another form.
std::optional<DriveMap> MapDrives(const HostPath& startFolder, std::string_view setting);

// The machine's drives, and where on them it stands.
struct Disks {
  FileCalls& Calls;
  DriveMap Roots;
  std::string ProgramFolder;  // Where the programs are installed, as a path that they can use.
  char Drive = 'C';
  std::array<std::string, kDriveLetters> Directories;  // Each drive's current one: "RACES\2026", or "" for its root.
  std::string WorkTag = "0";  // In the names of this program's work files, so that no other program shares one.
};

bool DriveExists(const Disks& disks, char letter);

// Where a path leads. The folder exists; the name in it need not.
struct Location {
  HostPath Folder;
  std::string Name;                // In the host's spelling. Empty for a drive's root.
  std::optional<FileFacts> Facts;  // Nothing when there is no such name yet.
  char Drive = 0;                  // 0 for a path of the host's own.
  std::string FromRoot;            // The whole way from the drive's root, in the case that the host has it.

  HostPath Path() const;
};

// Fails with InvalidDrive, NotReady, PathNotFound (also for an empty or overlong path) or the host's code.
FileResult<Location> Locate(const Disks& disks, std::string_view path);

// A path of the host's own in terms of the drive whose folder lies nearest above it. Any other path, and one that no
// drive holds, comes back unchanged.
std::string AsDrivePath(const Disks& disks, std::string_view path);

HostPath JoinHostPath(const HostPath& folder, std::string_view name);

}  // namespace lapwell
