/*
 * Keeps a list, in a mark beside the event, of the saved time files whose times the entry file has
 * yet to take. OweMerge adds a file to the list, PayMergeOwed merges the listed files in order and
 * removes the mark, and EndMerge closes a save that did its own merge. The mark goes only after
 * the entry file is written, so a stop in between means merging again, not a lost time.
 */
#include "event/merge_owed.h"

#include <algorithm>
#include <tuple>

#include "event/entry_file.h"
#include "event/mark_failures.h"
#include "event/save_times.h"
#include "toolkit/failure.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/storage/item_file.h"
#include "toolkit/storage/name_marks.h"

namespace lapwell {
namespace {

constexpr std::string_view KindText(TimeFileKind kind) { return kind == TimeFileKind::AutoPlacing ? "TP" : "TM"; }

std::string MergeOwedBytes(const std::vector<TimeFileId>& owed) {
  ItemWriter items;
  items.Line(static_cast<int>(owed.size()));
  for (const TimeFileId id : owed) items.Line(id.TimeNumber, KindText(id.Kind));
  return items.Bytes();
}

// Only what the writer writes is taken: anything else may name a file that was never saved.
std::vector<TimeFileId> ParseMergeOwed(const std::string& bytes) {
  std::vector<TimeFileId> owed;
  try {
    ItemReader items(bytes);
    // A mark names at least one file, so an empty list from ReadMergeOwed means that there is no
    // mark. Each time number can appear once for each of the two kinds.
    const int count = items.Number(1, 2 * kMaxTimeGroups);
    for (int item = 0; item < count; ++item) {
      const int timeNumber = items.Number(1, kMaxTimeGroups);
      const std::string kind = items.Text();
      if (kind != KindText(TimeFileKind::Regular) && kind != KindText(TimeFileKind::AutoPlacing)) {
        Raise(kErrFileCorrupt);
      }
      owed.push_back(
          {kind == KindText(TimeFileKind::Regular) ? TimeFileKind::Regular : TimeFileKind::AutoPlacing, timeNumber});
    }
  } catch (const Failure&) {
    // Whatever the reader raised becomes the one number that ReadMarkOrNameIt takes for an
    // unreadable mark.
    Raise(kErrFileCorrupt);
  }
  // Writing the list again and comparing also catches text after the last item.
  if (MergeOwedBytes(owed) != bytes) Raise(kErrFileCorrupt);
  return owed;
}

}  // namespace

std::string MergeOwedName(std::string_view fileName) { return MarkBesideName(fileName, kMergeOwedEnd); }

std::vector<TimeFileId> ReadMergeOwed(const Disks& disks, std::string_view fileName) {
  FileResult<std::string> bytes = ReadMarkBeside(disks, fileName, kMergeOwedEnd);
  if (bytes.Code == FileCode::FileNotFound) return {};
  return ParseMergeOwed(Check(std::move(bytes)));
}

// The bytes are not parsed, so a damaged mark counts as one that is there.
bool MergeOwedLeft(const Disks& disks, std::string_view fileName) {
  const FileCode code = ReadMarkBeside(disks, fileName, kMergeOwedEnd).Code;
  if (code == FileCode::FileNotFound) return false;
  Check(code);
  return true;
}

void OweMerge(const Disks& disks, std::string_view fileName, TimeFileId id) {
  std::vector<TimeFileId> owed =
      ReadMarkOrNameIt(MergeOwedName(fileName), [&] { return ReadMergeOwed(disks, fileName); });
  if (!owed.empty() && owed.back() == id) return;
  // A file saved again moves to the end: with 1 TM and 2 TM owed, saving 1 TM leaves 2 TM, 1 TM.
  std::erase(owed, id);
  owed.push_back(id);
  Check(WriteMarkBeside(disks, fileName, kMergeOwedEnd, MergeOwedBytes(owed)));
}

void PayMergeOwed(const Disks& disks, std::string_view fileName, const Event& event) {
  const std::vector<TimeFileId> owed = ReadMergeOwed(disks, fileName);
  if (owed.empty()) return;
  // Checked for the whole list before the entry file is read.
  if (std::ranges::any_of(owed, [&](TimeFileId id) { return id.TimeNumber > event.Settings.TimeGroups(); })) {
    Raise(kErrFileCorrupt);
  }
  if (Check(FileExists(disks, fileName))) {
    EntryFile entries = ReadEntryFile(disks, fileName, event.Layout.TotalWidth());
    bool merged = false;
    for (const TimeFileId id : owed) {
      const std::optional<TimeFile> times = ReadTimeFile(disks, fileName, id);
      // A save without rows deleted the file and merged nothing; what its rows gave is owed as gone rows.
      if (!times || times->Rows.empty()) continue;
      if (!event.Layout.Find(ColumnKind::Bib, times->BibColumn)) Raise(kErrFileCorrupt);
      if (!entries.HasEntrant(kFirstEntrant)) continue;
      std::ignore = MergeTimes(entries, event, *times, id.TimeNumber);
      merged = true;
    }
    // All merges are made in memory and written once, so a failure in the loop leaves the entry
    // file as it was.
    if (merged) Check(WriteEntryFile(disks, fileName, std::move(entries)));
  }
  Check(KillMarkBeside(disks, fileName, kMergeOwedEnd));
}

void EndMerge(const Disks& disks, std::string_view fileName, const Event& event, TimeFileId id) {
  // With no mark the list is empty and differs too, and PayMergeOwed then returns at once.
  if (ReadMergeOwed(disks, fileName) != std::vector<TimeFileId>{id}) return PayMergeOwed(disks, fileName, event);
  Check(KillMarkBeside(disks, fileName, kMergeOwedEnd));
}

}  // namespace lapwell
