/*
 * Reads and writes text files of items, and turns the codes of the file layer into raised errors.
 * ItemReader takes a whole file as one string and moves next_ past each item and its separator;
 * Number and Flag build on Text. ItemWriter gathers lines in memory, and they reach the disk in
 * one step, or in two with WritePendingItemFile and then PlaceItemFile.
 */
#include "toolkit/storage/item_file.h"

#include <algorithm>
#include <charconv>

#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

constexpr std::size_t kLargestItemFile = 1 << 20;

void CheckItemFile(FileCode code, ErrorNumber whenShort) {
  // The cases have no break and rely on Raise not returning. Every other code, Ok included, goes
  // on to Check.
  switch (code) {
    case FileCode::FileNotFound: Raise(kErrFileNotFound);
    case FileCode::PathNotFound:
    case FileCode::InvalidDrive: Raise(kErrPathNotFound);
    case FileCode::TooManyOpenFiles: Raise(kErrTooManyFiles);
    case FileCode::BadName: Raise(kErrBadFileName);
    case FileCode::DeviceFault: Raise(kErrDeviceFault);
    case FileCode::WriteProtected: Raise(kErrWriteProtected);
    case FileCode::NotReady: Raise(kErrDiskNotReady);
    default: Check(code, whenShort);
  }
}

}  // namespace

ItemReader::ItemReader(std::string bytes) : bytes_(std::move(bytes)) {}

std::string ItemReader::Text() {
  while (next_ < bytes_.size() && IsBlank(bytes_[next_])) ++next_;
  if (next_ >= bytes_.size()) Raise(kErrFileCorrupt);

  const bool quoted = bytes_[next_] == '"';
  const std::size_t close = quoted ? bytes_.find('"', next_ + 1) : next_;
  if (close == std::string::npos) Raise(kErrFileCorrupt);
  // Searching from the closing quote keeps commas inside a text: "a,b",5 gives a,b and then 5.
  // Without a further separator the item runs to the end of the file, and next_ ends one past it.
  const std::size_t end = std::min(bytes_.find_first_of(",\r\n", close), bytes_.size());
  std::string text = quoted ? bytes_.substr(next_ + 1, close - next_ - 1) : STRIP(bytes_.substr(next_, end - next_));
  next_ = end + 1;
  return text;
}

int ItemReader::Number(int lowest, int highest) {
  const std::string text = Text();
  const char* const end = text.data() + text.size();
  int number = 0;
  const std::from_chars_result parsed = std::from_chars(text.data(), end, number);
  // The whole item must be used up, so 12x is refused, and so is an empty item.
  if (parsed.ec != std::errc() || parsed.ptr != end || number < lowest || number > highest) Raise(kErrEventFileCorrupt);
  return number;
}

void ItemWriter::Add(std::string_view text) {
  bytes_ += '"';
  for (const char c : text) bytes_ += c == '"' ? '\'' : c;
  // Each item ends in a comma, and Line turns the last one into the CR: "a",5, becomes "a",5 and
  // CR LF.
  bytes_ += "\",";
}

void ItemWriter::Add(int number) { bytes_ += std::to_string(number) + ','; }

ItemReader ReadItemFile(const Disks& disks, std::string_view name) {
  FileResult<std::string> bytes = ReadWholeFile(disks, name, kLargestItemFile);
  CheckItemFile(bytes.Code, kErrFileCorrupt);
  return ItemReader(std::move(bytes.Value));
}

void WriteItemFile(const Disks& disks, std::string_view name, const ItemWriter& items) {
  CheckItemFile(ReplaceFile(disks, name, items.Bytes()), kErrDiskFull);
}

PendingFile WritePendingItemFile(const Disks& disks, std::string_view name, const ItemWriter& items) {
  FileResult<PendingFile> pending = WritePendingFile(disks, name, items.Bytes());
  CheckItemFile(pending.Code, kErrDiskFull);
  return std::move(pending.Value);
}

void PlaceItemFile(PendingFile& pending) { CheckItemFile(PlacePendingFile(pending), kErrDiskFull); }

}  // namespace lapwell
