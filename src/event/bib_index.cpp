/*
 * Keeps the file that leads from a bib to a record, and answers which entrant holds a bib. KeysOf
 * turns the entries into keys, which RebuildBibIndex writes out and IndexMatches compares with the
 * file. FindEntrant walks an open index and checks the records it is led to, whereas BibHolders
 * works from the records alone. Both settle a shared bib by the text order of BibKey, so a change
 * to the key affects both.
 */
#include "event/bib_index.h"

#include <algorithm>

#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// A pointer that no entry file can have becomes record 0.
RecordNumber RecordOf(const IndexResult& found) {
  // The range is tested in the pointer's own type, before the cast, so that a huge pointer is not
  // narrowed into a plausible record.
  return {found.Pointer <= static_cast<RecPtr>(kRecordLimit.Value) ? static_cast<int>(found.Pointer) : 0};
}

// The index may well be sound, and only the disk refuses it: that is what the operator is told.
void RaiseIfWriteProtected(FileCode code) {
  if (code == FileCode::WriteProtected) Raise(FileError(code));
}

std::vector<IndexEntry> KeysOf(const EntryFile& entries, const Column& column, const Progress& progress) {
  std::vector<IndexEntry> keys;
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    ReportProgress(progress, record.Value);
    const Bib bib = BibOf(entries.Record(record), column);
    if (bib != Bib{}) keys.push_back({BibKey(bib, record), static_cast<RecPtr>(record.Value)});
  }
  return keys;
}

}  // namespace

std::string BibIndexName(std::string_view fileName, int bibColumn) {
  return std::string(fileName) + ".dx" + std::to_string(bibColumn);
}

// The bib is padded to a fixed width so that its part of the key can be searched for alone, and 12
// does not match 120.
std::string BibKey(Bib bib, RecordNumber record) {
  return FitLeft(FitRight(bib.Value, kBibWidth) + "-" + std::to_string(record.Value), kBibIndexShape.KeyLength);
}

Bib BibOf(std::string_view record, const Column& column) { return {StrToInt(FieldOf(record, column))}; }

IndexStatus OpenBibIndex(IndexBlock& index, const Disks& disks, std::string_view fileName, int bibColumn) {
  const IndexStatus status = IndexOpen(index, disks, BibIndexName(fileName, bibColumn), kBibIndexShape);
  RaiseIfWriteProtected(index.OpenFailure);
  return status;
}

BibLookUp FindBib(IndexBlock& index, Bib bib) {
  const IndexResult found = IndexFind(index, FitRight(bib.Value, kBibWidth));
  return {found.Status, RecordOf(found)};
}

// Goes on from where the index stands, so no other look-up may come between. If the key after
// those of bib 12 belongs to bib 13, it lacks the prefix and the answer is NotFound.
BibLookUp FindBibAgain(IndexBlock& index, Bib bib) {
  const IndexResult next = IndexNext(index);
  if (next.Status == IndexStatus::Ok && !next.Key.starts_with(FitRight(bib.Value, kBibWidth))) {
    return {IndexStatus::NotFound};
  }
  return {next.Status, RecordOf(next)};
}

BibLookUp FindEntrant(IndexBlock& index, const EntryFile& entries, const Column& column, Bib bib) {
  if (bib == Bib{}) return {IndexStatus::NotFound};
  BibLookUp found = FindBib(index, bib);
  for (; found.Status == IndexStatus::Ok; found = FindBibAgain(index, bib)) {
    // HasEntrant comes first, so that the record is read only when it is in use. A stale key is
    // passed over for the bib's next one.
    if (entries.HasEntrant(found.Record) && BibOf(entries.Record(found.Record), column) == bib) break;
  }
  // When the loop runs out, this carries the status that ended it, which lets Check tell an absent
  // bib from a failed look-up.
  return found;
}

BibHolders::BibHolders(const EntryFile& entries, const Column& column) {
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    Add(BibOf(entries.Record(record), column), record);
  }
}

void BibHolders::Add(Bib bib, RecordNumber record) {
  if (bib == Bib{}) return;
  const auto [held, isNew] = first_.try_emplace(bib.Value, record);
  // Keys are compared as text, not records as numbers: for a shared bib, record 10 displaces
  // record 9. The outcome does not depend on the order of the Add calls.
  if (!isNew && BibKey(bib, record) < BibKey(bib, held->second)) held->second = record;
}

std::optional<RecordNumber> BibHolders::Of(Bib bib) const {
  const auto held = first_.find(bib.Value);
  if (held == first_.end()) return std::nullopt;
  return held->second;
}

std::optional<RecordNumber> Check(BibLookUp found) {
  if (found.Status == IndexStatus::NotFound) return std::nullopt;
  if (found.Status != IndexStatus::Ok) Raise(ErrorNumber{184 + static_cast<int>(found.Status)});
  return found.Record;
}

std::vector<std::string> BibKeysIn(IndexBlock& index) {
  std::vector<std::string> keys;
  for (IndexResult found = IndexFind(index, ""); found.Status == IndexStatus::Ok; found = IndexNext(index)) {
    keys.push_back(std::move(found.Key));
  }
  return keys;
}

bool IndexMatches(IndexBlock& index, const EntryFile& entries, const Column& column) {
  std::vector<IndexEntry> due = KeysOf(entries, column, {});
  // KeysOf gives record order and the index gives key order, so the keys are sorted first. The
  // record is part of the key, so comparing keys also compares records.
  std::ranges::sort(due, {}, &IndexEntry::Key);
  return std::ranges::equal(due, BibKeysIn(index), {}, &IndexEntry::Key);
}

RebuildResult RebuildBibIndex(const Disks& disks, std::string_view fileName, const ColumnLayout& layout, int bibColumn,
                              const Progress& progress) {
  const Column& column = layout.Nth(ColumnKind::Bib, bibColumn);
  const EntryFile entries = ReadEntryFile(disks, fileName, layout.TotalWidth());
  const IndexImage image = BuildIndex(kBibIndexShape, KeysOf(entries, column, progress));
  // Nothing has been written yet, so the old index stays as it was.
  if (image.Status != IndexStatus::Ok) return {.Status = image.Status};
  // Another program may make the same index from the same entries meanwhile; either one's will do.
  const FileCode replaced = ReplaceFile(disks, BibIndexName(fileName, bibColumn), image.Bytes, Rivals::Allowed);
  RaiseIfWriteProtected(replaced);
  if (replaced != FileCode::Ok) return {.Status = IndexStatus::CannotCreate, .Replaced = replaced};
  return {.NoEntries = entries.EntryCount < kHeaderRecord};
}

}  // namespace lapwell
