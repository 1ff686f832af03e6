#include "event/index_owed.h"

#include <optional>

#include "event/bib_index.h"
#include "event/settings.h"
#include "toolkit/failure.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Every save that owes an index owes the first bibs' one: those of later legs are made anew whenever they are used.
constexpr int kOwedBibColumn = 1;

std::string IndexOwedBytes(int bibColumn) { return std::to_string(bibColumn).append(kLineEnd); }

// One line, the bib column, exactly as written: anything else may be a mark that another change half wrote.
int ParseIndexOwed(std::string_view bytes) {
  if (!bytes.ends_with(kLineEnd)) Raise(kErrFileCorrupt);
  const std::string_view digits = bytes.substr(0, bytes.size() - kLineEnd.size());
  if (digits.size() != 1 || !IsDigit(digits.front())) Raise(kErrFileCorrupt);
  const int bibColumn = digits.front() - '0';
  if (bibColumn < 1 || bibColumn > kMaxTimeGroups) Raise(kErrFileCorrupt);
  return bibColumn;
}

}  // namespace

std::optional<int> ReadIndexOwed(const Disks& disks, std::string_view fileName) {
  FileResult<std::string> bytes = ReadMarkBeside(disks, fileName, kIndexOwedEnd);
  if (bytes.Code == FileCode::FileNotFound) return std::nullopt;
  return ParseIndexOwed(Check(std::move(bytes)));
}

std::string IndexOwedName(std::string_view fileName) { return MarkBesideName(fileName, kIndexOwedEnd); }

void OweIndex(const Disks& disks, std::string_view fileName) {
  Check(WriteMarkBeside(disks, fileName, kIndexOwedEnd, IndexOwedBytes(kOwedBibColumn)), kErrDiskFull);
}

bool IndexOwedLeft(const Disks& disks, std::string_view fileName) {
  const FileCode code = ReadMarkBeside(disks, fileName, kIndexOwedEnd).Code;
  if (code == FileCode::FileNotFound) return false;
  Check(code);
  return true;
}

void PayIndexOwed(const Disks& disks, std::string_view fileName, const ColumnLayout& layout) {
  const std::optional<int> bibColumn = ReadIndexOwed(disks, fileName);
  if (!bibColumn) return;
  if (!layout.Find(ColumnKind::Bib, *bibColumn)) Raise(kErrFileCorrupt);
  if (Check(FileExists(disks, fileName))) {
    // An entry file without entrants gets an empty index, which is as right as any.
    const RebuildResult made = RebuildBibIndex(disks, fileName, layout, *bibColumn);
    if (made.Status != IndexStatus::Ok) {
      Raise(made.Replaced == FileCode::Ok ? kErrIndexCorrupt : FileError(made.Replaced));
    }
  } else {
    // Nobody is left for the index to lead to.
    Check(FileKillIfThere(disks, BibIndexName(fileName, *bibColumn)));
  }
  IndexNoLongerOwed(disks, fileName);
}

void IndexNoLongerOwed(const Disks& disks, std::string_view fileName) {
  Check(KillMarkBeside(disks, fileName, kIndexOwedEnd));
}

}  // namespace lapwell
