// The entry file as the entry programs edit it: one page of records in memory, and no file held open between calls.
//
// Records are named by their number in the file, and the right page is fetched for them. A call that raises has lost
// nothing: the same page is held, with all its changes, and the call can be made again. A failed file call raises
// 200 + its code, a short write kErrDiskFull and a short read kErrShortRead.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "event/entry_file.h"
#include "event/saved_times.h"

namespace lapwell {

inline int RecordsPerPage(int totalWidth) { return 32000 / totalWidth; }

struct PageRange {
  RecordNumber First;
  RecordNumber Last;

  bool Holds(RecordNumber record) const { return record >= First && record <= Last; }
};

// Pages count from 1, and the header takes the first slot of page 1.
constexpr PageRange PageBounds(int page, int recordsPerPage) {
  return {{(page - 1) * recordsPerPage + 1}, {page * recordsPerPage}};
}

class EntryPages {
 public:
  // `entryCount` is what the file's header says. No page is held until one is needed.
  EntryPages(const Disks& disks, std::string fileName, int totalWidth, RecordNumber entryCount);

  // The last record in use; the header's own number when there are no entrants.
  RecordNumber EntryCount() const { return entryCount_; }

  // Records up to the count are stored with their page. Those beyond it are forgotten when their page is left.
  void SetEntryCount(RecordNumber count);

  int PageOf(RecordNumber record) const { return (record.Value - 1) / recordsPerPage_ + 1; }
  PageRange BoundsOf(int page) const { return PageBounds(page, recordsPerPage_); }
  int CurrentPage() const { return page_; }  // 0 while none is held.

  // Saves the changes to the page that is held, then fetches another.
  void LoadEntryPage(int page);

  // Any entrant's record up to kRecordLimit; one never typed into is zero bytes. The view lasts until the next call.
  std::string_view Record(RecordNumber record);
  void Store(RecordNumber record, std::string_view text);

  // A record in use, on whatever page, without saving anything or leaving the page that is held.
  std::string Peek(RecordNumber record) const;

  // These move all later records, on whatever page, and change the count. An insert may also be just after the last
  // record, and needs the count to be below kRecordLimit.
  void Insert(RecordNumber record, std::string_view text);
  void Delete(RecordNumber record);

  // Makes all changes survive a power cut, the records before the header that counts them. The page stays held.
  void Save();

  // From now on, each save first marks what the times that it changes, clears or gives owe the time files, and leaves
  // the mark for PayTimesOwed. Reads the whole file.
  void WatchTimes(const Event& event);

  // From now on, each save that changes anything first marks the bib index as owed, for a caller that makes the index
  // anew only after saving, and leaves the mark for it to remove.
  void WatchIndex() { watchesIndex_ = true; }

 private:
  struct Stretch {
    RecordNumber First;
    std::string Bytes;
  };

  std::size_t SizeOf(RecordNumber first, RecordNumber last) const;
  std::string ReadStored(RecordNumber first, RecordNumber last) const;
  int Hold(RecordNumber record);
  int HoldToEnd(RecordNumber record);
  Stretch Unsaved() const;
  void SaveInPlace() const;
  void SaveWhole() const;

  const Disks* disks_;
  std::string fileName_;
  int recordsPerPage_;
  RecordNumber entryCount_;
  RecordNumber storedCount_;
  int page_ = 0;
  RecordBlock records_;  // The page and, from a move until it is saved, all that follows it.
  bool changed_ = false;
  bool moved_ = false;
  bool watchesIndex_ = false;
  std::shared_ptr<SavedTimes> times_;  // Shared by copies, which stand for the same file.
};

struct OpenedEntryFile {
  EntryPages Pages;
  bool IsNew = false;  // Created now, or one that counts no records: it has no index to be missed.
};

// A file that is missing or shorter than one record is created empty. That and one with a blank header are new, and
// the event's first bib index is deleted. One with a damaged header raises kErrFileCorrupt and is left untouched.
OpenedEntryFile OpenEntryFile(const Disks& disks, std::string_view fileName, int totalWidth);

}  // namespace lapwell
