// The B-tree's own steps, on the pages of an index. They throw BadIndexPage and IndexTooDeep. For the index engine
// only.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/storage/index_pages.h"

namespace lapwell {

struct IndexTooDeep {};

// One page on the way down, and the slot at or left of the place sought (-1: left of the first).
struct PathStep {
  PageOffset Page = 0;
  int Slot = -1;
};
using TreePath = std::vector<PathStep>;

// Leaves `path` on the key and returns true, or just before the place where it would be.
bool SearchTree(IndexPages& pages, std::string_view key, TreePath& path);

// Moves `path` to the next key; false after the last.
bool StepForward(IndexPages& pages, TreePath& path);

IndexEntry EntryAt(IndexPages& pages, const TreePath& path);

// `path` is where the search for the entry's key ended without finding it.
void InsertAt(IndexPages& pages, TreePath path, IndexEntry entry);

// `path` is where the search found the key.
void RemoveAt(IndexPages& pages, TreePath path);

}  // namespace lapwell
