// What the text of the chooser's name field stands for, and the moves between drives and directories.
#pragma once

#include <string>
#include <string_view>

#include "forms/filing.h"
#include "shell/chooser_listing.h"
#include "toolkit/storage/paths.h"

namespace lapwell::shell {

inline constexpr std::string_view kStartWildcard = "*.PRE";

inline bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// The current drive and directory: "C:\" or "C:\RACES".
std::string CurrentPath(const Disks& disks);

// AsDrivePath for a text that may have been put into upper case. Only a path that no drive holds still begins with '/'.
std::string OnDrive(const Disks& disks, std::string_view path);

// Where the event lies that a typed text names. The name is kept whole, however long, but without its extension.
FilingNames TypedEvent(const Disks& disks, std::string_view text);

// Whether an event's files can be given this base name, and found again by it.
inline bool CanNameEvent(std::string_view name) { return !WithoutExtension(name).empty() && CanNameNewFile(name); }

// Raises the error number of a drive that does not answer, or kErrPathNotFound for a letter that names no drive.
void RequireDrive(const Disks& disks, char letter);

// Makes the drive and its directory current: one like "\RACES", or an empty one for the root. False, with nothing
// changed, when it cannot be entered.
bool GoTo(Disks& disks, char drive, std::string_view directory);

// GoTo for a DirName of the shared block, but a drive's root becomes current even when it is not ready.
void GoToDirName(Disks& disks, std::string_view dirName);

// GoTo for an entry of the Dirs/Drives list. A drive is first put to RequireDrive.
bool Enter(Disks& disks, const DirEntry& entry);

}  // namespace lapwell::shell
