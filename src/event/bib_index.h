// The bib index, NAME.dx1, which leads from a bib to its entrant's record. An event that has a bib for each leg may
// have an index for each: `bibColumn` is 1 for the first leg's bib, 2 for the second's, and so on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event/entry_file.h"
#include "event/layout.h"
#include "event/progress.h"
#include "toolkit/storage/index.h"

namespace lapwell {

inline constexpr IndexShape kBibIndexShape{.KeyLength = 9, .Order = 20, .DepthLimit = 5};

std::string BibIndexName(std::string_view fileName, int bibColumn);

// "  12-5   " for bib 12 in record 5. Entrants who share a bib thus have a key each.
std::string BibKey(Bib bib, RecordNumber record);

// The bib as the index knows it: the digits that the field begins with.
Bib BibOf(std::string_view record, const Column& column);

// Creates an empty index where there is none. A write-protected disk raises 219.
IndexStatus OpenBibIndex(IndexBlock& index, const Disks& disks, std::string_view fileName, int bibColumn);

struct [[nodiscard]] BibLookUp {
  IndexStatus Status = IndexStatus::Ok;
  RecordNumber Record;  // 0 unless the status is Ok.
};

// What the index says: the record of the bib's first key.
BibLookUp FindBib(IndexBlock& index, Bib bib);

// The record of the bib's next key, after one has been found.
BibLookUp FindBibAgain(IndexBlock& index, Bib bib);

// The entrant who holds the bib in `column`. The index may be out of date, so a key counts only when its record is in
// use and has that bib.
BibLookUp FindEntrant(IndexBlock& index, const EntryFile& entries, const Column& column, Bib bib);

// The record, or nothing for a bib that was not found. A look-up that failed raises 184 + its status.
std::optional<RecordNumber> Check(BibLookUp found);

// In order, and as far as they can be read.
std::vector<std::string> BibKeysIn(IndexBlock& index);

// Whether the index holds just the keys that a rebuild from these entries would give it.
bool IndexMatches(IndexBlock& index, const EntryFile& entries, const Column& column);

struct [[nodiscard]] RebuildResult {
  bool NoEntries = false;  // The entry file has no header, or a blank one. The index is then empty.
  IndexStatus Status = IndexStatus::Ok;
  FileCode Replaced = FileCode::Ok;  // The call that failed to put the new index in place, for CannotCreate.

  bool Failed() const { return NoEntries || Status != IndexStatus::Ok; }
};

// Makes the index anew from the entry file, and puts it in place of the old one in one step: whatever call fails, and
// whenever the machine stops, the index is the old one or the new one, whole. Programs that have the old one open go on
// with it. A failed call on the entry file raises 200 + its code, as does a write-protected disk.
RebuildResult RebuildBibIndex(const Disks& disks, std::string_view fileName, const ColumnLayout& layout, int bibColumn,
                              const Progress& progress = {});

}  // namespace lapwell
