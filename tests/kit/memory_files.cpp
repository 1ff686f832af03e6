/*
 * Keeps files as shared nodes under two maps of names, the current one and the one that a power
 * cut would leave. Each node in turn holds its current bytes and its synced bytes, so names and
 * contents are made durable separately, by SyncFolder and Sync. File calls go through Attempt,
 * which first lets a planned interruption run and then decides whether the injected fault strikes.
 * Stop picks what survives from these layers and starts afresh from it.
 */
#include "kit/memory_files.h"

#include <algorithm>
#include <utility>

#include "toolkit/storage/files.h"

namespace lapwell {
namespace {

// The minimum of 1 keeps the root's slash: "/races/a" gives "/races", and "/races" gives "/". The
// root is its own folder, so callers that walk or list folders treat it apart. Paths must be
// absolute.
HostPath FolderOf(const HostPath& path) { return path.substr(0, std::max<std::size_t>(path.rfind('/'), 1)); }

void Overwrite(std::string& bytes, std::uint64_t offset, std::string_view with) {
  // Writing nothing far past the end must not grow the file.
  if (with.empty()) return;
  // A gap before the offset fills with zero bytes: "xy" at 5 in a file of 3 bytes makes 7, of
  // which two are zero. The file never shrinks here.
  bytes.resize(std::max(bytes.size(), offset + with.size()));
  with.copy(&bytes[offset], with.size());
}

}  // namespace

MemoryFiles::MemoryFiles() { MakeFolder("/"); }

void MemoryFiles::Put(const HostPath& path, std::string bytes, unsigned permissions) {
  MakeFolder(FolderOf(path));
  // Both maps share one node whose two copies of the bytes agree, so the file outlives every kind
  // of crash. A file already open under this path keeps its old node.
  names_[path] = syncedNames_[path] = std::make_shared<Node>(Node{{false, permissions}, bytes, std::move(bytes)});
}

void MemoryFiles::MakeFolder(const HostPath& path) {
  if (names_.contains(path)) return;
  if (path != "/") MakeFolder(FolderOf(path));
  names_[path] = syncedNames_[path] = std::make_shared<Node>(Node{{true, 0755}});
}

std::optional<std::string> MemoryFiles::Get(const HostPath& path) const {
  const auto found = names_.find(path);
  return found == names_.end() ? std::nullopt : std::optional(found->second->Bytes);
}

std::map<HostPath, std::string> MemoryFiles::AllFiles() const {
  std::map<HostPath, std::string> files;
  for (const auto& [path, node] : names_) {
    if (!node->Facts.IsFolder && !IsHoldMark(path)) files[path] = node->Bytes;
  }
  return files;
}

int MemoryFiles::OpenFiles() const {
  return static_cast<int>(std::ranges::count_if(open_, [](const auto& open) { return !IsHoldMark(open.second.Path); }));
}

void MemoryFiles::Inject(FileFault fault) {
  fault_ = std::move(fault);
  // The flags tell of the latest fault injected. Heal leaves them alone, so they can still be
  // asked afterwards.
  struck_ = mattered_ = struckListing_ = false;
}

void MemoryFiles::Stop(Crash crash) {
  Heal();
  // Files created, renamed or removed since their folder was last synced go back to their old
  // names here.
  if (crash == Crash::PowerCut) names_ = syncedNames_;
  for (auto& [path, node] : names_) {
    std::string bytes = crash == Crash::Killed ? node->Bytes : node->Synced;
    // With nothing synced, "ab" written at 0 and then "cd" at 2 leave two zero bytes and "cd".
    if (crash == Crash::LastWriteOnly) Overwrite(bytes, node->LastWriteAt, node->LastWrite);
    // A fresh node cuts the tie to open handles: what they write later no longer reaches the named
    // file.
    node = std::make_shared<Node>(Node{node->Facts, bytes, bytes});
  }
  syncedNames_ = names_;
}

void MemoryFiles::Meanwhile(FileCall call, std::string pathEnd, std::function<void()> other) {
  meanwhile_ = Interruption{call, std::move(pathEnd), std::move(other)};
}

FileCode MemoryFiles::Attempt(FileCall call, const HostPath& path, bool matters) {
  if (meanwhile_ && meanwhile_->Call == call && path.ends_with(meanwhile_->PathEnd)) {
    // The slot is emptied before the call, otherwise a matching file call made by the other
    // program would start it again without end.
    std::exchange(meanwhile_, std::nullopt)->Other();
  }
  if (!fault_ || fault_->Only.value_or(call) != call || !path.ends_with(fault_->PathEnd)) return FileCode::Ok;
  // With After at 2, two matching calls pass and the third fails. A lasting fault stays at or
  // below zero from then on, so it keeps failing.
  if (fault_->After-- > 0) return FileCode::Ok;
  // Read before the reset, which destroys the fault.
  const FileCode code = fault_->Code;
  if (!fault_->Lasting) fault_.reset();
  struck_ = true;
  mattered_ = mattered_ || matters;
  struckListing_ = struckListing_ || call == FileCall::List;
  return code;
}

// As Attempt, for a call that needs the path to exist.
FileCode MemoryFiles::Reach(FileCall call, const HostPath& path) {
  // An injected fault takes precedence over a missing file. The name is looked up only after
  // Attempt, because the interruption may have made or removed it.
  const FileCode code = Attempt(call, path);
  return code == FileCode::Ok && !names_.contains(path) ? FileCode::FileNotFound : code;
}

FileResult<FileHandle> MemoryFiles::Open(const HostPath& path, const OpenMode& mode) {
  const FileCode code = Reach(FileCall::Open, path);
  if (code == FileCode::Ok && mode.Create && mode.OnlyNew) return {FileCode::AccessDenied};
  if (code == FileCode::FileNotFound && mode.Create && names_.contains(FolderOf(path))) {
    // Entered in the current names alone: until SyncFolder, a power cut loses the file.
    names_[path] = std::make_shared<Node>(Node{{false, mode.Permissions.value_or(0644)}});
  } else if (code != FileCode::Ok) {
    return {code};
  }
  const std::shared_ptr<Node> node = names_[path];
  const bool locked = std::ranges::any_of(open_, [&](const auto& other) {
    // Two opens clash when both hold a lock and at least one is exclusive. This relies on None
    // comparing lowest and Exclusive highest. Nodes are compared, not paths, so a lock follows a
    // renamed file.
    const auto [weaker, stronger] = std::minmax(mode.Lock, other.second.Mode.Lock);
    return other.second.File == node && weaker != FileLock::None && stronger == FileLock::Exclusive;
  });
  if (locked || node->Facts.IsFolder) return {FileCode::AccessDenied};
  // Emptied only after the checks above, so a refused open leaves the bytes as they were. The
  // synced bytes remain until Sync.
  if (mode.Create) node->Bytes.clear();
  const FileHandle handle{++lastHandle_};
  open_[handle] = {node, path, mode, mode.Create && !IsHoldMark(path)};  // An empty mark has nothing to lose.
  return {FileCode::Ok, handle};
}

FileResult<std::size_t> MemoryFiles::Read(FileHandle file, std::uint64_t offset, std::span<char> buffer) {
  const OpenFile& open = open_.at(file);
  const FileCode code = Attempt(FileCall::Read, open.Path);
  const std::string& bytes = open.File->Bytes;
  const std::size_t wanted = code == FileCode::Ok ? buffer.size() : buffer.size() / 2;
  // The guard is needed because string::copy throws for an offset beyond the end.
  const std::size_t done = offset < bytes.size() ? bytes.copy(buffer.data(), wanted, offset) : 0;
  // Reading 4 bytes at offset 8 of a 10-byte file returns 2 and Short.
  return {code == FileCode::Ok && done < wanted ? FileCode::Short : code, done};
}

FileResult<std::size_t> MemoryFiles::Write(FileHandle file, std::uint64_t offset, std::string_view bytes) {
  OpenFile& open = open_.at(file);
  if (!open.Mode.Write) return {FileCode::AccessDenied};
  // Taken before Attempt, which may set the flag. The write that the fault strikes first stores
  // half, 4 of 9 bytes; a write that fails after an earlier strike stores nothing.
  const bool deadAlready = struck_;
  const FileCode code = Attempt(FileCall::Write, open.Path);
  if (code != FileCode::Ok) bytes = bytes.substr(0, deadAlready ? 0 : bytes.size() / 2);
  Overwrite(open.File->Bytes, offset, bytes);
  open.File->LastWriteAt = offset;
  open.File->LastWrite = bytes;
  open.Written = true;
  return {code, bytes.size()};
}

FileResult<std::uint64_t> MemoryFiles::Size(FileHandle file) {
  const OpenFile& open = open_.at(file);
  const FileCode code = Attempt(FileCall::Size, open.Path);
  return {code, code == FileCode::Ok ? open.File->Bytes.size() : 0};
}

FileCode MemoryFiles::Sync(FileHandle file) {
  const OpenFile& open = open_.at(file);
  const FileCode code = Attempt(FileCall::Sync, open.Path);
  if (code == FileCode::Ok) open.File->Synced = open.File->Bytes;
  return code;
}

FileCode MemoryFiles::SetSize(FileHandle file, std::uint64_t size) {
  OpenFile& open = open_.at(file);
  if (!open.Mode.Write) return FileCode::AccessDenied;
  const FileCode code = Attempt(FileCall::Write, open.Path);
  if (code == FileCode::Ok) open.File->Bytes.resize(size);
  open.Written = true;
  return code;
}

FileCode MemoryFiles::SetModified(FileHandle file, FileTime time) {
  const OpenFile& open = open_.at(file);
  const FileCode code = Attempt(FileCall::SetModified, open.Path);
  if (code == FileCode::Ok) open.File->Facts.Modified = time;
  return code;
}

FileCode MemoryFiles::Close(FileHandle file) {
  // A copy, since the entry is erased before the attempt. The handle is gone even if Close reports
  // failure, so it cannot be closed twice.
  const OpenFile open = open_.at(file);
  open_.erase(file);
  return Attempt(FileCall::Close, open.Path, open.Written);
}

FileResult<FileFacts> MemoryFiles::Stat(const HostPath& path) {
  const FileCode code = Reach(FileCall::Stat, path);
  return {code, code == FileCode::Ok ? names_[path]->Facts : FileFacts{}};
}

FileResult<std::vector<std::string>> MemoryFiles::List(const HostPath& folder) {
  // Calls Attempt directly because Reach would count the failure as one that matters.
  FileCode code = Attempt(FileCall::List, folder, false);
  if (code == FileCode::Ok && !names_.contains(folder)) code = FileCode::FileNotFound;
  FileResult<std::vector<std::string>> listed{code};
  if (listed.Failed()) return listed;
  for (const auto& [path, node] : names_) {
    if (path != "/" && FolderOf(path) == folder) listed.Value.push_back(path.substr(path.rfind('/') + 1));
  }
  return listed;
}

FileCode MemoryFiles::Remove(const HostPath& path) {
  const FileCode code = Reach(FileCall::Remove, path);
  if (code == FileCode::Ok) names_.erase(path);
  return code;
}

FileCode MemoryFiles::Rename(const HostPath& from, const HostPath& to) {
  const FileCode code = Reach(FileCall::Rename, from);
  // The node is taken out before the target is looked up, so renaming a file to itself keeps it.
  // An existing target is replaced, though handles open on it keep its node. The synced names
  // still show the old state.
  if (code == FileCode::Ok) names_[to] = names_.extract(from).mapped();
  return code;
}

FileCode MemoryFiles::SyncFolder(const HostPath& folder) {
  const FileCode code = Reach(FileCall::SyncFolder, folder);
  if (code != FileCode::Ok) return code;
  const auto inFolder = [&](const auto& name) { return FolderOf(name.first) == folder; };
  // Replaces the synced names directly inside this folder, which also makes removals last. A move
  // between folders needs both synced. Bytes are not touched: a new file whose folder alone was
  // synced is empty after a power cut.
  std::erase_if(syncedNames_, inFolder);
  std::ranges::copy_if(names_, std::inserter(syncedNames_, syncedNames_.end()), inFolder);
  return code;
}

MemoryDisks::MemoryDisks(std::unique_ptr<MemoryFiles> files)
    : Disks{*files, MapDrives("/races", "").value(), "/programs/"}, Files(std::move(files)) {
  Files->MakeFolder("/races");
  Files->MakeFolder("/programs");
}

void ForEachFileFault(const std::function<bool(const FileFault&)>& trial) {
  for (FileFault fault : {FileFault{}, FileFault{.Code = FileCode::Short}, FileFault{.Lasting = true},
                          FileFault{.Only = FileCall::Write, .Code = FileCode::Short, .Lasting = true}}) {
    while (trial(fault)) ++fault.After;
  }
}

}  // namespace lapwell
