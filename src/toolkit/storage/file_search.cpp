/*
 * Lists the entries of a folder that match a pattern, and tells whether a single file exists.
 * FindFirst does the disk work: it reads the folder, filters and sorts the names, and stores them
 * with their facts in a FileSearch. FindNext then just moves Current along that list, so files
 * made or deleted later do not change a running search.
 */
#include "toolkit/storage/file_search.h"

#include <algorithm>

#include "platform/code_page.h"
#include "toolkit/storage/paths.h"

namespace lapwell {
namespace {

// On a mismatch only the last '*' need take one more character, so no pattern can make this slow.
bool MatchesWhole(std::string_view name, std::string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t afterStar = std::string_view::npos;
  std::size_t starEnd = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      afterStar = ++p;
      starEnd = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (afterStar != std::string_view::npos) {
      // The last '*' first takes nothing and grows on a mismatch. With "*AB" and "AAB", 'B' fails
      // against the second 'A', so the star takes one 'A' and "AB" is tried from there.
      p = afterStar;
      n = ++starEnd;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

bool Matches(std::string_view name, std::string_view pattern) {
  // The second try drops the ".*", so that "*.*" finds README as "*" does.
  return MatchesWhole(name, pattern) ||
         (pattern.ends_with(".*") && MatchesWhole(name, pattern.substr(0, pattern.size() - 2)));
}

bool ComesBefore(const FileSearch::Entry& a, const FileSearch::Entry& b) {
  return std::ranges::lexicographical_compare(a.Name, b.Name, {}, FoldCase, FoldCase);
}

}  // namespace

FileResult<FileSearch> FindFirst(const Disks& disks, std::string_view pattern, Find what) {
  if (pattern.empty()) return {FileCode::PathNotFound};
  const std::string_view wildcard = LastName(pattern);
  const FileResult<Location> at = Locate(disks, std::string(pattern.substr(0, pattern.size() - wildcard.size())) + ".");
  if (at.Failed()) return {at.Code};
  if (!at.Value.Facts || !at.Value.Facts->IsFolder) return {FileCode::PathNotFound};
  FileResult<std::vector<std::string>> names = disks.Calls.List(at.Value.Path());
  if (names.Failed()) return {names.Code};

  FileSearch search;
  // Names that differ only in case are equal to ComesBefore. Sorting by spelling first, and stably
  // afterwards, gives them one order whatever order List returns.
  std::ranges::sort(names.Value);
  for (const std::string& hostName : names.Value) {
    std::string name = ImportText(hostName);
    if (name.starts_with('.') || !Matches(name, wildcard)) continue;
    // A link that leads nowhere is no reason to hide its neighbours.
    const FileResult<FileFacts> facts = disks.Calls.Stat(JoinHostPath(at.Value.Path(), hostName));
    if (facts.Failed() || (facts.Value.IsFolder && what == Find::Files)) continue;
    search.Entries.push_back({std::move(name), facts.Value});
  }
  std::ranges::stable_sort(search.Entries, ComesBefore);
  if (what == Find::FilesAndFolders && !at.Value.FromRoot.empty() && Matches(".", wildcard)) {
    search.Entries.insert(search.Entries.begin(), {{".", *at.Value.Facts}, {"..", *at.Value.Facts}});
  }
  return {search.Entries.empty() ? FileCode::NoMoreFiles : FileCode::Ok, std::move(search)};
}

FileCode FindNext(FileSearch& search) {
  // Adding to Current, rather than subtracting from the size, keeps an empty list from wrapping
  // around. At the end, Current stays on the last entry.
  if (search.Current + 1 >= search.Entries.size()) return FileCode::NoMoreFiles;
  ++search.Current;
  return FileCode::Ok;
}

FileResult<bool> FileExists(const Disks& disks, std::string_view name) {
  const FileResult<Location> at = Locate(disks, name);
  return {at.Code, !at.Failed() && at.Value.Facts && !at.Value.Facts->IsFolder};
}

}  // namespace lapwell
