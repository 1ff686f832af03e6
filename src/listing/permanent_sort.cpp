#include "listing/permanent_sort.h"

#include <optional>
#include <string>

#include "event/entry_check.h"
#include "event/index_owed.h"
#include "listing/renumbered_sort_file.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

std::optional<FileFacts> FactsOf(const Disks& disks, std::string_view name) { return Check(Locate(disks, name)).Facts; }

bool Exists(const Disks& disks, std::string_view name) { return FactsOf(disks, name).has_value(); }

// Only what is typed counts, not the computed times.
bool IsBlankRecord(std::string_view record, const ColumnLayout& layout) {
  return IsBlank(record.substr(0, layout.Columns[layout.NumLead].Offset));
}

struct SortedFile {
  std::string Bytes;
  NewNumbers Moves;
  bool Renumbers = false;  // Some record has moved, or is gone.
};

SortedFile Rearrange(const EntryList& sorted, const ColumnLayout& layout, const Progress& progress) {
  std::string records;
  NewNumbers moves(sorted.Entries.EntryCount.Value + 1);
  RecordNumber count = kHeaderRecord;
  bool moved = false;
  for (int position = 0; position < sorted.Count(); ++position) {
    ReportProgress(progress, position + kFirstEntrant.Value);
    const std::string_view record = sorted.Record(position);
    if (IsBlankRecord(record, layout)) continue;
    records += record;
    ++count;
    const RecordNumber old = sorted.Order[position];
    moves[old.Value] = count;
    moved = moved || old != count;
  }
  return {EntryHeader(count, layout.TotalWidth()) + records, std::move(moves),
          moved || count != sorted.Entries.EntryCount};
}

// A sort file that does not fit the old records is of no use to placing, and would not fit the new ones either.
std::string NewSortFile(const Disks& disks, std::string_view fileName, const NewNumbers& moves) {
  const std::string name = SortFileName(fileName);
  if (!Exists(disks, name)) return {};
  const std::string rows = Check(ReadWholeFile(disks, name, std::string::npos));
  return RenumberedSortFile(rows, moves).value_or("");
}

void WriteWorkFile(const Disks& disks, const std::string& name, std::string_view bytes,
                   std::optional<unsigned> permissions) {
  File file = Check(FileCreate(disks, name, Share::Compatible, permissions), kErrDiskFull);
  Check(FileWriteFar(file, bytes), kErrDiskFull);
  Check(FileClose(file), kErrDiskFull);
}

}  // namespace

void WriteSortedFile(const Disks& disks, std::string_view fileName, const ColumnLayout& layout, const EntryList& sorted,
                     const Progress& progress) {
  // Written anew, a damaged file would lose the record that it ends inside, and its count would no longer tell that
  // entrants are missing.
  if (CheckEntryFile(sorted.Entries) == EntryFinding::Damaged) Raise(kErrFileCorrupt);
  const SortedFile file = Rearrange(sorted, layout, progress);
  const File held = Check(FileOpen(disks, fileName, Access::ReadWrite));
  const std::string sortFile = SortFileName(fileName);
  try {
    WriteWorkFile(disks, SortWorkName(fileName, SortWork::NewEntries), file.Bytes,
                  FactsOf(disks, fileName)->Permissions);
    if (file.Renumbers) {
      const std::optional<FileFacts> old = FactsOf(disks, sortFile);
      WriteWorkFile(disks, SortWorkName(fileName, SortWork::NewSortFile), NewSortFile(disks, fileName, file.Moves),
                    old ? std::optional(old->Permissions) : std::nullopt);
      OweIndex(disks, fileName);
      if (old) Check(FileRename(disks, sortFile, SortWorkName(fileName, SortWork::OldSortFile)));
    }
    Check(FileRename(disks, SortWorkName(fileName, SortWork::NewEntries), fileName));
  } catch (const Failure&) {
    // Once NAME.$$$ has gone, the new entry file stands, even if the rename then failed to make itself safe. What is
    // not put right here is left for FinishPermanentSort, which tells the same from the files.
    try {
      if (Exists(disks, SortWorkName(fileName, SortWork::NewEntries))) FinishPermanentSort(disks, fileName, layout);
    } catch (const Failure&) {
    }
    throw;
  }
}

}  // namespace lapwell::listing
