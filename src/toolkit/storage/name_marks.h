// Hidden files beside a name: the hold that keeps other programs out, and the marks of what is still owed to the
// name's files. Nothing here raises or shows anything: every call that can fail returns its code.
#pragma once

#include <string>
#include <string_view>

#include "platform/drives.h"
#include "toolkit/storage/file_handles.h"
#include "toolkit/storage/paths.h"

namespace lapwell {

// A lock on a name, held until the File is closed or the program ends in any way; nothing is read or written. `alone`
// rules out every other holder, and is ruled out by any; holders that are not alone share. The lock lies on an empty
// hidden file beside the name, made at the first hold and left in place. Where that file cannot be made, because the
// folder is read-only, or because the name is only a folder, as when it was left empty, the hold is an empty File,
// and nobody is kept out. Someone else's hold gives AccessDenied.
FileResult<File> HoldName(const Disks& disks, std::string_view name, bool alone);

// Lets go of a hold on a name whose files are all gone, and deletes its hidden file, so that nothing of it is left. The
// hold is let go of whatever the code.
FileCode ForgetHold(const Disks& disks, File& hold, std::string_view name);

// How the hidden file of a hold ends.
inline constexpr std::string_view kHoldMarkEnd = ".lock";

inline bool IsHoldMark(std::string_view path) {
  return LastName(path).starts_with('.') && path.ends_with(kHoldMarkEnd);
}

// A hidden file beside a name that belongs to no process and outlives any that writes it, such as ".SPRING.owed"
// beside "SPRING" for the end ".owed": a mark of what is still owed to that name's files. No listing shows it. Writing
// replaces it all or nothing, and syncs it and its folder; a missing one reads as FileNotFound, and deleting one that
// is not there is no failure.
FileResult<std::string> ReadMarkBeside(const Disks& disks, std::string_view name, std::string_view end);
FileCode WriteMarkBeside(const Disks& disks, std::string_view name, std::string_view end, std::string_view bytes);
FileCode KillMarkBeside(const Disks& disks, std::string_view name, std::string_view end);

// The mark's name as a path beside `name`, spelt as `name` is: for deleting it with the name's other files.
std::string MarkNameBeside(std::string_view name, std::string_view end);
}  // namespace lapwell
