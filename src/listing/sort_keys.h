// The keys that entries are sorted on, and the order that they give. No record is moved here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event/entry_file.h"
#include "event/layout.h"
#include "event/progress.h"

namespace lapwell::listing {

inline constexpr int kMaxSortKeys = 4;

// The numbers of lead columns, from 1, as the operator gave them: the primary key first, and 0 for none.
using SortKeys = std::array<int, kMaxSortKeys>;

enum class KeyMistake { Letter, NoPrimaryKey, NoSuchField };

std::optional<KeyMistake> CheckSortKeys(const SortKeys& keys, int numLead);

struct SortRule {
  std::vector<Column> KeyColumns;
  bool ReverseNames = false;
};

// The columns of keys that have passed the check.
std::vector<Column> KeyColumnsOf(const SortKeys& keys, const ColumnLayout& layout);

// Whether keys of this width can be held for so many records.
bool FitsKeyBuffer(const SortRule& rule, RecordNumber entryCount);

// The name at the same width, with its first two words exchanged. A single word gets a blank before it, and so comes
// ahead of all full names.
std::string ReversedName(std::string_view name);

struct KeySlot {
  RecordNumber Record;  // 0 for the header's slot, and for a record that the file lacks.
  std::string Key;
};

// A slot for each record that the header counts.
using KeyBuffer = std::vector<KeySlot>;

// Keys ignore the case of letters, and the difference between a blank and a field never typed into. A letter with an
// accent sorts with its plain letter, and after it where the keys differ in nothing else.
KeyBuffer BuildSortKeys(const EntryFile& entries, const SortRule& rule, const Progress& progress = {});

// The entrants' records in the order of their keys. Equal keys come in no particular order.
std::vector<RecordNumber> SortKeyBuffer(KeyBuffer slots);

}  // namespace lapwell::listing
