// What the parts of the file layer share, for them alone: where a file is, opening it on the host, and replacing a file
// whose place is already found.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "toolkit/storage/file_handles.h"
#include "toolkit/storage/paths.h"

namespace lapwell::storage {

FileResult<File> OpenHostFile(FileCalls& calls, const HostPath& path, const OpenMode& mode);

enum class Purpose { Read, Change, Create };

// Where a file is, provided that it may be used for the purpose.
FileResult<Location> LocateFile(const Disks& disks, std::string_view name, Purpose purpose);

// Of a file that has just been opened.
FileResult<std::string> ReadFromStart(File& file, std::size_t limit);

// Deletes the work files that programs which stopped left for the file at `at`, and leaves whatever cannot be deleted.
void ForgetDeadWorkFiles(FileCalls& calls, const Location& at);

// ReplaceFile for a file whose place has been found, and which nobody else writes, such as a mark.
FileCode ReplaceAt(const Disks& disks, const Location& at, std::string_view bytes);

}  // namespace lapwell::storage
