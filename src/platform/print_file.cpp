#include "platform/print_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace lapwell {
namespace {

struct Before {
  bool Absent = false;  // The job makes the file.
  std::uint64_t Size = 0;
};

HostPath FolderOf(const HostPath& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Puts the file back as `before`. Where the handle is gone already, the file is opened again.
void TakeBack(FileCalls& files, const HostPath& path, std::optional<FileHandle> file, const Before& before) {
  if (!file) {
    const FileResult<FileHandle> opened = files.Open(path, {.Write = true});
    if (opened.Failed()) return;
    file = opened.Value;
  }
  if (files.SetSize(*file, before.Size) == FileCode::Ok) (void)files.Sync(*file);
  (void)files.Close(*file);
  if (before.Absent) (void)files.Remove(path);
}

}  // namespace

bool AppendJobToFile(FileCalls& files, const HostPath& path, std::string_view text) {
  const FileResult<FileFacts> facts = files.Stat(path);
  Before before{.Absent = facts.Code == FileCode::FileNotFound};
  if (facts.Failed() && !before.Absent) return false;

  const FileResult<FileHandle> opened = files.Open(path, {.Write = true, .Create = before.Absent});
  if (opened.Failed()) return false;
  const FileHandle file = opened.Value;
  const FileResult<std::uint64_t> size = files.Size(file);
  if (size.Failed()) {  // Nothing has been added yet.
    (void)files.Close(file);
    if (before.Absent) (void)files.Remove(path);
    return false;
  }
  before.Size = size.Value;

  if (files.Write(file, before.Size, text).Failed() || files.Sync(file) != FileCode::Ok) {
    TakeBack(files, path, file, before);
    return false;
  }
  // A file that the job made must also keep its name.
  if (files.Close(file) != FileCode::Ok || (before.Absent && files.SyncFolder(FolderOf(path)) != FileCode::Ok)) {
    TakeBack(files, path, std::nullopt, before);
    return false;
  }
  return true;
}

}  // namespace lapwell
