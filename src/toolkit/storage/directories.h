// The current drive and directory, and tests of a drive. Drive letters may be in either case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace lapwell {

inline char CurrentDrive(const Disks& disks) { return disks.Drive; }

// Without drive and leading '\', so empty in the root.
const std::string& CurrentDirectory(const Disks& disks);

// A drive that does not exist leaves the current one as it is.
void SelectDrive(Disks& disks, char letter);

// Changes the current directory of the drive that `directory` lies on, but not the current drive.
FileCode ChangeDirectory(Disks& disks, std::string_view directory);

enum class DriveTest {
  Ready = 0,
  NoAnswer = 1,  // It has no folder, as when nothing is plugged in, or the device failed.
  NotReady = 2,  // Its folder is there, but says that the medium is not.
  NoSuchDrive = 3,
};

DriveTest DriveDirectory(const Disks& disks, char letter);

enum class Medium { Fixed, Removable };

// Nothing when the drive does not exist.
std::optional<Medium> DriveKind(const Disks& disks, char letter);

}  // namespace lapwell
