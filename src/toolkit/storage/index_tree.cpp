#include "toolkit/storage/index_tree.h"

#include <algorithm>

namespace lapwell {
namespace {

// Reads a page of the tree and adds it to the path.
const IndexPage& Enter(IndexPages& pages, PageOffset offset, TreePath& path) {
  const IndexPage& page = pages.Read(offset);
  if (page.Count() == 0 || std::ranges::count(path, offset, &PathStep::Page) > 0) throw BadIndexPage();
  if (std::ssize(path) + 1 >= pages.Shape().DepthLimit) throw IndexTooDeep();
  path.push_back({offset});
  return page;
}

// The child below the path's last slot; 0 in a leaf.
PageOffset ChildAt(IndexPages& pages, const TreePath& path) {
  const IndexPage& page = pages.Read(path.back().Page);
  const PageOffset child = page.Child(path.back().Slot);
  if ((child == 0) != page.IsLeaf()) throw BadIndexPage();
  return child;
}

// Shares a full page and one more entry with a new page. Returns the entry that goes up between the two.
IndexEntry Split(IndexPages& pages, PageOffset full, int slot, const IndexEntry& entry) {
  const int order = pages.Shape().Order;
  IndexPage& upper = pages.Allocate();
  IndexPage& lower = pages.Change(full);
  for (int moved = order; moved < 2 * order; ++moved) upper.Append(lower.Entry(moved));
  lower.SetCount(order);

  IndexEntry separator;
  if (slot < order) {
    lower.Insert(slot, entry);
    separator = lower.Remove(order);
  } else {
    upper.Insert(slot - order, entry);
    separator = upper.Remove(0);
  }
  upper.SetFirstChild(separator.Child);
  separator.Child = upper.Offset();
  return separator;
}

// Two neighbouring pages, and the entry of their parent that stands between them.
struct Siblings {
  IndexPage& Parent;
  int Separator;
  IndexPage& Left;
  IndexPage& Right;

  // The separator as it comes down, in front of the right page's keys.
  IndexEntry Lowered() const {
    IndexEntry entry = Parent.Entry(Separator);
    entry.Child = Right.Child(-1);
    return entry;
  }

  void Lift(IndexEntry entry) const {
    Right.SetFirstChild(entry.Child);
    entry.Child = Right.Offset();
    Parent.SetEntry(Separator, entry);
  }

  void RotateLeft() const {
    Left.Append(Lowered());
    Lift(Right.Remove(0));
  }

  void RotateRight() const {
    Right.Insert(0, Lowered());
    Lift(Left.Remove(Left.Count() - 1));
  }

  void MergeIntoLeft() const {
    Left.Append(Lowered());
    for (int slot = 0; slot < Right.Count(); ++slot) Left.Append(Right.Entry(slot));
    Parent.Remove(Separator);
  }
};

// Refills the last page of the path from its right sibling, or from its left one when it has no right.
void Refill(IndexPages& pages, const TreePath& path) {
  const PathStep above = path[path.size() - 2];
  IndexPage& parent = pages.Change(above.Page);
  const bool hasRight = above.Slot + 1 < parent.Count();
  const int separator = hasRight ? above.Slot + 1 : above.Slot;
  const Siblings pair{parent, separator, pages.Change(parent.Child(separator - 1)),
                      pages.Change(parent.Child(separator))};

  const IndexPage& sibling = hasRight ? pair.Right : pair.Left;
  if (std::ranges::count(path, sibling.Offset(), &PathStep::Page) > 0 || pair.Left.IsLeaf() != pair.Right.IsLeaf()) {
    throw BadIndexPage();
  }
  const int spare = sibling.Count() - pages.Shape().Order;
  if (spare <= 0) {
    pair.MergeIntoLeft();
    pages.Free(pair.Right.Offset());
    return;
  }
  for (int moves = spare / 2 + 1; moves > 0; --moves) hasRight ? pair.RotateLeft() : pair.RotateRight();
}

}  // namespace

bool SearchTree(IndexPages& pages, std::string_view key, TreePath& path) {
  path.clear();
  for (PageOffset offset = pages.Root(); offset != 0; offset = ChildAt(pages, path)) {
    const IndexPage& page = Enter(pages, offset, path);
    const int slot = path.back().Slot = page.SlotAtOrBelow(key);
    if (slot >= 0 && page.Key(slot) == key) return true;
  }
  return false;
}

bool StepForward(IndexPages& pages, TreePath& path) {
  if (path.empty()) return false;
  while (const PageOffset child = ChildAt(pages, path)) Enter(pages, child, path);
  for (; !path.empty(); path.pop_back()) {
    if (++path.back().Slot < pages.Read(path.back().Page).Count()) return true;
  }
  return false;
}

IndexEntry EntryAt(IndexPages& pages, const TreePath& path) {
  return pages.Read(path.back().Page).Entry(path.back().Slot);
}

void InsertAt(IndexPages& pages, TreePath path, IndexEntry entry) {
  const int depth = static_cast<int>(path.size());
  for (; !path.empty(); path.pop_back()) {
    const auto [offset, slot] = path.back();
    if (pages.Read(offset).Count() < 2 * pages.Shape().Order) {
      pages.Change(offset).Insert(slot + 1, entry);
      return;
    }
    entry = Split(pages, offset, slot + 1, entry);
  }
  // One more level would leave a tree that could never be searched again.
  if (depth + 1 >= pages.Shape().DepthLimit) throw IndexTooDeep();
  IndexPage& root = pages.Allocate();
  root.SetFirstChild(pages.Root());
  root.Append(entry);
  pages.SetRoot(root.Offset());
}

void RemoveAt(IndexPages& pages, TreePath path) {
  // An entry of an inner page gives its place to the next key, which lies in a leaf and is removed there.
  if (const PageOffset child = ChildAt(pages, path); child != 0) {
    const PathStep inner = path.back();
    StepForward(pages, path);
    IndexEntry successor = EntryAt(pages, path);
    successor.Child = child;
    pages.Change(inner.Page).SetEntry(inner.Slot, successor);
  }
  pages.Change(path.back().Page).Remove(path.back().Slot);

  for (; path.size() > 1 && pages.Read(path.back().Page).Count() < pages.Shape().Order; path.pop_back()) {
    Refill(pages, path);
  }
  if (const IndexPage& root = pages.Read(pages.Root()); root.Count() == 0) {
    pages.SetRoot(root.Child(-1));
    pages.Free(root.Offset());
  }
}

}  // namespace lapwell
