// Fixed-length records back to back in memory, numbered from 1. A number outside the block raises kErrOutOfRange.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lapwell {

struct RecordBlock {
  int RecordLength = 1;
  std::string Bytes;  // A remainder after the last whole record is ignored.

  int Count() const { return static_cast<int>(Bytes.size() / RecordLength); }
};

// `count` records of zero bytes.
RecordBlock MakeRecordBlock(int recordLength, int count);

// The view lasts until the block is resized.
std::string_view RecGet(const RecordBlock& block, int n);

// A record of another length raises kErrRecordLength.
void RecPut(RecordBlock& block, int n, std::string_view record);

// Moves records `n` to `count` - 1 up by one. Record `n` keeps its contents until it is written.
void RecInsert(RecordBlock& block, int n, int count);

// Moves records `n` + 1 to `count` down by one. Record `count` keeps its contents.
void RecDelete(RecordBlock& block, int n, int count);

enum class LetterCase { Matters, Ignored };

// The offset of the first `text` in `area` at or after `from`. An empty text is never found.
std::optional<std::size_t> RecSearch(std::string_view area, std::size_t from, std::string_view text,
                                     LetterCase letterCase);

}  // namespace lapwell
