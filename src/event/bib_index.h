// The bib index, NAME.dx1, which leads from a bib to its entrant's record. An event that has a bib for each leg may
// have an index for each: `bibColumn` is 1 for the first leg's bib, 2 for the second's, and so on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The one way in which an entrant is found by bib, for all that a bib gives an entrant: the time of its rows in a
// merge, what a saved card owes those rows, and what a payment of the mark gives the rows or takes from the entrant. Of
// the records in use that hold a bib in one bib column, it is the one whose key sorts first in that column's index
// (record 11 before record 2, as " 101-11" sorts before " 101-2"). A bib that two entrants share thus gives its rows,
// its marks and its corrections to the same one, and the other's own time is never the rows' business.
//
// It is worked out from the records, never read from the index, which a stop between saving the entrants and saving
// their index leaves stale. Where the two disagree the records decide: the holder is the record that a rebuilt index
// would lead to, so that no stale key gives a time to another entrant or keeps it from its own.
class BibHolders {
 public:
  BibHolders() = default;
  // The records in use of these entries.
  BibHolders(const EntryFile& entries, const Column& column);

  // Counts the record as one that holds the bib; no bib is held by nobody.
  void Add(Bib bib, RecordNumber record);

  // Nothing for a bib that no record holds.
  std::optional<RecordNumber> Of(Bib bib) const;

 private:
  std::unordered_map<int, RecordNumber> first_;  // By bib.
};

// The entrant who holds the bib in `column`, as the index leads to it. The index may be out of date, so a key counts
// only when its record is in use and has that bib. While the index matches the entries this is the holder that
// BibHolders gives; a look-up that must hold whatever state the index is in uses BibHolders.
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
