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
// is not there is no failure. Deleting one also deletes the work files that writers of it which stopped left.
FileResult<std::string> ReadMarkBeside(const Disks& disks, std::string_view name, std::string_view end);
FileCode WriteMarkBeside(const Disks& disks, std::string_view name, std::string_view end, std::string_view bytes);
FileCode KillMarkBeside(const Disks& disks, std::string_view name, std::string_view end);

// Whether anything has the mark's name, whether or not it can be read as a mark. A failed call gives its code.
FileResult<bool> MarkBesideLeft(const Disks& disks, std::string_view name, std::string_view end);

// The path of the mark beside `name`, spelt as it is made: ".SPRING.owed" for "spring".
std::string MarkBesideName(std::string_view name, std::string_view end);

// Renames a file, such as a mark that cannot be read, to the first name of its own followed by ".aside", ".aside2" and
// so on up to ".aside99" that nothing has, so that it is kept but no longer taken for what it was, and syncs the
// folder. Gives the new last name; an empty one, and no failure, for a file that is gone already.
FileResult<std::string> SetFileAside(const Disks& disks, std::string_view path);

}  // namespace lapwell
