/*
 * Turns the chosen columns into one text key for each record and sorts the record numbers by it.
 * KeyColumnsOf supplies the columns of a SortRule, BuildSortKeys fills the slots, and
 * SortKeyBuffer sorts them and keeps the entrants. CheckSortKeys has to pass before KeyColumnsOf,
 * which uses the numbers as indexes, and FitsKeyBuffer has to be asked separately, since
 * BuildSortKeys does not test the limit.
 */
#include "listing/sort_keys.h"

#include <algorithm>

#include "listing/letter_order.h"
#include "toolkit/storage/sorts.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

constexpr int kKeyBufferLimit = 64005;
constexpr int kRecordNumberWidth = 4;

// What one slot counts towards the limit.
int KeyLength(const SortRule& rule) {
  int length = kRecordNumberWidth;
  for (const Column& column : rule.KeyColumns) length += column.ColWidth;
  return length;
}

std::string KeyOf(std::string_view record, const SortRule& rule) {
  std::string key;
  for (const Column& column : rule.KeyColumns) {
    std::string text(FieldOf(record, column));
    // This comes before the names are reversed, because ReversedName finds the ends of words by '
    // ' alone.
    for (char& c : text) c = IsBlank(c) ? ' ' : UpCase(c);
    key += column.Kind == ColumnKind::Name && rule.ReverseNames ? ReversedName(text) : text;
  }
  return AlphabeticalKey(key);
}

}  // namespace

std::optional<KeyMistake> CheckSortKeys(const SortKeys& keys, int numLead) {
  if (keys.front() == 0) return KeyMistake::NoPrimaryKey;
  if (std::ranges::any_of(keys, [&](int key) { return key < 0 || key > numLead; })) return KeyMistake::NoSuchField;
  return std::nullopt;
}

std::vector<Column> KeyColumnsOf(const SortKeys& keys, const ColumnLayout& layout) {
  std::vector<Column> columns;
  for (const int key : keys) {
    // Gaps close up: keys 3, 0, 1, 0 give the third column and then the first.
    if (key != 0) columns.push_back(layout.Columns[key - 1]);
  }
  return columns;
}

bool FitsKeyBuffer(const SortRule& rule, RecordNumber entryCount) {
  // With key columns 30 wide a slot counts 34, so 1882 records fit (63988) and 1883 do not
  // (64022).
  return entryCount.Value * KeyLength(rule) < kKeyBufferLimit;
}

// "ANN LEE JONES" becomes "LEE ANN JONES": only the first two words change places, and the rest
// follows as it was.
std::string ReversedName(std::string_view name) {
  // The two blanks end the first and the second word of a name that fills its column.
  const std::string words = std::string(TrimCtl(name, Trim::Left)) + "  ";
  const std::size_t firstEnd = words.find(' ');
  const std::size_t secondEnd = words.find(' ', firstEnd + 1);
  const std::string first = words.substr(0, firstEnd);
  const std::string second = words.substr(firstEnd + 1, secondEnd - firstEnd - 1);
  return FitLeft(second + " " + first + words.substr(secondEnd), name.size());
}

KeyBuffer BuildSortKeys(const EntryFile& entries, const SortRule& rule, const Progress& progress) {
  KeyBuffer slots(entries.EntryCount.Value);
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    ReportProgress(progress, record.Value);
    // Record n has slot n - 1. A slot that the loop does not reach keeps its initial record
    // number, by which SortKeyBuffer knows to drop it.
    slots[record.Value - 1] = {record, KeyOf(entries.Record(record), rule)};
  }
  return slots;
}

std::vector<RecordNumber> SortKeyBuffer(KeyBuffer slots) {
  SortFarRecords(slots, [](const KeySlot& a, const KeySlot& b) { return KeyBefore(a.Key, b.Key); });
  std::vector<RecordNumber> order;
  for (const KeySlot& slot : slots) {
    if (slot.Record >= kFirstEntrant) order.push_back(slot.Record);
  }
  return order;
}

}  // namespace lapwell::listing
