/*
 * Does the file work of making one event from another: CopyEntries writes an entry file without
 * times, and PutDraftInPlace swaps a finished draft for what the event holds. NewEventFiles gives
 * the files in the order entry file, index, description, and the swap depends on the description
 * being last. OldOnlyFiles gives the remaining files of an old event. CopyEntries and
 * PutDraftInPlace raise when a file call fails, while the two discards ignore it.
 */
#include "series/event_copy.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "event/bib_index.h"
#include "event/data_files.h"
#include "event/drafts.h"
#include "event/event_file.h"
#include "event/replacement.h"
#include "platform/code_page.h"
#include "toolkit/failure.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/storage/files.h"
#include "toolkit/storage/paths.h"

namespace lapwell::series {
namespace {

std::string Folded(std::string_view text) {
  std::string folded(text);
  std::ranges::transform(folded, folded.begin(), FoldCase);
  return folded;
}

// The same for all spellings of an event's path. One that leads nowhere can only be taken as it is written.
std::string Identity(const Disks& disks, std::string_view path) {
  const std::string description = EventFileName(path);
  const FileResult<Location> at = Locate(disks, description);
  return at.Failed() ? Folded(description) : JoinHostPath(at.Value.Folder, Folded(LastName(description)));
}

// What a new event consists of, its description last.
std::array<std::string, 3> NewEventFiles(std::string_view path) {
  return {std::string(path), BibIndexName(path, 1), EventFileName(path)};
}

// What an old event may hold that a new one does not replace, in the order in which they are to go.
std::vector<std::string> OldOnlyFiles(std::string_view path) {
  const auto replaced = NewEventFiles(path);
  std::vector<std::string> names = EventDataFiles(path);
  // Names are compared as text. One that EventDataFiles spelt differently would stay in the list
  // and be deleted before its draft could replace it.
  std::erase_if(names, [&](const std::string& name) { return std::ranges::count(replaced, name) > 0; });
  return names;
}

std::string WithoutTimes(std::string_view entrant, const ColumnLayout& layout) {
  using enum ColumnKind;
  std::string record(entrant);
  for (const Column& column : layout.Columns) {
    const ColumnKind kind = column.Kind;
    // Every column of these kinds is emptied, not just the first, so the times of repeated legs go
    // too.
    if (kind == Hours || kind == Minutes || kind == Seconds || kind == Computed) SetField(record, column, "");
  }
  return record;
}

}  // namespace

bool NamesOneEventTwice(const Disks& disks, const CopyList& list) {
  std::set<std::string> events;
  for (const ListedEvent& event : list) events.insert(Identity(disks, event.Path));
  // Spellings of one event fall together in the set: three paths of which two lead to the same
  // event leave 2 entries, fewer than 3.
  return events.size() < list.size();
}

bool EventExists(const Disks& disks, std::string_view path) {
  const auto exists = [&](const std::string& name) {
    const FileResult<bool> found = FileExists(disks, name);
    // The missing directory has to be tested first, because Check would raise it like any other
    // failure.
    return found.Code != FileCode::PathNotFound && Check(found);
  };
  return std::ranges::any_of(NewEventFiles(path), exists) || std::ranges::any_of(OldOnlyFiles(path), exists);
}

void CopyEntries(const Disks& disks, std::string_view source, std::string_view destination, const ColumnLayout& layout,
                 const Progress& progress) {
  EntryFile entries = ReadEntryFile(disks, source, layout.TotalWidth());
  RecordBlock& records = entries.Records;
  if (records.Count() > 0 && entries.EntryCount < kHeaderRecord) Raise(FileError(FileCode::FileNotFound));
  if (entries.LastRecord() < entries.EntryCount) Raise(kErrShortRead);

  // After the check above this can only shorten the block, dropping what lies beyond the count; a
  // block that was too short would be filled up with zero bytes. A count of 40 with records of 100
  // bytes keeps 4000 bytes, and record 40 is the last to be rewritten.
  records.Bytes.resize(static_cast<std::size_t>(entries.EntryCount.Value) * records.RecordLength);
  for (RecordNumber record = kFirstEntrant; record <= entries.EntryCount; ++record) {
    RecPut(records, record.Value, WithoutTimes(entries.Record(record), layout));
    ReportProgress(progress, record.Value);
  }
  Check(ReplaceFile(disks, destination, records.Bytes), kErrDiskFull);
}

void PutDraftInPlace(const Disks& disks, std::string_view path) {
  const auto drafts = NewEventFiles(DraftName(path));
  const auto proper = NewEventFiles(path);
  // The draft's description is renamed last, so without it there is nothing left to do. Going on
  // would delete the description that an earlier call has just put in place.
  if (!Check(FileExists(disks, drafts.back()))) return;

  Check(FileKillIfThere(disks, proper.back()));
  EraseDeadWorkFiles(disks, path);
  // On a repeated call the entry file or index may already be the new one. OldOnlyFiles leaves
  // both out, so they survive this.
  for (const std::string& name : OldOnlyFiles(path)) Check(FileKillIfThere(disks, name));
  // A stop after the first rename leaves the draft's description where it was, so the next call
  // gets past the check at the top, skips the entry file and goes on with the index.
  for (std::size_t i = 0; i < drafts.size(); ++i) {
    // A draft that is gone was renamed by an earlier try. The rest replace their old files in one step each.
    if (const FileCode code = FileRename(disks, drafts[i], proper[i]); code != FileCode::FileNotFound) Check(code);
  }
}

void DiscardDraft(const Disks& disks, std::string_view path) {
  for (const std::string& name : DraftFiles(path)) std::ignore = FileKill(disks, name);
}

void DiscardEvent(const Disks& disks, std::string_view path) {
  DiscardDraft(disks, path);
  // This goes by name alone and would delete the files of an old event just as well.
  for (const std::string& name : NewEventFiles(path)) std::ignore = FileKill(disks, name);
}

}  // namespace lapwell::series
