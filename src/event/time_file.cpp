/*
 * Turns time files into rows and back. A file is a run of records of one length: the first holds
 * the number of the bib column, and each later one is a row packed as place, bib and time. Reader
 * and writer share the row length of the file's kind and the limit on the number of records.
 */
#include "event/time_file.h"

#include "event/layout.h"
#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/storage/records.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// What the bib and time leave of a row: 4 characters with automatic placing, 0 in a regular file.
constexpr int PlaceWidth(TimeFileKind kind) { return TimeRowLength(kind) - kBibWidth - kTimeGroupWidth; }

}  // namespace

std::string TimeFileName(std::string_view fileName, TimeFileId id) {
  return std::string(fileName) + (id.Kind == TimeFileKind::AutoPlacing ? ".TP" : ".TM") + std::to_string(id.TimeNumber);
}

Bib TimeRow::Bib() const { return {RoundedValue(BibText)}; }

std::string PackTimeRow(const TimeRow& row, TimeFileKind kind) {
  return FitRight(row.PlaceText, PlaceWidth(kind)) + FitRight(row.BibText, kBibWidth) +
         FitLeft(row.Time, kTimeGroupWidth);
}

TimeRow UnpackTimeRow(std::string_view bytes, TimeFileKind kind) {
  // Brought to full length first, so that a short input cannot put the cuts below past its end.
  const std::string row = FitLeft(bytes, TimeRowLength(kind));
  const int bibAt = PlaceWidth(kind);
  return {row.substr(0, bibAt), row.substr(bibAt, kBibWidth), row.substr(bibAt + kBibWidth)};
}

std::optional<TimeFile> ReadTimeFile(const Disks& disks, std::string_view fileName, TimeFileId id) {
  const int rowLength = TimeRowLength(id.Kind);
  // Reading one row beyond the limit lets a file that is too long be told from one that is exactly
  // full.
  const std::size_t oneRowTooMany = static_cast<std::size_t>(rowLength) * (kRecordLimit.Value + 1);
  FileResult<std::string> bytes = ReadWholeFile(disks, TimeFileName(fileName, id), oneRowTooMany);
  // Tested before Check, which would raise for a missing file as for other failures.
  if (bytes.Code == FileCode::FileNotFound) return std::nullopt;
  const RecordBlock rows{rowLength, Check(std::move(bytes))};
  if (rows.Count() == 0) return std::nullopt;
  // The count includes the header, so at most kRecordLimit less one rows are accepted, the same
  // bound that WriteTimeFile keeps.
  if (rows.Count() > kRecordLimit.Value) Raise(kErrFileCorrupt);

  TimeFile times{.BibColumn = RoundedValue(RecGet(rows, 1))};
  for (int row = 2; row <= rows.Count(); ++row) times.Rows.push_back(UnpackTimeRow(RecGet(rows, row), id.Kind));
  return times;
}

void WriteTimeFile(const Disks& disks, std::string_view fileName, TimeFileId id, const TimeFile& times) {
  const std::string name = TimeFileName(fileName, id);
  if (times.Rows.empty()) return Check(FileKillIfThere(disks, name));
  if (std::ssize(times.Rows) >= kRecordLimit.Value) Raise(kErrOutOfRange);  // It could not be read again.
  // The header is padded to a row's length so that rows fall on whole records: three regular rows
  // make 4 times 13, or 52 bytes.
  std::string bytes = FitLeft(SignedText(times.BibColumn), TimeRowLength(id.Kind));
  for (const TimeRow& row : times.Rows) bytes += PackTimeRow(row, id.Kind);
  Check(ReplaceFile(disks, name, bytes));
}

}  // namespace lapwell
