// Files opened by handle: open, create, read, write, seek, sync, close, delete and rename. Nothing here raises or shows
// anything: every call that can fail returns its code.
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

// Opens a file that comes with the programs: the one in the current directory, or else the one beside them.
FileResult<File> OpenInstalledFile(const Disks& disks, std::string_view name);

// The file's bytes, or the first `limit` of them.
FileResult<std::string> ReadWholeFile(const Disks& disks, std::string_view name, std::size_t limit);

}  // namespace lapwell
