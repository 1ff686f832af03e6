#include "toolkit/storage/work_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/code_page.h"
#include "toolkit/storage/host_files.h"

namespace lapwell {

using storage::LocateFile;
using storage::OpenHostFile;
using storage::Purpose;
using storage::ReadFromStart;

namespace {

// How the names of the files written beside a file end. A work file that is left was left by a program that stopped.
// A PendingFile waits for other files to go first, and one that is left says
// that they may not all have gone: it is never taken for a work file.
constexpr std::string_view kWorkEnd = ".new";
constexpr std::string_view kPendingEnd = ".wait";

// Whether `hostName` is ".TAG.NAME" and the end, for `name` spelt in any case and a tag of any program.
bool IsWrittenFor(std::string_view hostName, std::string_view name, std::string_view end) {
  if (!hostName.starts_with('.') || !hostName.ends_with(end)) return false;
  hostName.remove_suffix(end.size());
  const std::size_t tagEnd = hostName.find('.', 1);
  if (tagEnd == std::string_view::npos || tagEnd == 1) return false;
  return std::ranges::equal(hostName.substr(tagEnd + 1), name, {}, FoldCase, FoldCase);
}

}  // namespace

// A work file is held open under a lock from its creation until it has taken its name, so that the next save of the
// same file can tell it from one whose writer has stopped: that one it can lock, and deletes. Rivals that are allowed
// each write their own, which the others leave alone. No sharing mode is heeded here, since only the writer opens
// these. Whatever cannot be opened or deleted, or listed, is left as it is: a dead writer's file takes up room, and
// keeping it must not cost the save.
void storage::ForgetDeadWorkFiles(FileCalls& calls, const Location& at) {
  const FileResult<std::vector<std::string>> names = calls.List(at.Folder);
  if (names.Failed()) return;
  for (const std::string& hostName : names.Value) {
    if (!IsWrittenFor(hostName, at.Name, kWorkEnd)) continue;
    const HostPath path = JoinHostPath(at.Folder, hostName);
    // Not one that its writer holds still, or that has just taken its name, nor one that cannot be read.
    const FileResult<File> dead = OpenHostFile(calls, path, {.Lock = FileLock::Exclusive});
    if (!dead.Failed()) std::ignore = calls.Remove(path);
  }
}

namespace {

struct NewFile {
  HostPath Path;
  bool OnlyNew = false;  // Rather than empty a file that has the name.
  std::optional<unsigned> Permissions;
  std::optional<FileTime> Modified;
};

// Written and synced, and held open, so locked, until it is in place. A failed one is deleted when it is let go of, but
// only if this program created it.
FileResult<PendingFile> WritePending(const Disks& disks, const Location& at, std::string_view bytes, NewFile file) {
  FileResult<PendingFile> pending;
  pending.Value.Held.reset(new PendingFile::Written{disks.Calls, at.Folder, file.Path, at.Path()});
  PendingFile::Written& written = *pending.Value.Held;
  FileResult<File> opened = OpenHostFile(disks.Calls, file.Path,
                                         {.Write = true,
                                          .Create = true,
                                          .OnlyNew = file.OnlyNew,
                                          .Lock = FileLock::Shared,
                                          .Permissions = file.Permissions});
  if (opened.Failed()) return {opened.Code, std::move(pending.Value)};
  written.Work = std::move(opened.Value);
  written.Created = true;
  pending.Code = FileWriteFar(written.Work, bytes).Code;
  if (pending.Code == FileCode::Ok && file.Modified) {
    pending.Code = disks.Calls.SetModified(written.Work.Open->Number, *file.Modified);
  }
  if (pending.Code == FileCode::Ok) pending.Code = FileCommit(written.Work);
  return pending;
}

std::optional<unsigned> PermissionsOf(const Location& at) {
  return at.Facts ? std::optional(at.Facts->Permissions) : std::nullopt;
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
  if (at.Facts) old = OpenHostFile(disks.Calls, at.Path(), {.Write = true, .Lock = lock});
  if (old.Failed()) return old.Code;
  storage::ForgetDeadWorkFiles(disks.Calls, at);

  const HostPath temporary = JoinHostPath(at.Folder, WorkFileName(disks, at.Name));
  FileResult<PendingFile> pending =
      WritePending(disks, at, bytes, {.Path = temporary, .Permissions = PermissionsOf(at), .Modified = modified});
  return pending.Failed() ? pending.Code : PlacePendingFile(pending.Value);
}

}  // namespace

FileCode storage::ReplaceAt(const Disks& disks, const Location& at, std::string_view bytes) {
  ForgetDeadWorkFiles(disks.Calls, at);
  FileResult<PendingFile> pending =
      WritePending(disks, at, bytes, {.Path = JoinHostPath(at.Folder, WorkFileName(disks, at.Name))});
  return pending.Failed() ? pending.Code : PlacePendingFile(pending.Value);
}

std::string WorkFileName(const Disks& disks, std::string_view name) {
  return "." + disks.WorkTag + "." + std::string(name) + std::string(kWorkEnd);
}

FileCode ForgetDeadWorkFiles(const Disks& disks, std::span<const std::string> names) {
  if (names.empty()) return FileCode::Ok;
  const FileResult<Location> folder = Locate(disks, names.front());
  if (folder.Failed()) return folder.Code;
  for (const std::string& name : names) {
    const Location at{.Folder = folder.Value.Folder, .Name = ExportText(LastName(name))};
    storage::ForgetDeadWorkFiles(disks.Calls, at);
  }
  return FileCode::Ok;
}

FileCode ReplaceFile(const Disks& disks, std::string_view name, std::string_view bytes, Rivals rivals) {
  return Replace(disks, name, bytes, std::nullopt, rivals);
}

void PendingFile::Discarder::operator()(Written* written) const {
  if (written->Created && !written->Placed && !written->Kept) std::ignore = written->Calls.Remove(written->Temporary);
  delete written;
}

namespace {

// A name that no PendingFile for the name has: one left by a program that stopped, by one of the same process number
// before this, or by this one earlier, stays as it is until the files that were to go before it have gone. The first
// is the name without a number.
constexpr int kMostPendingFiles = 100;

FileResult<HostPath> FreePendingPath(const Disks& disks, const Location& at) {
  for (int number = 0; number < kMostPendingFiles; ++number) {
    const std::string tag = number == 0 ? disks.WorkTag : disks.WorkTag + "-" + std::to_string(number);
    HostPath path = JoinHostPath(at.Folder, "." + tag + "." + at.Name + std::string(kPendingEnd));
    const FileResult<FileFacts> taken = disks.Calls.Stat(path);
    if (taken.Code == FileCode::FileNotFound) return {FileCode::Ok, std::move(path)};
    if (taken.Failed()) return {taken.Code};
  }
  return {FileCode::AccessDenied};
}

}  // namespace

FileResult<PendingFile> WritePendingFile(const Disks& disks, std::string_view name, std::string_view bytes) {
  const FileResult<Location> located = LocateFile(disks, name, Purpose::Create);
  if (located.Failed()) return {located.Code};
  const Location& at = located.Value;
  storage::ForgetDeadWorkFiles(disks.Calls, at);
  const FileResult<HostPath> path = FreePendingPath(disks, at);
  if (path.Failed()) return {path.Code};
  FileResult<PendingFile> pending =
      WritePending(disks, at, bytes, {.Path = path.Value, .OnlyNew = true, .Permissions = PermissionsOf(at)});
  // Its name too is made safe before any file that was to go before it is touched.
  if (!pending.Failed()) pending.Code = disks.Calls.SyncFolder(at.Folder);
  return pending;
}

FileCode PlacePendingFile(PendingFile& pending) {
  PendingFile::Written* const written = pending.Held.get();
  if (written == nullptr) return FileCode::AccessDenied;
  if (!written->Placed) {
    if (const FileCode code = written->Calls.Rename(written->Temporary, written->Destination); code != FileCode::Ok) {
      return code;
    }
    written->Placed = true;
    // Its lock told that it was being written, under a name that it no longer has.
    if (const FileCode code = FileClose(written->Work); code != FileCode::Ok) return code;
  }
  return written->Calls.SyncFolder(written->Folder);
}

void KeepPendingFile(PendingFile& pending) {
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
    if (IsWrittenFor(hostName, at.Value.Name, kPendingEnd)) found.Paths.push_back(JoinHostPath(found.Folder, hostName));
  }
  return {FileCode::Ok, std::move(found)};
}

}  // namespace

