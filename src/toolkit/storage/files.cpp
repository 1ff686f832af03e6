/*
 * Opens, reads, writes and replaces files through the host calls in Disks, and keeps hidden files
 * beside a name as holds, marks and pending contents. LocateFile finds the place of a name and
 * refuses one unfit for the purpose; OpenHostFile wraps the host's handle in a File, which carries
 * its own position and what is still to be synced. Contents that replace a file whole go to a
 * hidden file in the same folder, which is synced, renamed to the final name, and followed by a
 * sync of the folder. Renaming before the first sync could leave the name on incomplete bytes
 * after a power cut.
 */
#include "toolkit/storage/files.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/code_page.h"
#include "toolkit/storage/paths.h"

namespace lapwell {
namespace {

// Compatible depends on the access: a reader takes no lock, a writer an exclusive one. DenyNone is
// tested first because it takes no lock even when writing, while DenyWrite gives a reader a shared
// lock and a writer an exclusive one.
FileLock LockFor(Access access, Share share) {
  if (share == Share::DenyNone) return FileLock::None;
  if (share == Share::DenyAll || access == Access::ReadWrite) return FileLock::Exclusive;
  return share == Share::DenyWrite ? FileLock::Shared : FileLock::None;
}

FileResult<File> OpenHostFile(FileCalls& calls, const HostPath& path, const OpenMode& mode) {
  const FileResult<FileHandle> opened = calls.Open(path, mode);
  if (opened.Failed()) return {opened.Code};
  FileResult<File> file;
  file.Value.Open.reset(new File::Handle{calls, opened.Value});
  // Creating or emptying a file changes it before any byte is written, so even a file left empty
  // has to be synced.
  file.Value.Unsynced = mode.Create;
  return file;
}

enum class Purpose { Read, Change, Create };

// Where a file is, provided that it may be used for the purpose.
FileResult<Location> LocateFile(const Disks& disks, std::string_view name, Purpose purpose) {
  // Locate succeeds for a missing file too and leaves Facts empty, so a caller that passed Read or
  // Change may rely on Facts after success. The check on new names is skipped for a file that
  // exists, which can therefore be emptied or replaced whatever its name.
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

// Writes and syncs the contents but not the folder, which is left to the caller that renames the
// file. After a failure the file may still be there, and the caller has to delete it.
FileCode WriteNewFile(FileCalls& calls, const HostPath& path, std::optional<unsigned> permissions,
                      std::string_view bytes, std::optional<FileTime> modified) {
  FileResult<File> file = OpenHostFile(
      calls, path, {.Write = true, .Create = true, .Lock = FileLock::Exclusive, .Permissions = permissions});
  if (file.Failed()) return file.Code;
  // FileWriteStr would report empty contents as Short; here they are a valid file.
  FileCode written = FileWriteFar(file.Value, bytes).Code;
  // The time is set after the write, which would change it again, and before FileClose, which
  // syncs the file.
  if (written == FileCode::Ok && modified) written = calls.SetModified(file.Value.Open->Number, *modified);
  return written == FileCode::Ok ? FileClose(file.Value) : written;
}

// How the name of a PendingFile ends, unlike that of a file that ReplaceFile puts in place at once: a program stopped
// with one of these might have left other files that were to go before it.
constexpr std::string_view kPendingEnd = ".wait";

std::string PendingFileName(const Disks& disks, std::string_view name) {
  return "." + disks.WorkTag + "." + std::string(name) + std::string(kPendingEnd);
}

// Whether `hostName` is that of a PendingFile for `name`, written by any program.
bool IsPendingFileOf(std::string_view hostName, std::string_view name) {
  // For ".41.DATA.DAT.wait" the ending goes first, then the dot at 3 ends the tag, and "DATA.DAT"
  // is compared without regard to case. Later dots belong to the name. An empty tag, as in
  // "..DATA.wait", is refused.
  if (!hostName.starts_with('.') || !hostName.ends_with(kPendingEnd)) return false;
  hostName.remove_suffix(kPendingEnd.size());
  const std::size_t tagEnd = hostName.find('.', 1);
  if (tagEnd == std::string_view::npos || tagEnd == 1) return false;
  return std::ranges::equal(hostName.substr(tagEnd + 1), name, {}, FoldCase, FoldCase);
}

// Hidden, and this process's own, so that no other writes it meanwhile and no listing shows it.
HostPath TemporaryPath(const Disks& disks, const Location& at) {
  return JoinHostPath(at.Folder, WorkFileName(disks, at.Name));
}

// A failed one still deletes its temporary file when it is let go of.
FileResult<PendingFile> WritePending(const Disks& disks, const Location& at, std::string_view bytes,
                                     std::optional<FileTime> modified, HostPath temporary) {
  FileResult<PendingFile> pending;
  // Held is filled before the write, so that a write that fails halfway has its file deleted by
  // the Discarder.
  pending.Value.Held.reset(new PendingFile::Written{disks.Calls, at.Folder, std::move(temporary), at.Path()});
  const std::optional<unsigned> permissions = at.Facts ? std::optional(at.Facts->Permissions) : std::nullopt;
  pending.Code = WriteNewFile(disks.Calls, pending.Value.Held->Temporary, permissions, bytes, modified);
  return pending;
}

FileCode Replace(const Disks& disks, std::string_view name, std::string_view bytes, std::optional<FileTime> modified,
                 Rivals rivals) {
  const FileResult<Location> located = LocateFile(disks, name, Purpose::Create);
  if (located.Failed()) return located.Code;
  const Location& at = located.Value;

  // A rename asks for no right to the old file and heeds no lock on it, so it is held as any writer would hold it.
  // Rivals that are allowed share the hold.
  const FileLock lock = rivals == Rivals::Refused ? FileLock::Exclusive : FileLock::Shared;
  FileResult<File> old;
  // Opened without Create, so the old contents stay until the rename. The handle lives to the end
  // of the function and so covers the rename as well. A name that is new has nothing to hold.
  if (at.Facts) old = OpenHostFile(disks.Calls, at.Path(), {.Write = true, .Lock = lock});
  if (old.Failed()) return old.Code;

  FileResult<PendingFile> pending = WritePending(disks, at, bytes, modified, TemporaryPath(disks, at));
  return pending.Failed() ? pending.Code : PlacePendingFile(pending.Value);
}

// Of a file that has just been opened.
FileResult<std::string> ReadFromStart(File& file, std::size_t limit) {
  const FileResult<std::uint64_t> size = FileSize(file);
  if (size.Failed()) return {size.Code};
  // The size caps the buffer, because asking for more bytes than the file has would be Short. An
  // empty file gives an empty string and Ok.
  std::string bytes(std::min<std::uint64_t>(size.Value, limit), '\0');
  const FileCode code = FileReadFar(file, bytes).Code;
  return {code, std::move(bytes)};
}

}  // namespace

// Runs when a File is dropped without FileClose. It syncs nothing, and the code of the close is
// lost.
void File::Closer::operator()(Handle* handle) const {
  std::ignore = handle->Calls.Close(handle->Number);
  delete handle;
}

FileResult<File> FileOpen(const Disks& disks, std::string_view name, Access access, Share share) {
  const bool write = access == Access::ReadWrite;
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
  // A new name is an entry in the folder, which syncing the file itself need not save. Emptying an
  // existing file adds no entry.
  if (!at.Value.Facts) file.Value.UnsyncedFolder = at.Value.Folder;
  return file;
}

FileCode FileCommit(File& file) {
  // The contents go before the folder. A flag is cleared after its own sync succeeds, so calling
  // again after a failure repeats what is still owed and no more.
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
  // Moves the handle out of reach of the Closer, which would close it a second time and hide the
  // code. The new owner merely frees the memory.
  const std::unique_ptr<File::Handle> handle(file.Open.release());
  file = {};
  const FileCode closed = handle->Calls.Close(handle->Number);
  // A failed commit outranks the code of the close, since it means that written bytes may be lost.
  // Closing a File that is not open is Ok, so a second call does no harm.
  return committed == FileCode::Ok ? closed : committed;
}

FileCode FileKill(const Disks& disks, std::string_view name) {
  const FileResult<Location> at = LocateFile(disks, name, Purpose::Change);
  if (at.Failed()) return at.Code;
  const FileCode removed = disks.Calls.Remove(at.Value.Path());
  // Without the sync of the folder, the deleted file could be back after a power cut.
  return removed == FileCode::Ok ? disks.Calls.SyncFolder(at.Value.Folder) : removed;
}

FileCode FileKillIfThere(const Disks& disks, std::string_view name) {
  const FileCode code = FileKill(disks, name);
  // A missing directory is PathNotFound and remains a failure.
  return code == FileCode::FileNotFound ? FileCode::Ok : code;
}

FileCode FileRename(const Disks& disks, std::string_view oldName, std::string_view newName) {
  const FileResult<Location> from = LocateFile(disks, oldName, Purpose::Change);
  if (from.Failed()) return from.Code;
  // Purpose::Create lets the new name be free or taken, but a folder or a read-only file there is
  // AccessDenied.
  const FileResult<Location> to = LocateFile(disks, newName, Purpose::Create);
  if (to.Failed()) return to.Code;
  const FileCode renamed = disks.Calls.Rename(from.Value.Path(), to.Value.Path());
  return renamed == FileCode::Ok ? disks.Calls.SyncFolder(to.Value.Folder) : renamed;
}

FileResult<std::size_t> FileReadStr(File& file, std::span<char> buffer) {
  return buffer.empty() ? FileResult<std::size_t>{FileCode::Short} : FileReadFar(file, buffer);
}

FileResult<std::size_t> FileWriteStr(File& file, std::string_view bytes) {
  return bytes.empty() ? FileResult<std::size_t>{FileCode::Short} : FileWriteFar(file, bytes);
}

FileResult<std::size_t> FileReadFar(File& file, std::span<char> buffer) {
  if (!file.Open) return {FileCode::AccessDenied};
  if (buffer.empty()) return {};
  const FileResult<std::size_t> done = file.Open->Calls.Read(file.Open->Number, file.Offset, buffer);
  // Bytes that moved before a failure count too, so the position stays in step with the number
  // returned.
  file.Offset += done.Value;
  return done;
}

FileResult<std::size_t> FileWriteFar(File& file, std::string_view bytes) {
  if (!file.Open) return {FileCode::AccessDenied};
  if (bytes.empty()) return {};
  const FileResult<std::size_t> done = file.Open->Calls.Write(file.Open->Number, file.Offset, bytes);
  file.Offset += done.Value;
  // Set even when the write fails, since part of the bytes may have reached the file.
  file.Unsynced = true;
  return done;
}

FileCode FileSeek(File& file, std::int64_t position) {
  // Position 1 is offset 0. The size is not looked at, and the host is not called: the next read
  // or write uses the offset.
  if (position < 1) return FileCode::Short;
  file.Offset = position - 1;
  return FileCode::Ok;
}

FileCode FileSeekRec(File& file, int recordLength, int record) {
  // With records of 128 bytes, record 3 starts at byte 2 * 128 + 1 = 257, which is offset 256.
  // Record 0 gives -127 and so Short. Widening before the multiplication keeps large record
  // numbers from overflowing an int.
  return FileSeek(file, (std::int64_t{record} - 1) * recordLength + 1);
}

FileResult<std::uint64_t> FileSize(const File& file) {
  if (!file.Open) return {FileCode::AccessDenied};
  return file.Open->Calls.Size(file.Open->Number);
}

namespace {

// A name that is only a folder has no mark: there is no file to hold.
FileResult<HostPath> HoldMarkPath(const Disks& disks, std::string_view name) {
  const FileResult<Location> at = Locate(disks, name);
  if (at.Failed()) return {at.Code};
  if (at.Value.Name.empty() || (at.Value.Facts && at.Value.Facts->IsFolder)) return {FileCode::Ok, {}};
  std::string mark = "." + at.Value.Name;
  // Folding the case gives one mark to all spellings of a name, so programs that spell it
  // differently meet at the same lock.
  std::ranges::transform(mark, mark.begin(), FoldCase);
  return {FileCode::Ok, JoinHostPath(at.Value.Folder, mark.append(kHoldMarkEnd))};
}

}  // namespace

// Holds a name by locking its hidden mark, not the file, so the file can be replaced meanwhile. Ok
// does not prove that there is a hold: for a folder, or where no mark exists and none can be made,
// the File returned is not open.
FileResult<File> HoldName(const Disks& disks, std::string_view name, bool alone) {
  const FileResult<HostPath> marked = HoldMarkPath(disks, name);
  if (marked.Failed()) return {marked.Code};
  const HostPath& path = marked.Value;
  if (path.empty()) return {};
  const FileLock lock = alone ? FileLock::Exclusive : FileLock::Shared;

  // An existing mark is opened without asking to write, so a program that may not write there can
  // share the hold.
  FileResult<File> held = OpenHostFile(disks.Calls, path, {.Lock = lock});
  if (held.Code != FileCode::FileNotFound) return held;
  held = OpenHostFile(disks.Calls, path, {.Write = true, .Create = true, .Lock = lock});
  if (held.Code != FileCode::AccessDenied && held.Code != FileCode::WriteProtected) return held;
  // Either the folder takes no new file, or another program made the mark first and holds it.
  held = OpenHostFile(disks.Calls, path, {.Lock = lock});
  return held.Code == FileCode::FileNotFound ? FileResult<File>{} : std::move(held);
}

FileCode ForgetHold(const Disks& disks, File& hold, std::string_view name) {
  const FileResult<HostPath> marked = HoldMarkPath(disks, name);
  FileCode removed = marked.Code;
  // A hold that never opened has no mark of its own to delete. The mark goes while its lock is
  // still held, and the hold is let go whatever the code.
  if (!marked.Failed() && !marked.Value.empty() && hold.Open) removed = disks.Calls.Remove(marked.Value);
  hold = {};
  return removed;
}

namespace {

struct MarkAt {
  HostPath Folder;
  HostPath Path;  // Empty for a name that is only a folder, which has no mark.
};

// Finds the mark as HoldMarkPath does, but with the caller's ending, which is added after the
// folding and keeps its case. The folder comes along for the syncs after a rename or a deletion.
FileResult<MarkAt> LocateMark(const Disks& disks, std::string_view name, std::string_view end) {
  const FileResult<Location> at = Locate(disks, name);
  if (at.Failed()) return {at.Code};
  MarkAt mark{.Folder = at.Value.Folder};
  if (at.Value.Name.empty() || (at.Value.Facts && at.Value.Facts->IsFolder)) return {FileCode::Ok, mark};
  std::string hidden = "." + at.Value.Name;
  std::ranges::transform(hidden, hidden.begin(), FoldCase);
  mark.Path = JoinHostPath(mark.Folder, hidden.append(end));
  return {FileCode::Ok, std::move(mark)};
}

}  // namespace

FileResult<std::string> ReadMarkBeside(const Disks& disks, std::string_view name, std::string_view end) {
  const FileResult<MarkAt> mark = LocateMark(disks, name, end);
  if (mark.Failed()) return {mark.Code};
  if (mark.Value.Path.empty()) return {FileCode::FileNotFound};
  FileResult<File> file = OpenHostFile(disks.Calls, mark.Value.Path, {.Lock = FileLock::Shared});
  if (file.Failed()) return {file.Code};
  return ReadFromStart(file.Value, std::string::npos);
}

// Replaces the mark in one step, so a reader finds the old bytes or the new ones, not a mixture.
// If the last sync fails, the new mark is already in place although the code is a failure.
FileCode WriteMarkBeside(const Disks& disks, std::string_view name, std::string_view end, std::string_view bytes) {
  const FileResult<MarkAt> mark = LocateMark(disks, name, end);
  if (mark.Failed()) return mark.Code;
  if (mark.Value.Path.empty()) return FileCode::BadName;
  const HostPath temporary = JoinHostPath(mark.Value.Folder, WorkFileName(disks, LastName(mark.Value.Path)));
  FileCode code = WriteNewFile(disks.Calls, temporary, std::nullopt, bytes, std::nullopt);
  if (code == FileCode::Ok) code = disks.Calls.Rename(temporary, mark.Value.Path);
  if (code != FileCode::Ok) {
    std::ignore = disks.Calls.Remove(temporary);
    return code;
  }
  return disks.Calls.SyncFolder(mark.Value.Folder);
}

FileCode KillMarkBeside(const Disks& disks, std::string_view name, std::string_view end) {
  const FileResult<MarkAt> mark = LocateMark(disks, name, end);
  // For a name that is only a folder this returns Ok, as there is no mark to delete.
  if (mark.Failed() || mark.Value.Path.empty()) return mark.Code;
  const FileCode removed = disks.Calls.Remove(mark.Value.Path);
  if (removed == FileCode::FileNotFound) return FileCode::Ok;
  return removed == FileCode::Ok ? disks.Calls.SyncFolder(mark.Value.Folder) : removed;
}

FileResult<File> OpenInstalledFile(const Disks& disks, std::string_view name) {
  // Any failure here, not just a missing file, leads to the copy beside the programs. If that
  // fails as well, the first code is the one returned.
  FileResult<File> file = FileOpen(disks, name, Access::Read, Share::DenyWrite);
  if (!file.Failed()) return file;
  FileResult<File> installed = FileOpen(disks, JoinHostPath(disks.ProgramFolder, name), Access::Read, Share::DenyWrite);
  return installed.Failed() ? std::move(file) : std::move(installed);
}

FileResult<std::string> ReadWholeFile(const Disks& disks, std::string_view name, std::size_t limit) {
  FileResult<File> file = FileOpen(disks, name, Access::Read, Share::DenyWrite);
  if (file.Failed()) return {file.Code};
  return ReadFromStart(file.Value, limit);
}

// Tag 41 and DATA.DAT give ".41.DATA.DAT.new". The leading dot hides it from FindFirst, and its
// ending keeps IsPendingFileOf from taking it for a pending file.
std::string WorkFileName(const Disks& disks, std::string_view name) {
  return "." + disks.WorkTag + "." + std::string(name) + ".new";
}

FileCode ReplaceFile(const Disks& disks, std::string_view name, std::string_view bytes, Rivals rivals) {
  return Replace(disks, name, bytes, std::nullopt, rivals);
}

void PendingFile::Discarder::operator()(Written* written) const {
  // Once placed, the temporary name is gone; once kept, the file is meant to outlive this object.
  // Otherwise it is deleted here, also after a failed write or rename.
  if (!written->Placed && !written->Kept) std::ignore = written->Calls.Remove(written->Temporary);
  delete written;
}

// The destination is settled here, so PlacePendingFile needs no name and looks nothing up again.
// Unlike ReplaceFile, this takes no hold on the old file.
FileResult<PendingFile> WritePendingFile(const Disks& disks, std::string_view name, std::string_view bytes) {
  const FileResult<Location> located = LocateFile(disks, name, Purpose::Create);
  if (located.Failed()) return {located.Code};
  const Location& at = located.Value;
  return WritePending(disks, at, bytes, std::nullopt, JoinHostPath(at.Folder, PendingFileName(disks, at.Name)));
}

FileCode PlacePendingFile(PendingFile& pending) {
  PendingFile::Written* const written = pending.Held.get();
  if (written == nullptr) return FileCode::AccessDenied;
  // Placed is remembered because the rename can succeed and the sync fail. A second call then
  // repeats just the sync; another rename would find no temporary file.
  if (!written->Placed) {
    if (const FileCode code = written->Calls.Rename(written->Temporary, written->Destination); code != FileCode::Ok) {
      return code;
    }
    written->Placed = true;
  }
  return written->Calls.SyncFolder(written->Folder);
}

void KeepPendingFile(PendingFile& pending) {
  // Kept has to be set before the reset, which runs the Discarder. The file stays on disk, where
  // PendingFileLeft can find it.
  if (pending.Held) pending.Held->Kept = true;
  pending = {};
}

namespace {

struct FoundPending {
  HostPath Folder;
  std::vector<HostPath> Paths;
};

// The PendingFiles for `name` that are in its folder.
FileResult<FoundPending> PendingFiles(const Disks& disks, std::string_view name) {
  const FileResult<Location> at = Locate(disks, name);
  if (at.Failed()) return {at.Code};
  const FileResult<std::vector<std::string>> names = disks.Calls.List(at.Value.Folder);
  if (names.Failed()) return {names.Code};
  FoundPending found{.Folder = at.Value.Folder};
  for (const std::string& hostName : names.Value) {
    // Compared as the host spells them, and with any tag, so files left by other programs count
    // too.
    if (IsPendingFileOf(hostName, at.Value.Name)) found.Paths.push_back(JoinHostPath(found.Folder, hostName));
  }
  return {FileCode::Ok, std::move(found)};
}

}  // namespace

FileResult<bool> PendingFileLeft(const Disks& disks, std::string_view name) {
  const FileResult<FoundPending> found = PendingFiles(disks, name);
  // After a failure the value is false, so the code has to be looked at first.
  return {found.Code, !found.Value.Paths.empty()};
}

FileCode ForgetPendingFiles(const Disks& disks, std::string_view name) {
  const FileResult<FoundPending> found = PendingFiles(disks, name);
  if (found.Failed() || found.Value.Paths.empty()) return found.Code;
  for (const HostPath& path : found.Value.Paths) {
    // Another program may have deleted the file since the listing, which is as good as deleting it
    // here. Any other failure stops the loop and leaves the remaining files.
    if (const FileCode code = disks.Calls.Remove(path); code != FileCode::Ok && code != FileCode::FileNotFound) {
      return code;
    }
  }
  return disks.Calls.SyncFolder(found.Value.Folder);
}

// Holds the source with a shared lock until the copy is in place, and reads it whole into memory.
// Trouble with finding or opening the source returns its own code; a failed read or any trouble
// with the destination is Short. The copy gets the source's time of change.
FileCode FileCopy(const Disks& disks, std::string_view source, std::string_view destination) {
  const FileResult<Location> at = LocateFile(disks, source, Purpose::Read);
  if (at.Failed()) return at.Code;
  FileResult<File> file = OpenHostFile(disks.Calls, at.Value.Path(), {.Lock = FileLock::Shared});
  if (file.Failed()) return file.Code;
  const FileResult<std::string> bytes = ReadFromStart(file.Value, std::string::npos);
  const bool copied = !bytes.Failed() && Replace(disks, destination, bytes.Value, at.Value.Facts->Modified,
                                                 Rivals::Refused) == FileCode::Ok;
  return copied ? FileCode::Ok : FileCode::Short;
}

bool LeavesRoomBeside(std::string_view name) {
  // In bytes, as the host spells them. The longest names made beside NAME are a process's, ".1234567.NAME.dx12.new" and
  // ".1234567.NAME.PRE.wait": a dot, a process number of up to 7 digits and a dot before it, and after it a dot with an
  // extension of up to 4 letters and a dot with an ending of up to 4. An ending of up to 9 is allowed for.
  constexpr std::size_t kLongestHostName = 255;
  // Adds up to 24 bytes, so an exported name of 231 bytes still fits and one of 232 does not.
  constexpr std::size_t kLongestAddition = 1 + 7 + 1 + 1 + 4 + 1 + 9;
  return ExportText(LastName(name)).size() + kLongestAddition <= kLongestHostName;
}

}  // namespace lapwell
