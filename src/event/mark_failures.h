// What keeps an event from opening, or a save from adding to what is owed, when a mark beside the event stands in the
// way: a mark that cannot be read, and a file that refuses what a mark says it is owed. Both are raised with the path
// of the file, for the box to name it.
#pragma once

#include <string_view>

#include "toolkit/failure.h"

namespace lapwell {

// A mark beside the event that cannot be read, raised with the mark's path. Until it is set aside (SetFileAside), no
// program opens the event.
inline constexpr ErrorNumber kErrMarkUnreadable{171};

// A file that a mark's payment must change takes no changes, raised with that file's path: the times saved before
// wait for it, and the event opens once it takes them.
inline constexpr ErrorNumber kErrTimesWait{172};

// Whether a mark's reader raised this for bytes that are no mark, or for a name that is no file that may be read: a
// folder, a pipe, one without the right to read it.
constexpr bool MarkCannotBeRead(ErrorNumber number) {
  return number == kErrFileCorrupt || number == FileError(FileCode::AccessDenied);
}

// What `reader` gives; a mark at `path` that cannot be read raises kErrMarkUnreadable with the path instead.
template <class Reader>
auto ReadMarkOrNameIt(std::string_view path, const Reader& reader) -> decltype(reader()) {
  try {
    return reader();
  } catch (const Failure& failure) {
    if (!MarkCannotBeRead(failure.Number)) throw;
    Raise(kErrMarkUnreadable, std::string(path));
  }
}

}  // namespace lapwell
