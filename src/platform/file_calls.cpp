/*
 * Carries out the file calls with POSIX functions and translates each failure from errno into the
 * suite's codes. A handle is the bare descriptor number: Open keeps it in a Descriptor that closes
 * it on each early return, and releases it to the caller only on success. Reads and writes name
 * their offset, so no file position is shared between calls. The object itself has no state.
 */
#include "platform/file_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/descriptor.h"

namespace lapwell {
namespace {

// Call this straight after the failed call, before anything else can change errno.
FileCode LastError() {
  switch (errno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileCode::Short;
    case ENOENT: return FileCode::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return FileCode::PathNotFound;
    case EMFILE:
    case ENFILE: return FileCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR:
    case EBADF:
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK: return FileCode::AccessDenied;
    case EINVAL:
    case EILSEQ: return FileCode::BadName;
    case EROFS: return FileCode::WriteProtected;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
    case ESTALE: return FileCode::NotReady;
    default: return FileCode::DeviceFault;
  }
}

FileCode CodeOf(int result) { return result == 0 ? FileCode::Ok : LastError(); }

int Number(FileHandle file) { return static_cast<int>(file); }

// Repeats `call(done)`, a pread or pwrite, until `size` bytes have moved.
template <class Call>
FileResult<std::size_t> Transfer(std::size_t size, Call call) {
  // A read of 100 bytes with 60 left in the file moves 60, then 0, and gives Short with 60. An
  // interrupted call is simply repeated, and a size of 0 gives Ok without a call.
  std::size_t done = 0;
  while (done < size) {
    const ssize_t moved = call(done);
    if (moved == 0) return {FileCode::Short, done};
    if (moved < 0 && errno != EINTR) return {LastError(), done};
    if (moved > 0) done += moved;
  }
  return {FileCode::Ok, done};
}

// Only a lock held by someone else counts: some file systems have no locks at all.
bool IsLockedElsewhere(int descriptor, FileLock lock) {
  if (lock == FileLock::None) return false;
  // Success leaves the lock in place on this descriptor until it is closed. LOCK_NB makes a held
  // lock an answer instead of a wait.
  return flock(descriptor, (lock == FileLock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

class PosixFileCalls final : public FileCalls {
 public:
  FileResult<FileHandle> Open(const HostPath& path, const OpenMode& mode) override {
    // Without O_NONBLOCK, a named pipe would hang the keyboard before it could be refused.
    const int flags = (mode.Write ? O_RDWR : O_RDONLY) | (mode.Create ? O_CREAT : 0) | (mode.OnlyNew ? O_EXCL : 0) |
                      O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    Descriptor file(open(path.c_str(), flags, mode.Permissions.value_or(0666)));
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0) return {LastError()};
    if (!S_ISREG(facts.st_mode) || IsLockedElsewhere(file.Number(), mode.Lock)) return {FileCode::AccessDenied};
    // Emptying waits until here, and O_TRUNC is not among the flags, because open() would
    // otherwise wipe a file that another program has locked.
    if (mode.Create && facts.st_size > 0 && ftruncate(file.Number(), 0) != 0) return {LastError()};
    // A memory stick has no permissions to set, which is no reason to refuse a save.
    if (mode.Permissions && (facts.st_mode & 0777) != *mode.Permissions) fchmod(file.Number(), *mode.Permissions);
    return {FileCode::Ok, FileHandle{file.Release()}};
  }

  FileResult<std::size_t> Read(FileHandle file, std::uint64_t offset, std::span<char> buffer) override {
    return Transfer(buffer.size(), [&](std::size_t done) {
      return pread(Number(file), buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
    });
  }

  FileResult<std::size_t> Write(FileHandle file, std::uint64_t offset, std::string_view bytes) override {
    return Transfer(bytes.size(), [&](std::size_t done) {
      return pwrite(Number(file), bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    });
  }

  FileResult<std::uint64_t> Size(FileHandle file) override {
    struct stat facts {};
    if (fstat(Number(file), &facts) != 0) return {LastError()};
    return {FileCode::Ok, static_cast<std::uint64_t>(facts.st_size)};
  }

  FileCode Sync(FileHandle file) override { return CodeOf(fsync(Number(file))); }

  FileCode SetSize(FileHandle file, std::uint64_t size) override {
    return CodeOf(ftruncate(Number(file), static_cast<off_t>(size)));
  }

  FileCode SetModified(FileHandle file, FileTime time) override {
    // Rounding down keeps the nanoseconds from 0 to 999999999, as futimens requires, also before
    // 1970: half a second before it is -1 second and 500000000 nanoseconds.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const std::array<timespec, 2> readAndModified{
        {{0, UTIME_OMIT}, {seconds.time_since_epoch().count(), (time - seconds).count()}}};
    return CodeOf(futimens(Number(file), readAndModified.data()));
  }

  FileCode Close(FileHandle file) override { return CodeOf(close(Number(file))); }

  FileResult<FileFacts> Stat(const HostPath& path) override {
    struct stat facts {};
    // stat() follows symbolic links, so a link to a folder counts as a folder.
    if (stat(path.c_str(), &facts) != 0) return {LastError()};
    const FileTime modified(std::chrono::seconds(facts.st_mtim.tv_sec) +
                            std::chrono::nanoseconds(facts.st_mtim.tv_nsec));
    return {FileCode::Ok, {S_ISDIR(facts.st_mode), facts.st_mode & 0777, modified}};
  }

  FileResult<std::vector<std::string>> List(const HostPath& folder) override {
    DIR* const stream = opendir(folder.c_str());
    if (stream == nullptr) return {LastError()};
    FileResult<std::vector<std::string>> names;
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // cleared before each call because the loop's body may set it.
    for (errno = 0; const dirent* entry = readdir(stream); errno = 0) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") names.Value.emplace_back(name);
    }
    // Read the code before closedir, which can change errno. After an error, the names found so
    // far stay in the result.
    names.Code = CodeOf(errno);
    closedir(stream);
    return names;
  }

  FileCode Remove(const HostPath& path) override { return CodeOf(unlink(path.c_str())); }

  FileCode Rename(const HostPath& from, const HostPath& to) override {
    return CodeOf(std::rename(from.c_str(), to.c_str()));
  }

  FileCode SyncFolder(const HostPath& folder) override {
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) return LastError();
    // Some network file systems keep names safe by themselves, and refuse the request.
    return fsync(directory.Number()) == 0 || errno == EINVAL ? FileCode::Ok : LastError();
  }
};

}  // namespace

FileCalls& HostFileCalls() {
  // Made at the first call and shared by all callers.
  static PosixFileCalls calls;
  return calls;
}

}  // namespace lapwell
