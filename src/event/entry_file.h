// The entry file, which has the event's name and no extension: a header record that counts the records in use, and one
// record for each entrant. This is the file as a whole; entry_pages.h edits it page by page.
//
// A failed file call raises 200 + its code.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "event/numbers.h"
#include "platform/drives.h"
#include "toolkit/storage/records.h"

namespace lapwell {

// The file in which final placing keeps its order. It names records, so whoever renumbers them must delete it.
inline std::string SortFileName(std::string_view fileName) { return std::string(fileName) + ".sor"; }

// The work files of a permanent sort of the entry file, which the sort leaves behind if it is cut short.
enum class SortWork {
  NewEntries,   // The entry file in its new order.
  NewSortFile,  // The sort file with the records' new numbers.
  OldSortFile,  // The sort file, set aside.
};

inline std::string SortWorkName(std::string_view fileName, SortWork work) {
  constexpr std::string_view kEnds[] = {".$$$", ".$$S", ".$$O"};
  return std::string(fileName).append(kEnds[static_cast<int>(work)]);
}

std::string EntryHeader(RecordNumber entryCount, int totalWidth);

// The count in a header; 0 for a blank one. Anything but blanks around a count up to kRecordLimit raises
// kErrFileCorrupt: the file may be an unrelated one of that name, or have been stored with another layout.
RecordNumber ReadEntryHeader(std::string_view header);

struct EntryFile {
  RecordBlock Records;      // From the header on. There may be more than are in use, or in a damaged file fewer.
  RecordNumber EntryCount;  // The last record in use; 0 when the file has no header, or a blank one.

  // The last record that is both in use and there.
  RecordNumber LastRecord() const { return {std::min(EntryCount.Value, Records.Count())}; }
  bool HasEntrant(RecordNumber record) const { return record >= kFirstEntrant && record <= LastRecord(); }
  std::string_view Record(RecordNumber record) const { return RecGet(Records, record.Value); }
};

EntryFile ReadEntryFile(const Disks& disks, std::string_view fileName, int totalWidth);

// Replaces the file, all or nothing, with these records under a header made from EntryCount.
FileCode WriteEntryFile(const Disks& disks, std::string_view fileName, EntryFile entries);

}  // namespace lapwell
