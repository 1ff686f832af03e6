// Files rewritten whole: written under a name of their own, synced and put in place in one step, so that whenever the
// machine stops the old file or the new one is there, complete. Nothing here raises or shows anything: every call that
// can fail returns its code.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "toolkit/storage/file_handles.h"
#include "toolkit/storage/paths.h"

namespace lapwell {

// Whether another program may replace the same file meanwhile.
enum class Rivals {
  Refused,  // It is given AccessDenied, as is any program that holds the file open under a lock.
  Allowed,  // For a file that each makes from the same others, such as an index: the last one put in place stays.
};

// The name, beside a file, under which this program writes what is to take the file's place.
std::string WorkFileName(const Disks& disks, std::string_view name);

// Creates or replaces a file so that, whenever the machine stops, it is the old one or the new one, complete. The new
// one is written under WorkFileName, synced, and renamed over the old one; then the folder is synced. The work files
// that programs which stopped left for the file are deleted first; those of rivals at work are not.
FileCode ReplaceFile(const Disks& disks, std::string_view name, std::string_view bytes,
                     Rivals rivals = Rivals::Refused);

// Deletes the work files that programs which stopped left for each of `names`, which lie in one folder, as the next
// ReplaceFile of each does; those that a live program holds, or that cannot be deleted, are left. For whatever erases
// files, so that no copy of one outlives it in a work file. Only a folder that cannot be found fails.
FileCode ForgetDeadWorkFiles(const Disks& disks, std::span<const std::string> names);

// ReplaceFile in two halves, for a file that is to take its place only once other files have gone. Until then it lies
// complete, its bytes and its name synced, under a hidden name of this process's own beside `name`, which is not
// WorkFileName and which no other PendingFile for `name` has; let go of before it is in place, it is deleted. One that
// a program stopped before putting it in place is left, as a sign that the files that were to go before it may not all
// have gone; no later one takes its name or deletes it.
struct PendingFile {
  struct Written {
    FileCalls& Calls;
    HostPath Folder;
    HostPath Temporary;
    HostPath Destination;  // The name as it was spelt on the disk, or else as it was asked for.
    File Work;             // Open from its creation until it is in place.
    bool Created = false;  // Nothing is deleted that was not.
    bool Placed = false;
    bool Kept = false;  // Left where it is when let go of.
  };
  struct Discarder {
    void operator()(Written* written) const;
  };

  std::unique_ptr<Written, Discarder> Held;
};

FileResult<PendingFile> WritePendingFile(const Disks& disks, std::string_view name, std::string_view bytes);

// Renames the file over its name, whether a file has that name still or not, and makes the new name survive a power
// cut. It may be called again after a failure.
FileCode PlacePendingFile(PendingFile& pending);

// Lets go of the file and leaves it where it is, as a program that stops would.
void KeepPendingFile(PendingFile& pending);

// Whether some program left a PendingFile for `name`, or this one has one there still.
FileResult<bool> PendingFileLeft(const Disks& disks, std::string_view name);

// Deletes every PendingFile for `name` that is left; to be called only once none is wanted any longer, by this program
// or another.
FileCode ForgetPendingFiles(const Disks& disks, std::string_view name);

// ReplaceFile with the bytes of `source`, and its date and time. A failed call gives its code, so that a device that
// fails is told as one; a write that comes up short, as on a full disk, is Short.
FileCode FileCopy(const Disks& disks, std::string_view source, std::string_view destination);

// Whether the last name in `name` leaves room, within the longest name that a folder takes, for each name that the
// programs make from it: its files, the work files and pending files of any process, and the hidden marks.
bool LeavesRoomBeside(std::string_view name);

}  // namespace lapwell
