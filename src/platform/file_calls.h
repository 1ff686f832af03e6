// The seam that every file call passes, so that a test can fail any of them or lose what was not synced. Paths here
// are the host's own.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lapwell {

// How a file call ended. The values are the suite's own: 200 + the code is the error number that the operator is shown.
enum class [[nodiscard]] FileCode{
    Short = -1,  // Fewer bytes moved than asked: the end of the file, or no space left.
    Ok = 0,           FileNotFound = 2,  PathNotFound = 3, TooManyOpenFiles = 4, AccessDenied = 5, BadName = 6,
    DeviceFault = 12, InvalidDrive = 15, NoMoreFiles = 18, WriteProtected = 19,  NotReady = 21,
};

// A value that counts only when the code is Ok, unless the call says more.
template <class T>
struct [[nodiscard]] FileResult {
  FileCode Code = FileCode::Ok;
  T Value{};

  bool Failed() const { return Code != FileCode::Ok; }
};

using HostPath = std::string;

enum class FileHandle : int {};

enum class FileLock { None, Shared, Exclusive };

struct OpenMode {
  bool Write = false;
  bool Create = false;   // Creates the file, or empties it once the lock is held.
  bool OnlyNew = false;  // With Create: a file that has the name already is left as it is, and gives AccessDenied.
  FileLock Lock = FileLock::None;
  std::optional<unsigned> Permissions;  // For a created file, in place of the usual ones.
};

using FileTime = std::chrono::sys_time<std::chrono::nanoseconds>;

struct FileFacts {
  bool IsFolder = false;
  unsigned Permissions = 0;
  FileTime Modified;

  bool IsReadOnly() const { return (Permissions & 0222) == 0; }
};

class FileCalls {
 public:
  virtual ~FileCalls() = default;

  // Opens only ordinary files. The lock is advisory; one that is held elsewhere gives AccessDenied at once.
  virtual FileResult<FileHandle> Open(const HostPath& path, const OpenMode& mode) = 0;

  // Both return the number of bytes moved, also when they fail.
  virtual FileResult<std::size_t> Read(FileHandle file, std::uint64_t offset, std::span<char> buffer) = 0;
  virtual FileResult<std::size_t> Write(FileHandle file, std::uint64_t offset, std::string_view bytes) = 0;

  virtual FileResult<std::uint64_t> Size(FileHandle file) = 0;
  virtual FileCode Sync(FileHandle file) = 0;

  // Cuts the file short, or lengthens it with zero bytes.
  virtual FileCode SetSize(FileHandle file, std::uint64_t size) = 0;

  // The date and time of the last change, which the next write sets again.
  virtual FileCode SetModified(FileHandle file, FileTime time) = 0;

  // The handle is gone afterwards, whatever the code.
  virtual FileCode Close(FileHandle file) = 0;

  virtual FileResult<FileFacts> Stat(const HostPath& path) = 0;

  // The names in a folder without "." and "..", in no particular order.
  virtual FileResult<std::vector<std::string>> List(const HostPath& folder) = 0;

  virtual FileCode Remove(const HostPath& path) = 0;

  // Replaces a file named `to` in one step.
  virtual FileCode Rename(const HostPath& from, const HostPath& to) = 0;

  // Makes the folder's new, renamed and removed names survive a power cut.
  virtual FileCode SyncFolder(const HostPath& folder) = 0;
};

// The operating system's own calls.
FileCalls& HostFileCalls();

}  // namespace lapwell