FileResult<bool> PendingFileLeft(const Disks& disks, std::string_view name) {
  const FileResult<FoundPending> found = PendingFiles(disks, name);
  return {found.Code, !found.Value.Paths.empty()};
}

FileCode ForgetPendingFiles(const Disks& disks, std::string_view name) {
  const FileResult<FoundPending> found = PendingFiles(disks, name);
  if (found.Failed() || found.Value.Paths.empty()) return found.Code;
  for (const HostPath& path : found.Value.Paths) {
    if (const FileCode code = disks.Calls.Remove(path); code != FileCode::Ok && code != FileCode::FileNotFound) {
      return code;
    }
  }
  return disks.Calls.SyncFolder(found.Value.Folder);
}

FileCode FileCopy(const Disks& disks, std::string_view source, std::string_view destination) {
  const FileResult<Location> at = LocateFile(disks, source, Purpose::Read);
  if (at.Failed()) return at.Code;
  FileResult<File> file = OpenHostFile(disks.Calls, at.Value.Path(), {.Lock = FileLock::Shared});
  if (file.Failed()) return file.Code;
  const FileResult<std::string> bytes = ReadFromStart(file.Value, std::string::npos);
  if (bytes.Failed()) return bytes.Code;
  return Replace(disks, destination, bytes.Value, at.Value.Facts->Modified, Rivals::Refused);
}

bool LeavesRoomBeside(std::string_view name) {
  // In bytes, as the host spells them. The longest names made beside NAME are a process's, ".1234567.NAME.dx12.new" and
  // ".1234567-99.NAME.PRE.wait": a dot, a tag of up to 10 characters (a process number of up to 7 digits and a count of
  // the marks already there) and a dot before it, and after it a dot with an extension of up to 4 letters and a dot
  // with an ending of up to 4. Two bytes more are allowed for.
  constexpr std::size_t kLongestHostName = 255;
  constexpr std::size_t kLongestAddition = 1 + 10 + 1 + 1 + 4 + 1 + 4 + 2;
  return ExportText(LastName(name)).size() + kLongestAddition <= kLongestHostName;
}

}  // namespace lapwell
