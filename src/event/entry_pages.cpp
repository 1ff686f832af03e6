#include "event/entry_pages.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "event/bib_index.h"
#include "event/index_owed.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"

namespace lapwell {
namespace {

// Nothing when the file is missing or too short to have a header.
std::optional<RecordNumber> StoredCount(const Disks& disks, std::string_view fileName, int totalWidth) {
  const FileResult<std::string> header = ReadWholeFile(disks, fileName, totalWidth);
  if (header.Code == FileCode::FileNotFound) return std::nullopt;
  Check(header.Code);
  if (std::ssize(header.Value) < totalWidth) return std::nullopt;
  return ReadEntryHeader(header.Value);
}

}  // namespace

EntryPages::EntryPages(const Disks& disks, std::string fileName, int totalWidth, RecordNumber entryCount)
    : disks_(&disks),
      fileName_(std::move(fileName)),
      recordsPerPage_(RecordsPerPage(totalWidth)),
      entryCount_(std::max(entryCount, kHeaderRecord)),
      storedCount_(entryCount),
      records_{totalWidth} {}

void EntryPages::SetEntryCount(RecordNumber count) {
  if (count < kHeaderRecord) Raise(kErrOutOfRange);
  if (count == entryCount_) return;
  if (count > entryCount_) Hold(count);
  entryCount_ = count;
  changed_ = true;
}

void EntryPages::LoadEntryPage(int page) {
  if (page < 1 || page > PageOf(kRecordLimit)) Raise(kErrOutOfRange);
  if (page == page_) return;
  if (changed_) Save();
  const PageRange bounds = BoundsOf(page);
  records_.Bytes = ReadStored(bounds.First, std::min(bounds.Last, entryCount_));
  records_.Bytes.resize(SizeOf(bounds.First, bounds.Last));
  page_ = page;
}

std::string_view EntryPages::Record(RecordNumber record) { return RecGet(records_, Hold(record)); }

void EntryPages::Store(RecordNumber record, std::string_view text) {
  const std::string copy(text);  // It may be a view of the page that is about to be left.
  const int slot = Hold(record);
  if (RecGet(records_, slot) == copy) return;
  RecPut(records_, slot, copy);
  changed_ = true;
}

std::string EntryPages::Peek(RecordNumber record) const {
  const int slot = record.Value - BoundsOf(page_).First.Value + 1;
  return slot >= 1 && slot <= records_.Count() ? std::string(RecGet(records_, slot)) : ReadStored(record, record);
}

void EntryPages::Insert(RecordNumber record, std::string_view text) {
  if (entryCount_ >= kRecordLimit || record > entryCount_ + 1) Raise(kErrOutOfRange);
  if (std::ssize(text) != records_.RecordLength) Raise(kErrRecordLength);
  const std::string copy(text);
  const int slot = HoldToEnd(record);
  RecInsert(records_, slot, records_.Count());
  RecPut(records_, slot, copy);
  if (times_) times_->Insert(record);
  ++entryCount_;
  changed_ = moved_ = true;
}

void EntryPages::Delete(RecordNumber record) {
  if (record > entryCount_) Raise(kErrOutOfRange);
  const int slot = HoldToEnd(record);
  RecDelete(records_, slot, records_.Count());
  if (times_) times_->Delete(record);
  entryCount_ = entryCount_ - 1;
  changed_ = moved_ = true;
}

void EntryPages::Save() {
  if (times_) {
    const Stretch unsaved = Unsaved();
    OweTimes(*disks_, fileName_, times_->Owed(unsaved.First, unsaved.Bytes, entryCount_));
    times_->Keep(unsaved.First, unsaved.Bytes);
  }
  if (watchesIndex_ && changed_) OweIndex(*disks_, fileName_);
  // Stopped half-way, a write in place would lose a moved record, or leave a new file without its header.
  if (moved_ || storedCount_ < kHeaderRecord) {
    SaveWhole();
  } else {
    SaveInPlace();
  }
  storedCount_ = entryCount_;
  changed_ = moved_ = false;
  if (records_.Count() > recordsPerPage_) records_.Bytes.resize(SizeOf({1}, {recordsPerPage_}));
}

void EntryPages::WatchTimes(const Event& event) {
  const EntryFile entries = ReadEntryFile(*disks_, fileName_, records_.RecordLength);
  times_ = std::make_shared<SavedTimes>(event, entries);
}

// The number of bytes in records `first` to `last`.
std::size_t EntryPages::SizeOf(RecordNumber first, RecordNumber last) const {
  return static_cast<std::size_t>(std::max(last.Value - first.Value + 1, 0)) * records_.RecordLength;
}

std::string EntryPages::ReadStored(RecordNumber first, RecordNumber last) const {
  std::string bytes(SizeOf(first, last), '\0');
  if (last < std::max(first, kFirstEntrant)) return bytes;
  File file = Check(FileOpen(*disks_, fileName_, Access::Read));
  Check(FileSeekRec(file, records_.RecordLength, first.Value));
  Check(FileReadFar(file, bytes), kErrShortRead);
  return bytes;
}

// Fetches the record's page, and returns its slot there.
int EntryPages::Hold(RecordNumber record) {
  if (record < kFirstEntrant || record > kRecordLimit) Raise(kErrOutOfRange);
  LoadEntryPage(PageOf(record));
  return record.Value - BoundsOf(page_).First.Value + 1;
}

// As Hold, with all the records after the page and a blank one after those.
int EntryPages::HoldToEnd(RecordNumber record) {
  const int slot = Hold(record);
  records_.Bytes += ReadStored(BoundsOf(page_).First + records_.Count(), entryCount_);
  records_.Bytes.append(records_.RecordLength, '\0');
  return slot;
}

// The records in use that a save takes from memory. Where the count has jumped ahead of the file, blank ones fill the
// gap.
EntryPages::Stretch EntryPages::Unsaved() const {
  if (!changed_ || page_ == 0) return {kFirstEntrant};
  const RecordNumber held = BoundsOf(page_).First;
  const RecordNumber first = std::max(held, kFirstEntrant);
  const RecordNumber last = std::min(held + records_.Count() - 1, entryCount_);
  Stretch unsaved{std::clamp(storedCount_ + 1, kFirstEntrant, first)};
  unsaved.Bytes.assign(SizeOf(unsaved.First, std::min(first - 1, last)), '\0');
  unsaved.Bytes.append(records_.Bytes, SizeOf(held, first - 1), SizeOf(first, last));
  return unsaved;
}

void EntryPages::SaveInPlace() const {
  File file = Check(FileOpen(*disks_, fileName_, Access::ReadWrite));
  const auto write = [&](RecordNumber at, std::string_view bytes) {
    Check(FileSeekRec(file, records_.RecordLength, at.Value));
    Check(FileWriteFar(file, bytes), kErrDiskFull);
  };
  const Stretch unsaved = Unsaved();
  write(unsaved.First, unsaved.Bytes);
  if (entryCount_ > storedCount_) Check(FileCommit(file), kErrDiskFull);
  write(kHeaderRecord, EntryHeader(entryCount_, records_.RecordLength));
  Check(FileClose(file), kErrDiskFull);
}

void EntryPages::SaveWhole() const {
  EntryFile entries = ReadEntryFile(*disks_, fileName_, records_.RecordLength);
  std::string& bytes = entries.Records.Bytes;
  if (bytes.empty()) bytes.resize(records_.RecordLength);

  const Stretch unsaved = Unsaved();
  const std::size_t offset = SizeOf(kHeaderRecord, unsaved.First - 1);
  if (offset > bytes.size()) Raise(kErrShortRead);
  bytes.replace(offset, unsaved.Bytes.size(), unsaved.Bytes);
  entries.EntryCount = entryCount_;
  Check(WriteEntryFile(*disks_, fileName_, std::move(entries)), kErrDiskFull);
}

OpenedEntryFile OpenEntryFile(const Disks& disks, std::string_view fileName, int totalWidth) {
  const std::optional<RecordNumber> count = StoredCount(disks, fileName, totalWidth);
  if (!count) {
    File file = Check(FileCreate(disks, fileName), kErrDiskFull);
    Check(FileClose(file), kErrDiskFull);
  }
  // A file that counts no records starts afresh as well. Its records are kept, but no key may lead to them; an index
  // that cannot be deleted does no harm, since look-ups check the record that they are led to.
  const bool isNew = count.value_or(RecordNumber{}) == RecordNumber{};
  if (isNew) std::ignore = FileKill(disks, BibIndexName(fileName, 1));
  return {.Pages = EntryPages(disks, std::string(fileName), totalWidth, count.value_or(RecordNumber{})),
          .IsNew = isNew};
}

}  // namespace lapwell
