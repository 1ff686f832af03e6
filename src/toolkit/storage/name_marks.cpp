/*
 * Keeps small hidden files, the marks, in the same folder as the file they belong to. A mark's
 * name is a dot, the file's name with its case folded, and an ending that tells its kind. HoldName
 * opens a mark under a shared or exclusive lock, and the File it returns is the hold, which
 * ForgetHold later gives up. The other functions read, replace and remove marks that carry bytes,
 * and find them through LocateMark.
 */
#include "toolkit/storage/name_marks.h"

#include <algorithm>
#include <string>

#include "platform/code_page.h"
#include "toolkit/storage/host_files.h"

namespace lapwell {

using storage::OpenHostFile;
using storage::ReadFromStart;

namespace {

// A name that is only a folder has no mark: there is no file to hold.
FileResult<HostPath> HoldMarkPath(const Disks& disks, std::string_view name) {
  const FileResult<Location> at = Locate(disks, name);
  if (at.Failed()) return {at.Code};
  if (at.Value.Name.empty() || (at.Value.Facts && at.Value.Facts->IsFolder)) return {FileCode::Ok, {}};
  std::string mark = "." + at.Value.Name;
  // Spellings of a name that differ only in case must lead to the same mark, or two holders would
  // not meet. The ending is added afterwards and keeps its case.
  std::ranges::transform(mark, mark.begin(), FoldCase);
  return {FileCode::Ok, JoinHostPath(at.Value.Folder, mark.append(kHoldMarkEnd))};
}

}  // namespace

FileResult<File> HoldName(const Disks& disks, std::string_view name, bool alone) {
  const FileResult<HostPath> marked = HoldMarkPath(disks, name);
  if (marked.Failed()) return {marked.Code};
  const HostPath& path = marked.Value;
  if (path.empty()) return {};
  const FileLock lock = alone ? FileLock::Exclusive : FileLock::Shared;

  FileResult<File> held = OpenHostFile(disks.Calls, path, {.Lock = lock});
  // Any other outcome is final, a refused lock included. Only a missing mark is worth creating.
  if (held.Code != FileCode::FileNotFound) return held;
  held = OpenHostFile(disks.Calls, path, {.Write = true, .Create = true, .Lock = lock});
  if (held.Code != FileCode::AccessDenied && held.Code != FileCode::WriteProtected) return held;
  // Either the folder takes no new file, or another program made the mark first and holds it.
  held = OpenHostFile(disks.Calls, path, {.Lock = lock});
  // Still no mark means that the folder takes none. The caller then gets a result without an open
  // file, which ForgetHold accepts.
  return held.Code == FileCode::FileNotFound ? FileResult<File>{} : std::move(held);
}

FileCode ForgetHold(const Disks& disks, File& hold, std::string_view name) {
  const FileResult<HostPath> marked = HoldMarkPath(disks, name);
  FileCode removed = marked.Code;
  // Removed while the hold is still open. If it were let go first, another program could take the
  // mark in between and have it deleted under it.
  if (!marked.Failed() && !marked.Value.empty() && hold.Open) removed = disks.Calls.Remove(marked.Value);
  hold = {};
  return removed;
}

namespace {

struct MarkAt {
  HostPath Folder;
  HostPath Path;  // Empty for a name that is only a folder, which has no mark.
};

FileResult<MarkAt> LocateMark(const Disks& disks, std::string_view name, std::string_view end) {
  const FileResult<Location> at = Locate(disks, name);
  if (at.Failed()) return {at.Code};
  MarkAt mark{.Folder = at.Value.Folder};
  // The empty path comes back with Ok, and each caller decides what it means: ReadMarkBeside
  // reports FileNotFound, WriteMarkBeside BadName, and KillMarkBeside has nothing to do.
  if (at.Value.Name.empty() || (at.Value.Facts && at.Value.Facts->IsFolder)) return {FileCode::Ok, mark};
  std::string hidden = "." + at.Value.Name;
  std::ranges::transform(hidden, hidden.begin(), FoldCase);
  mark.Path = JoinHostPath(mark.Folder, hidden.append(end));
  return {FileCode::Ok, std::move(mark)};
}

}  // namespace

// Works on the text alone: the part before the last name is kept, and the case is not folded as it
// is in LocateMark.
std::string MarkNameBeside(std::string_view name, std::string_view end) {
  const std::string_view last = LastName(name);
  return std::string(name.substr(0, name.size() - last.size())).append(".").append(last).append(end);
}

FileResult<std::string> ReadMarkBeside(const Disks& disks, std::string_view name, std::string_view end) {
  const FileResult<MarkAt> mark = LocateMark(disks, name, end);
  if (mark.Failed()) return {mark.Code};
  if (mark.Value.Path.empty()) return {FileCode::FileNotFound};
  FileResult<File> file = OpenHostFile(disks.Calls, mark.Value.Path, {.Lock = FileLock::Shared});
  if (file.Failed()) return {file.Code};
  return ReadFromStart(file.Value, std::string::npos);
}

FileCode WriteMarkBeside(const Disks& disks, std::string_view name, std::string_view end, std::string_view bytes) {
  const FileResult<MarkAt> mark = LocateMark(disks, name, end);
  if (mark.Failed()) return mark.Code;
  if (mark.Value.Path.empty()) return FileCode::BadName;
  // Replaced as any file is, through a work file that the next write of the mark tells from a stopped program's.
  const Location at{.Folder = mark.Value.Folder, .Name = std::string(LastName(mark.Value.Path))};
  return storage::ReplaceAt(disks, at, bytes);
}

FileCode KillMarkBeside(const Disks& disks, std::string_view name, std::string_view end) {
  const FileResult<MarkAt> mark = LocateMark(disks, name, end);
  if (mark.Failed() || mark.Value.Path.empty()) return mark.Code;
  const FileCode removed = disks.Calls.Remove(mark.Value.Path);
  // A mark that is already gone counts as removed, so the call can be repeated.
  if (removed == FileCode::FileNotFound) return FileCode::Ok;
  // The removal is a change to the folder, and until the folder is synced a power cut could bring
  // the mark back.
  return removed == FileCode::Ok ? disks.Calls.SyncFolder(mark.Value.Folder) : removed;
}

}  // namespace lapwell
