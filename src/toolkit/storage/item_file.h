// Text files of items: commas between the items of a line, texts in double quotes, CR LF after each line.
#pragma once

#include <string>
#include <string_view>

#include "platform/drives.h"
#include "toolkit/storage/files.h"

namespace lapwell {

// Takes items one at a time, whether commas or line ends part them. Past the last one it raises kErrFileCorrupt.
class ItemReader {
 public:
  explicit ItemReader(std::string bytes);

  std::string Text();

  // Raises kErrEventFileCorrupt unless the item is a whole number from `lowest` to `highest`.
  int Number(int lowest = -32768, int highest = 32767);

  // Any number but 0 is yes.
  bool Flag() { return Number() != 0; }

 private:
  std::string bytes_;
  std::size_t next_ = 0;
};

class ItemWriter {
 public:
  // Texts, numbers and flags (-1 and 0). A double quote inside a text would shift every later item, so it is written
  // as an apostrophe.
  template <class... Items>
  void Line(const Items&... items) {
    (Add(items), ...);
    bytes_.back() = '\r';
    bytes_ += '\n';
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  void Add(std::string_view text);
  void Add(const char* text) { Add(std::string_view(text)); }
  void Add(int number);
  void Add(bool flag) { Add(flag ? -1 : 0); }

  std::string bytes_;
};

// These raise the standard numbers: kErrFileNotFound, kErrPathNotFound, kErrDiskFull and so on.
ItemReader ReadItemFile(const Disks& disks, std::string_view name);
void WriteItemFile(const Disks& disks, std::string_view name, const ItemWriter& items);  // All or nothing.

// WriteItemFile in the two halves of a PendingFile.
PendingFile WritePendingItemFile(const Disks& disks, std::string_view name, const ItemWriter& items);
void PlaceItemFile(PendingFile& pending);

}  // namespace lapwell
