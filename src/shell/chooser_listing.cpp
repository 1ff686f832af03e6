/*
 * Fills the chooser's two lists from the current directory and the drives. Both use FindNames,
 * which walks one search and keeps the names whose attributes suit the caller. Files are then rid
 * of drafts and sorted, while folders stay in the order found, with the drives after them.
 */
#include "shell/chooser_listing.h"

#include "event/drafts.h"
#include "toolkit/storage/directories.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/storage/sorts.h"
#include "toolkit/text.h"

namespace lapwell::shell {
namespace {

constexpr std::size_t kMostDirectories = 50;

template <class Wanted>
std::vector<std::string> FindNames(const Disks& disks, std::string_view wildcard, Find what, Wanted wanted) {
  std::vector<std::string> names;
  auto [code, search] = FindFirst(disks, wildcard, what);
  // Any code but Ok ends the walk, so a search that fails at once gives an empty list, not an
  // error.
  for (; code == FileCode::Ok; code = FindNext(search)) {
    // "." would lead nowhere new; ".." is kept as the way up.
    if (FoundName(search) != "." && wanted(FoundAttr(search))) names.push_back(FoundName(search));
  }
  return names;
}

}  // namespace

std::vector<std::string> ListFiles(const Disks& disks, std::string_view wildcard, ReadOnlyFiles readOnly) {
  std::vector<std::string> names = FindNames(disks, wildcard, Find::Files, [&](const FileFacts& facts) {
    return readOnly == ReadOnlyFiles::Listed || !facts.IsReadOnly();
  });
  std::erase_if(names, [](const std::string& name) { return IsDraftFile(name); });
  SortFarRecords(names, [](const std::string& a, const std::string& b) { return KeyBefore(UpCase(a), UpCase(b)); });
  return names;
}

std::vector<DirEntry> ListDirsAndDrives(const Disks& disks) {
  std::vector<DirEntry> entries;
  const auto isFolder = [](const FileFacts& facts) { return facts.IsFolder; };
  for (std::string& name : FindNames(disks, "*.*", Find::FilesAndFolders, isFolder)) {
    // Directories past the fiftieth are left out. The drives are added afterwards and do not count
    // towards the limit.
    if (entries.size() < kMostDirectories) entries.push_back({std::move(name)});
  }
  for (char letter = 'A'; DriveKind(disks, letter); ++letter) entries.push_back({{'[', '-', letter, '-', ']'}, letter});
  return entries;
}

}  // namespace lapwell::shell
