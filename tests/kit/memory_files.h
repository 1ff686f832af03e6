// A file system in memory behind the file seam. Any call can be made to fail or come up short, and the machine can be
// stopped so that what was not synced is lost.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/drives.h"
#include "platform/file_calls.h"

namespace lapwell {

enum class FileCall { Open, Read, Write, Size, Sync, SetModified, Close, Stat, List, Remove, Rename, SyncFolder };

struct FileFault {
  int After = 0;                          // So many of the calls concerned succeed first.
  std::optional<FileCall> Only;           // Otherwise every kind of call is concerned.
  std::string PathEnd;                    // Only calls on a path that ends like this are concerned.
  FileCode Code = FileCode::DeviceFault;  // A failed read or write moves half of its bytes.
  bool Lasting = false;                   // All later calls that are concerned fail too.
};

// What is left on the disk when the machine stops.
enum class Crash {
  Killed,         // Everything written.
  PowerCut,       // Only what was synced.
  NamesOnly,      // All changes of name, but only the bytes that were synced.
  LastWriteOnly,  // As NamesOnly, and each file's last write, which overtook those before it.
};

class MemoryFiles final : public FileCalls {
 public:
  MemoryFiles();

  // For the test's own use: these cannot fail, make the folders on the way, and are synced at once.
  void Put(const HostPath& path, std::string bytes, unsigned permissions = 0644);
  void MakeFolder(const HostPath& path);
  std::optional<std::string> Get(const HostPath& path) const;
  // Without the empty marks on which programs hold their events: they are there whether or not anything changed.
  std::map<HostPath, std::string> AllFiles() const;

  // Runs `other` once, as another program would run it at that moment: just before the first call of this kind on a
  // path that ends like this. Its own calls meet any fault injected.
  void Meanwhile(FileCall call, std::string pathEnd, std::function<void()> other);

  void Inject(FileFault fault);
  void Heal() { fault_.reset(); }
  bool FaultStruck() const { return struck_; }

  // Whether it struck a call that a caller must not overlook: anything but the close of a file not written to, or the
  // listing of a folder, which a sweep of what dead writers left does without.
  bool FaultMattered() const { return mattered_; }

  // Whether it struck the listing of a folder, whose failure a caller may report or pass over.
  bool FaultStruckListing() const { return struckListing_; }

  // Also heals. Files that are open stay usable, but no longer have a name.
  void Stop(Crash crash);

  // Without the marks of holds, which programs keep open for as long as they have an event.
  int OpenFiles() const;

  FileResult<FileHandle> Open(const HostPath& path, const OpenMode& mode) override;
  FileResult<std::size_t> Read(FileHandle file, std::uint64_t offset, std::span<char> buffer) override;
  FileResult<std::size_t> Write(FileHandle file, std::uint64_t offset, std::string_view bytes) override;
  FileResult<std::uint64_t> Size(FileHandle file) override;
  FileCode Sync(FileHandle file) override;
  FileCode SetSize(FileHandle file, std::uint64_t size) override;  // Counts as a write.
  FileCode SetModified(FileHandle file, FileTime time) override;
  FileCode Close(FileHandle file) override;
  FileResult<FileFacts> Stat(const HostPath& path) override;
  FileResult<std::vector<std::string>> List(const HostPath& folder) override;
  FileCode Remove(const HostPath& path) override;
  FileCode Rename(const HostPath& from, const HostPath& to) override;
  FileCode SyncFolder(const HostPath& folder) override;

 private:
  struct Node {
    FileFacts Facts;
    std::string Bytes;
    std::string Synced;
    std::uint64_t LastWriteAt = 0;
    std::string LastWrite;
  };
  struct OpenFile {
    std::shared_ptr<Node> File;
    HostPath Path;
    OpenMode Mode;
    bool Written = false;
  };
  using Names = std::map<HostPath, std::shared_ptr<Node>>;

  FileCode Attempt(FileCall call, const HostPath& path, bool matters = true);
  FileCode Reach(FileCall call, const HostPath& path);

  Names names_;
  Names syncedNames_;
  std::map<FileHandle, OpenFile> open_;
  int lastHandle_ = 0;
  struct Interruption {
    FileCall Call;
    std::string PathEnd;
    std::function<void()> Other;
  };

  std::optional<FileFault> fault_;
  std::optional<Interruption> meanwhile_;
  bool struck_ = false;
  bool mattered_ = false;
  bool struckListing_ = false;
};

// Drives over files in memory: C: is /races, which exists, and the programs lie in /programs.
struct MemoryDisks : Disks {
  explicit MemoryDisks(std::unique_ptr<MemoryFiles> files = std::make_unique<MemoryFiles>());

  std::unique_ptr<MemoryFiles> Files;
};

// Runs `trial` with a fault at the first file call, then the second, and so on until `trial` reports that the fault did
// not strike. It does so for a single failure and for a full disk or dead device that stays.
void ForEachFileFault(const std::function<bool(const FileFault&)>& trial);

}  // namespace lapwell
