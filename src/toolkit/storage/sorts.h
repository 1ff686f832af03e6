// The suite's sorts. SortFarRecords is not stable, and which of two equal times is listed first follows from its exact
// steps: it must not be swapped for the standard library's sort, whose steps differ between machines.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/storage/records.h"

namespace lapwell {

// Bytes compare as signed values, so 128 to 255 come before 0 to 127.
bool KeyBefore(std::string_view a, std::string_view b);

// Sorts the records on their bytes `keyFirst` to `keyLast`, counted from 1, in the order of KeyBefore.
void SortFarRecords(RecordBlock& block, int keyFirst, int keyLast);

// The same steps on any `count` things, numbered from 0, that can be compared and swapped.
void SortByPosition(int count, const std::function<bool(int, int)>& before, const std::function<void(int, int)>& swap);

// The same steps on records that are structs.
template <class Record, class Before>
void SortFarRecords(std::vector<Record>& records, Before before) {
  SortByPosition(
      static_cast<int>(records.size()), [&](int a, int b) { return before(records[a], records[b]); },
      [&](int a, int b) { std::swap(records[a], records[b]); });
}

// The positions of the keys, from 0, in ascending order of key. Equal keys keep their order.
std::vector<int> SortInts(std::span<const int> keys);

}  // namespace lapwell
