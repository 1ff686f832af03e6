#include "listing/permanent_sort.h"

#include <string>

#include "event/bib_index.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

std::string SortTempFile(std::string_view fileName) { return std::string(fileName) + ".$$$"; }

// Only what is typed counts, not the computed times.
bool IsBlankRecord(std::string_view record, const ColumnLayout& layout) {
  return IsBlank(record.substr(0, layout.Columns[layout.NumLead].Offset));
}

struct SortedFile {
  std::string Bytes;
  bool Renumbers = false;  // Some record has moved, or is gone.
};

SortedFile Rearrange(const EntryList& sorted, const ColumnLayout& layout, const Progress& progress) {
  std::string records;
  RecordNumber count = kHeaderRecord;
  bool moved = false;
  for (int position = 0; position < sorted.Count(); ++position) {
    ReportProgress(progress, position + kFirstEntrant.Value);
    const std::string_view record = sorted.Record(position);
    if (IsBlankRecord(record, layout)) continue;
    records += record;
    ++count;
    moved = moved || sorted.Order[position] != count;
  }
  return {EntryHeader(count, layout.TotalWidth()) + records, moved || count != sorted.Entries.EntryCount};
}

void WriteWorkFile(const Disks& disks, std::string_view fileName, std::string_view bytes) {
  const FileFacts entryFile = Check(Locate(disks, fileName)).Facts.value_or(FileFacts{});
  File file = Check(FileCreate(disks, SortTempFile(fileName), Share::Compatible, entryFile.Permissions));
  Check(FileWriteFar(file, bytes));
  Check(FileClose(file));
}

// The sort file goes last: it holds ties settled by hand, while an index can always be made again.
void DeleteFilesOfRecordNumbers(const Disks& disks, std::string_view fileName, const ColumnLayout& layout) {
  for (int bibColumn = 1; layout.Find(ColumnKind::Bib, bibColumn); ++bibColumn) {
    Check(FileKillIfThere(disks, BibIndexName(fileName, bibColumn)));
  }
  Check(FileKillIfThere(disks, SortFileName(fileName)));
}

}  // namespace

void WriteSortedFile(const Disks& disks, std::string_view fileName, const ColumnLayout& layout, const EntryList& sorted,
                     const Progress& progress) {
  const SortedFile file = Rearrange(sorted, layout, progress);

  // The likely failures, a file that is protected or in use and a full disk, come before anything is deleted.
  const File held = Check(FileOpen(disks, fileName, Access::ReadWrite));
  WriteWorkFile(disks, fileName, file.Bytes);

  if (file.Renumbers) DeleteFilesOfRecordNumbers(disks, fileName, layout);
  Check(FileRename(disks, SortTempFile(fileName), fileName));
}

}  // namespace lapwell::listing
