// Looking for files by name or wildcard. Names that begin with a dot are hidden.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace lapwell {

enum class Find {
  Files,
  FilesAndFolders,  // Below a drive's root, "." and ".." come first.
};

struct FileSearch {
  struct Entry {
    std::string Name;
    FileFacts Facts;
  };

  std::vector<Entry> Entries;  // In order of name, without regard to case.
  std::size_t Current = 0;
};

// Starts a search, which other file calls do not disturb. '*' and '?' are wild in the last name of the pattern, and
// ".*" also matches no extension. NoMoreFiles when nothing matches.
FileResult<FileSearch> FindFirst(const Disks& disks, std::string_view pattern, Find what);

// NoMoreFiles after the last entry.
FileCode FindNext(FileSearch& search);

// Of the entry found last. The name is whole, however long.
inline const std::string& FoundName(const FileSearch& search) { return search.Entries[search.Current].Name; }
inline FileFacts FoundAttr(const FileSearch& search) { return search.Entries[search.Current].Facts; }

// Whether there is a file of exactly that name. Fails when it cannot tell, or the directory is missing.
FileResult<bool> FileExists(const Disks& disks, std::string_view name);

}  // namespace lapwell
