#include "toolkit/storage/sorts.h"

#include <algorithm>
#include <numeric>

#include "toolkit/failure.h"

namespace lapwell {
namespace {

using Before = std::function<bool(int, int)>;
using Swap = std::function<void(int, int)>;

struct Partition {
  int First;
  int Last;

  int Size() const { return Last - First + 1; }
};

// Puts the first, middle and last record in order, and returns the middle.
int MedianOfThree(Partition part, const Before& before, const Swap& swap) {
  const int middle = part.First + part.Size() / 2;
  if (before(part.Last, middle)) swap(middle, part.Last);
  if (before(part.Last, part.First)) swap(part.First, part.Last);
  if (before(middle, part.First)) swap(part.First, middle);
  return middle;
}

// Where the scans meet on a record, it belongs to both halves and is settled by sorting them.
std::pair<Partition, Partition> Divide(Partition part, const Before& before, const Swap& swap) {
  int pivot = MedianOfThree(part, before, swap);
  int i = part.First;
  int j = part.Last;
  do {
    while (before(i, pivot)) ++i;
    while (before(pivot, j)) --j;
    if (i < j) {
      swap(i, j);
      if (pivot == i || pivot == j) pivot = i + j - pivot;
    }
    if (i <= j) {
      ++i;
      --j;
    }
  } while (i < j);
  return {{part.First, j}, {i, part.Last}};
}

}  // namespace

bool KeyBefore(std::string_view a, std::string_view b) {
  const auto asSigned = [](char byte) { return static_cast<signed char>(byte); };
  return std::ranges::lexicographical_compare(a, b, {}, asSigned, asSigned);
}

void SortFarRecords(RecordBlock& block, int keyFirst, int keyLast) {
  if (keyFirst < 1 || keyLast < keyFirst || keyLast > block.RecordLength) Raise(kErrOutOfRange);
  const auto record = [&](int n) { return &block.Bytes[static_cast<std::size_t>(n) * block.RecordLength]; };
  const auto key = [&](int n) { return std::string_view(record(n) + keyFirst - 1, keyLast - keyFirst + 1); };
  SortByPosition(
      block.Count(), [&](int a, int b) { return KeyBefore(key(a), key(b)); },
      [&](int a, int b) { std::swap_ranges(record(a), record(a) + block.RecordLength, record(b)); });
}

void SortByPosition(int count, const Before& before, const Swap& swap) {
  std::vector<Partition> pending{{0, count - 1}};
  while (!pending.empty()) {
    const Partition part = pending.back();
    pending.pop_back();
    if (part.Size() < 2) continue;
    // The smaller half goes on top, which keeps the stack short.
    auto [smaller, larger] = Divide(part, before, swap);
    if (smaller.Size() > larger.Size()) std::swap(smaller, larger);
    pending.push_back(larger);
    pending.push_back(smaller);
  }
}

std::vector<int> SortInts(std::span<const int> keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int position) { return keys[position]; });
  return order;
}

}  // namespace lapwell
