#include "toolkit/storage/records.h"

#include <algorithm>
#include <cstring>

#include "toolkit/failure.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

std::size_t OffsetOf(const RecordBlock& block, int n) {
  if (n < 1 || n > block.Count()) Raise(kErrOutOfRange);
  return static_cast<std::size_t>(n - 1) * block.RecordLength;
}

// The number of bytes from record `n` to record `count`.
std::size_t Distance(const RecordBlock& block, int n, int count) {
  if (n > count) Raise(kErrOutOfRange);
  return OffsetOf(block, count) - OffsetOf(block, n);
}

}  // namespace

RecordBlock MakeRecordBlock(int recordLength, int count) {
  return {recordLength, std::string(static_cast<std::size_t>(recordLength) * count, '\0')};
}

std::string_view RecGet(const RecordBlock& block, int n) {
  return std::string_view(block.Bytes).substr(OffsetOf(block, n), block.RecordLength);
}

void RecPut(RecordBlock& block, int n, std::string_view record) {
  if (std::ssize(record) != block.RecordLength) Raise(kErrRecordLength);
  std::memmove(&block.Bytes[OffsetOf(block, n)], record.data(), record.size());
}

void RecInsert(RecordBlock& block, int n, int count) {
  char* const record = &block.Bytes[OffsetOf(block, n)];
  std::memmove(record + block.RecordLength, record, Distance(block, n, count));
}

void RecDelete(RecordBlock& block, int n, int count) {
  char* const record = &block.Bytes[OffsetOf(block, n)];
  std::memmove(record, record + block.RecordLength, Distance(block, n, count));
}

std::optional<std::size_t> RecSearch(std::string_view area, std::size_t from, std::string_view text,
                                     LetterCase letterCase) {
  if (text.empty() || from >= area.size()) return std::nullopt;
  const auto same = [&](char a, char b) { return letterCase == LetterCase::Matters ? a == b : UpCase(a) == UpCase(b); };
  const auto* const match = std::search(area.begin() + from, area.end(), text.begin(), text.end(), same);
  if (match == area.end()) return std::nullopt;
  return match - area.begin();
}

}  // namespace lapwell
