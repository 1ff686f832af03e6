// The index engine: a B-tree of unique fixed-length keys in a file of its own, each key with a record pointer. Keys
// compare as unsigned bytes, and are cut or filled with blanks to the key length.
//
// Every change is written before its call returns, and one that fails leaves the index as it was. Nothing here raises
// or shows anything, whatever the file holds.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "toolkit/storage/index_pages.h"
#include "toolkit/storage/index_tree.h"

namespace lapwell {

// clang-format off
enum class [[nodiscard]] IndexStatus {
  CloseFailed = -1,
  Ok = 0,
  NotFound = 1,  // Also: no further key.
  Duplicate = 2,
  CannotOpen = 3,
  Unreadable = 4,  // The header, or a page met by a search, is damaged or could not be read.
  CannotCreate = 5,
  PageFault = 6,  // A page met by a step or a change is damaged, or could not be read or written.
  TooDeep = 7,
};
// clang-format on

// An open index, and the position for IndexNext. Calls on a closed one fail with CannotOpen.
struct IndexBlock {
  IndexPages Pages;
  TreePath Path;
  std::string Position;                 // The key last sought or stepped to.
  bool LeftUnfinished = false;          // IndexOpen refused the file for the mark of IndexBegin.
  FileCode OpenFailure = FileCode::Ok;  // Why IndexOpen failed with CannotOpen or CannotCreate, as the file layer said.
};

struct [[nodiscard]] IndexResult {
  IndexStatus Status = IndexStatus::Ok;
  std::string Key;  // The entry concerned, with Ok and Duplicate.
  RecPtr Pointer = 0;
};

// Opens the index file, or creates an empty one. Fails with CannotOpen, CannotCreate or Unreadable (also for a file of
// another shape), and `index` is then closed.
IndexStatus IndexOpen(IndexBlock& index, const Disks& disks, std::string_view name, IndexShape shape);

// For changes that are right only once another file has been saved. From now until IndexCommit the file is marked as
// unfinished, and IndexOpen refuses it as Unreadable: whenever the machine stops, nobody is misled by it.
IndexStatus IndexBegin(IndexBlock& index);

// Makes the changes so far survive a power cut, and takes the mark of IndexBegin away.
IndexStatus IndexCommit(IndexBlock& index);

// Syncs and closes; a mark stays. Closing a closed index is no failure.
IndexStatus IndexClose(IndexBlock& index);

// Leaves the position on the key, or just before the place where it would be.
IndexResult IndexSeek(IndexBlock& index, std::string_view key);

// Finds the first key that begins with `prefix`, and leaves the position on it.
IndexResult IndexFind(IndexBlock& index, std::string_view prefix);

// Steps to the first key after the position. A change or a failure leaves no position to step from.
IndexResult IndexNext(IndexBlock& index);

IndexResult IndexAdd(IndexBlock& index, std::string_view key, RecPtr pointer);
IndexResult IndexDelete(IndexBlock& index, std::string_view key);

struct IndexImage {
  IndexStatus Status = IndexStatus::Ok;
  std::string Bytes;
};

// The file that adding these entries to an empty index, in this order, would give.
IndexImage BuildIndex(IndexShape shape, std::span<const IndexEntry> entries);

}  // namespace lapwell
