// The file layer. Nothing here raises or shows anything: every call that can fail returns its code.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "toolkit/storage/paths.h"

namespace lapwell {

enum class Access { Read, ReadWrite };

// What other programs that use this layer may do meanwhile.
enum class Share {
  Compatible,  // Read, but not open for writing or with DenyWrite while this one writes.
  DenyAll,
  DenyWrite,
  DenyNone,
};

// Closes itself, but only FileClose and FileCommit make what was written safe, and tell whether it is.
struct File {
  struct Handle {
    FileCalls& Calls;
    FileHandle Number;
  };
  struct Closer {
    void operator()(Handle* handle) const;
  };

  std::unique_ptr<Handle, Closer> Open;
  std::uint64_t Offset = 0;
  bool Unsynced = false;
  HostPath UnsyncedFolder;  // Of a file whose name is new.
};

// A missing file is FileNotFound; a missing directory or an empty name, PathNotFound.
FileResult<File> FileOpen(const Disks& disks, std::string_view name, Access access, Share share = Share::Compatible);

// Creates the file, or empties the one of that name, for reading and writing. A new name that could not be found
// again (hidden, or holding a wildcard or colon) is a BadName. A file that is to take another's place is given that
// one's `permissions`.
FileResult<File> FileCreate(const Disks& disks, std::string_view name, Share share = Share::Compatible,
                            std::optional<unsigned> permissions = std::nullopt);

// Makes everything written so far survive a power cut.
FileCode FileCommit(File& file);

// Commits and closes. The file is closed whatever the code.
FileCode FileClose(File& file);

FileCode FileKill(const Disks& disks, std::string_view name);

// As FileKill, but a file that is not there is no failure.
FileCode FileKillIfThere(const Disks& disks, std::string_view name);

// Renames a file, and makes the new name survive a power cut. A file that has the name already is replaced in one step,
// and the name keeps its spelling. No sharing mode is heeded: the caller holds that file open to keep others out.
FileCode FileRename(const Disks& disks, std::string_view oldName, std::string_view newName);

// These move the whole buffer at the current position, and return the number of bytes that did move, also with a
// failure. Fewer than asked is Short: the end of the file, or a full disk. So is an empty buffer, for the first two.
FileResult<std::size_t> FileReadStr(File& file, std::span<char> buffer);
FileResult<std::size_t> FileWriteStr(File& file, std::string_view bytes);
FileResult<std::size_t> FileReadFar(File& file, std::span<char> buffer);
FileResult<std::size_t> FileWriteFar(File& file, std::string_view bytes);

// Bytes and records count from 1. A place before the first is Short, and the position stays.
FileCode FileSeek(File& file, std::int64_t position);
FileCode FileSeekRec(File& file, int recordLength, int record);

FileResult<std::uint64_t> FileSize(const File& file);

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

// Opens a file that comes with the programs: the one in the current directory, or else the one beside them.
FileResult<File> OpenInstalledFile(const Disks& disks, std::string_view name);

// The file's bytes, or the first `limit` of them.
FileResult<std::string> ReadWholeFile(const Disks& disks, std::string_view name, std::size_t limit);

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
