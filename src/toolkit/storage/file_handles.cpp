/*
 * Opens, reads, writes, renames and removes files on the emulated drives. A name is first turned
 * into a host path by LocateFile, which also refuses what the purpose does not allow, and the host
 * calls in Disks then do the work. An open File carries its own offset and remembers what has not
 * yet reached the disk. FileCommit settles that, and FileClose commits before it closes.
 */
#include "toolkit/storage/file_handles.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "toolkit/storage/host_files.h"

namespace lapwell {
namespace {

// The order of the tests matters. DenyNone takes no lock even for writing, and any other share
// with ReadWrite takes the exclusive one. A reader gets a shared lock for DenyWrite and no lock
// for what remains.
FileLock LockFor(Access access, Share share) {
  if (share == Share::DenyNone) return FileLock::None;
  if (share == Share::DenyAll || access == Access::ReadWrite) return FileLock::Exclusive;
  return share == Share::DenyWrite ? FileLock::Shared : FileLock::None;
}

}  // namespace

namespace storage {

FileResult<File> OpenHostFile(FileCalls& calls, const HostPath& path, const OpenMode& mode) {
  const FileResult<FileHandle> opened = calls.Open(path, mode);
  if (opened.Failed()) return {opened.Code};
  FileResult<File> file;
  file.Value.Open.reset(new File::Handle{calls, opened.Value});
  // Creating a file is itself a change to be synced, even if nothing is ever written to it.
  file.Value.Unsynced = mode.Create;
  return file;
}

// Where a file is, provided that it may be used for the purpose.
FileResult<Location> LocateFile(const Disks& disks, std::string_view name, Purpose purpose) {
  // An existing file must not be a folder, nor read-only unless it is just to be read. A missing
  // one is an error except for Create, and then its name must be fit for a new file. On refusal
  // only Code is set; the location found stays in Value.
  FileResult<Location> at = Locate(disks, name);
  if (at.Failed()) return at;
  if (const std::optional<FileFacts>& facts = at.Value.Facts) {
    if (facts->IsFolder || (purpose != Purpose::Read && facts->IsReadOnly())) at.Code = FileCode::AccessDenied;
  } else if (purpose != Purpose::Create) {
    at.Code = FileCode::FileNotFound;
  } else if (!CanNameNewFile(at.Value.Name)) {
    at.Code = FileCode::BadName;
  }
  return at;
}

// How the names of the files that are to take another's place end. A work file is put in place at once, and one that is

FileResult<std::string> ReadFromStart(File& file, std::size_t limit) {
  const FileResult<std::uint64_t> size = FileSize(file);
  if (size.Failed()) return {size.Code};
  // Sized by the smaller of the two: 5000 bytes with a limit of 4096 gives a string of 4096. An
  // empty file gives an empty string, as FileReadFar takes an empty buffer as done.
  std::string bytes(std::min<std::uint64_t>(size.Value, limit), '\0');
  const FileCode code = FileReadFar(file, bytes).Code;
  return {code, std::move(bytes)};
}

}  // namespace storage

using storage::LocateFile;
using storage::OpenHostFile;
using storage::Purpose;
using storage::ReadFromStart;

// Runs when a File goes away without FileClose. Nothing is committed then, and the result of
// closing is dropped because there is nobody to hand it to.
void File::Closer::operator()(Handle* handle) const {
  std::ignore = handle->Calls.Close(handle->Number);
  delete handle;
}

FileResult<File> FileOpen(const Disks& disks, std::string_view name, Access access, Share share) {
  const bool write = access == Access::ReadWrite;
  // Opening to write counts as a change, so a read-only file is refused before the host is asked.
  const FileResult<Location> at = LocateFile(disks, name, write ? Purpose::Change : Purpose::Read);
  if (at.Failed()) return {at.Code};
  return OpenHostFile(disks.Calls, at.Value.Path(), {.Write = write, .Lock = LockFor(access, share)});
}

FileResult<File> FileCreate(const Disks& disks, std::string_view name, Share share,
                            std::optional<unsigned> permissions) {
  const FileResult<Location> at = LocateFile(disks, name, Purpose::Create);
  if (at.Failed()) return {at.Code};
  FileResult<File> file = OpenHostFile(
      disks.Calls, at.Value.Path(),
      {.Write = true, .Create = true, .Lock = LockFor(Access::ReadWrite, share), .Permissions = permissions});
  // No facts means that the file was not there before, so its folder has a new entry to be synced
  // as well. A file that already existed leaves the folder out of it.
  if (!at.Value.Facts) file.Value.UnsyncedFolder = at.Value.Folder;
  return file;
}

// Syncs the contents first and the folder second. Each mark is cleared only once its own sync has
// succeeded, so after a failure a later commit tries again just what is still open. With no marks
// set, the handle is not touched.
FileCode FileCommit(File& file) {
  if (file.Unsynced) {
    if (const FileCode code = file.Open->Calls.Sync(file.Open->Number); code != FileCode::Ok) return code;
    file.Unsynced = false;
  }
  if (!file.UnsyncedFolder.empty()) {
    if (const FileCode code = file.Open->Calls.SyncFolder(file.UnsyncedFolder); code != FileCode::Ok) return code;
    file.UnsyncedFolder.clear();
  }
  return FileCode::Ok;
}

FileCode FileClose(File& file) {
  if (!file.Open) return FileCode::Ok;
  const FileCode committed = FileCommit(file);
  // Released from the File, so that Closer does not close the handle a second time; this pointer
  // merely frees the memory.
  const std::unique_ptr<File::Handle> handle(file.Open.release());
  // Emptied before the close, so closing the same File again returns Ok at once, whatever happens
  // below.
  file = {};
  const FileCode closed = handle->Calls.Close(handle->Number);
  // The file is closed even when the commit failed, and the commit's code, being the earlier, is
  // the one reported.
  return committed == FileCode::Ok ? closed : committed;
}

FileCode FileKill(const Disks& disks, std::string_view name) {
  const FileResult<Location> at = LocateFile(disks, name, Purpose::Change);
  if (at.Failed()) return at.Code;
  const FileCode removed = disks.Calls.Remove(at.Value.Path());
  // The removal changes the folder, so it is the folder that has to be synced.
  return removed == FileCode::Ok ? disks.Calls.SyncFolder(at.Value.Folder) : removed;
}

FileCode FileKillIfThere(const Disks& disks, std::string_view name) {
  const FileCode code = FileKill(disks, name);
  // Only a missing file is forgiven; a read-only file or a folder still gives its error.
  return code == FileCode::FileNotFound ? FileCode::Ok : code;
}

FileCode FileRename(const Disks& disks, std::string_view oldName, std::string_view newName) {
  const FileResult<Location> from = LocateFile(disks, oldName, Purpose::Change);
  if (from.Failed()) return from.Code;
  // With Create as the purpose, the new name may be free or belong to a file that can be written,
  // but not to a folder or a read-only file.
  const FileResult<Location> to = LocateFile(disks, newName, Purpose::Create);
  if (to.Failed()) return to.Code;
  const FileCode renamed = disks.Calls.Rename(from.Value.Path(), to.Value.Path());
  return renamed == FileCode::Ok ? disks.Calls.SyncFolder(to.Value.Folder) : renamed;
}

FileResult<std::size_t> FileReadStr(File& file, std::span<char> buffer) {
  // An empty buffer is an error here, whereas FileReadFar takes it as done.
  return buffer.empty() ? FileResult<std::size_t>{FileCode::Short} : FileReadFar(file, buffer);
}

FileResult<std::size_t> FileWriteStr(File& file, std::string_view bytes) {
  return bytes.empty() ? FileResult<std::size_t>{FileCode::Short} : FileWriteFar(file, bytes);
}

FileResult<std::size_t> FileReadFar(File& file, std::span<char> buffer) {
  if (!file.Open) return {FileCode::AccessDenied};
  if (buffer.empty()) return {};
  const FileResult<std::size_t> done = file.Open->Calls.Read(file.Open->Number, file.Offset, buffer);
  // Advances by the count that came back, whatever the code, so the next read goes on behind what
  // was delivered.
  file.Offset += done.Value;
  return done;
}

FileResult<std::size_t> FileWriteFar(File& file, std::string_view bytes) {
  if (!file.Open) return {FileCode::AccessDenied};
  if (bytes.empty()) return {};
  const FileResult<std::size_t> done = file.Open->Calls.Write(file.Open->Number, file.Offset, bytes);
  file.Offset += done.Value;
  // Set without looking at the result, since a write that failed may have changed part of the
  // file.
  file.Unsynced = true;
  return done;
}

FileCode FileSeek(File& file, std::int64_t position) {
  // Positions count from 1, so position 1 is offset 0. Anything lower is refused and the offset
  // stays as it was.
  if (position < 1) return FileCode::Short;
  file.Offset = position - 1;
  return FileCode::Ok;
}

FileCode FileSeekRec(File& file, int recordLength, int record) {
  // Records count from 1 too: record 3 of length 128 starts at position 257, which is offset 256.
  // Widening before the multiplication keeps large files from overflowing an int. Record 0 gives
  // position -127, which FileSeek refuses.
  return FileSeek(file, (std::int64_t{record} - 1) * recordLength + 1);
}

FileResult<std::uint64_t> FileSize(const File& file) {
  if (!file.Open) return {FileCode::AccessDenied};
  return file.Open->Calls.Size(file.Open->Number);
}
FileResult<File> OpenInstalledFile(const Disks& disks, std::string_view name) {
  FileResult<File> file = FileOpen(disks, name, Access::Read, Share::DenyWrite);
  // Any failure leads on to the program's folder, not just a missing file.
  if (!file.Failed()) return file;
  FileResult<File> installed = FileOpen(disks, JoinHostPath(disks.ProgramFolder, name), Access::Read, Share::DenyWrite);
  // If both fail, the first result is returned, so the error concerns the name as the caller gave
  // it.
  return installed.Failed() ? std::move(file) : std::move(installed);
}

FileResult<std::string> ReadWholeFile(const Disks& disks, std::string_view name, std::size_t limit) {
  FileResult<File> file = FileOpen(disks, name, Access::Read, Share::DenyWrite);
  if (file.Failed()) return {file.Code};
  // The file is closed by its Closer on return, which is enough because a file opened for reading
  // has nothing to commit.
  return ReadFromStart(file.Value, limit);
}
}  // namespace lapwell
