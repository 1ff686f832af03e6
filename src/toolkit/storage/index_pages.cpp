/*
 * Holds the pages of one index in two states: stored_ and storedHeader_ as last committed,
 * changed_ and header_ as being worked on. Read prefers the changed page, and Change, Allocate and
 * Free put pages into changed_. Commit writes them and makes them the stored state, while Abandon
 * drops them. When Commit throws, the changes stay in memory until Abandon is called.
 */
#include "toolkit/storage/index_pages.h"

#include <algorithm>
#include <tuple>

namespace lapwell {

IndexPages::IndexPages(IndexShape shape, IndexHeader header, File file)
    : shape_(shape), file_(std::move(file)), header_(header), storedHeader_(header) {}

const IndexPage& IndexPages::Read(PageOffset offset) {
  if (const auto page = changed_.find(offset); page != changed_.end()) return page->second;
  if (const auto page = stored_.find(offset); page != stored_.end()) return page->second;
  return stored_.emplace(offset, Load(offset)).first->second;
}

// The first change copies the page, and the copy in stored_ remains for Commit to put back. A
// reference that Read gave before then goes on showing the old content.
IndexPage& IndexPages::Change(PageOffset offset) { return changed_.try_emplace(offset, Read(offset)).first->second; }

IndexPage& IndexPages::Allocate() {
  if (header_.FreeList == 0) {
    const PageOffset offset = header_.End;
    header_.End += shape_.PageSize();
    return changed_.try_emplace(offset, shape_, offset).first->second;
  }
  // A free list that leads into the tree, or back on itself, would have keys overwritten.
  const IndexPage& free = Read(header_.FreeList);
  if (changed_.contains(free.Offset()) || free.Child(-1) == free.Offset() || IsInTree(free)) throw BadIndexPage();
  IndexPage& page = Change(header_.FreeList);
  header_.FreeList = page.Child(-1);
  page.SetFirstChild(0);
  page.SetCount(0);
  return page;
}

void IndexPages::Free(PageOffset offset) {
  // Only the first child is replaced. Count and keys stay, and IsInTree searches by them when the
  // page is about to be used again.
  Change(offset).SetFirstChild(header_.FreeList);
  header_.FreeList = offset;
}

void IndexPages::Commit() {
  if (!WriteChanges()) {
    // The change is reported as failed, whether or not the old bytes go back.
    for (const auto& [offset, page] : changed_) {
      // Pages from the old End on replaced nothing, and the old header leaves them out. The others
      // came through Change, whose Read has put them in stored_, so `at` finds them.
      if (offset < storedHeader_.End) std::ignore = Write(offset, stored_.at(offset).Bytes());
    }
    if (header_ != storedHeader_) std::ignore = Write(0, PackIndexHeader(storedHeader_));
    throw BadIndexPage();
  }
  for (auto& [offset, page] : changed_) stored_.insert_or_assign(offset, std::move(page));
  changed_.clear();
  storedHeader_ = header_;
}

void IndexPages::Abandon() {
  changed_.clear();
  header_ = storedHeader_;
}

bool IndexPages::MarkUnfinished(bool unfinished) {
  // Built from the stored header and then copied over header_, so a root or free list not yet
  // committed would be lost. Call it with no changes pending.
  IndexHeader header = storedHeader_;
  header.Order = unfinished ? kUnfinishedOrder : shape_.Order;
  if (header == storedHeader_) return true;
  const auto sync = [&] { return FileCommit(file_) == FileCode::Ok; };
  if (!sync() || !Write(0, PackIndexHeader(header)) || !sync()) return false;
  header_ = storedHeader_ = header;
  return true;
}

std::string IndexPages::Image() {
  std::string bytes = PackIndexHeader(header_);
  while (bytes.size() < header_.End) bytes += Read(bytes.size()).Bytes();
  return bytes;
}

IndexPage IndexPages::Load(PageOffset offset) {
  // With a key length of 4 and an order of 2, a page takes 10 + 4 * 12 = 58 bytes, so pages start
  // at 16, 74, 132 and so on.
  if (offset < kIndexHeaderSize || offset >= storedHeader_.End ||
      (offset - kIndexHeaderSize) % shape_.PageSize() != 0) {
    throw BadIndexPage();
  }
  std::string bytes(shape_.PageSize(), '\0');
  if (FileSeek(file_, offset + 1LL) != FileCode::Ok || FileReadStr(file_, bytes).Failed()) throw BadIndexPage();
  IndexPage page(shape_, std::move(bytes));
  // The count must be checked before the loop, which would otherwise look for keys past the end of
  // the page.
  if (page.Offset() != offset || page.Count() > 2 * shape_.Order) throw BadIndexPage();
  for (int slot = 1; slot < page.Count(); ++slot) {
    if (page.Key(slot - 1) >= page.Key(slot)) throw BadIndexPage();
  }
  return page;
}

// A page is in the tree when the search for its first key passes through it.
bool IndexPages::IsInTree(const IndexPage& page) {
  PageOffset offset = page.Count() == 0 ? 0 : header_.Root;
  // The limit also ends the walk when damaged child offsets form a ring.
  for (int depth = 1; offset != 0 && depth < shape_.DepthLimit; ++depth) {
    if (offset == page.Offset()) return true;
    const IndexPage& passed = Read(offset);
    offset = passed.Child(passed.SlotAtOrBelow(page.Key(0)));
  }
  return false;
}

bool IndexPages::Write(PageOffset offset, std::string_view bytes) {
  return FileSeek(file_, offset + 1LL) == FileCode::Ok && !FileWriteStr(file_, bytes).Failed();
}

// The file grows first: that is what fails on a full disk, and until then nothing has been overwritten.
bool IndexPages::WriteChanges() {
  const auto write = [&](const auto& entry) { return Write(entry.first, entry.second.Bytes()); };
  // The map is sorted by offset. With a stored End of 132 and changes at 16, 74 and 132, page 132
  // is written first, then the header, then 16 and 74.
  const auto firstNew = changed_.lower_bound(storedHeader_.End);
  return std::all_of(firstNew, changed_.end(), write) &&
         (header_ == storedHeader_ || Write(0, PackIndexHeader(header_))) &&
         std::all_of(changed_.begin(), firstNew, write);
}

}  // namespace lapwell
