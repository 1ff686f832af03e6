// The bytes of an index file: a header and the pages of a B-tree, as docs/file-formats.md describes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lapwell {

// A page's offset in the file, where 0 stands for no page.
using PageOffset = std::uint32_t;

// What a key points to.
using RecPtr = std::uint32_t;

inline constexpr PageOffset kIndexHeaderSize = 16;

struct IndexShape {
  int KeyLength = 0;
  int Order = 0;       // A page holds at most twice as many entries and, unless it is the root, at least as many.
  int DepthLimit = 0;  // The tree has fewer levels than this. The file does not record it.

  int EntrySize() const { return KeyLength + 8; }
  int PageSize() const { return 10 + 2 * Order * EntrySize(); }
};

struct IndexHeader {
  PageOffset End = kIndexHeaderSize;
  PageOffset Root = 0;
  PageOffset FreeList = 0;
  int KeyLength = 0;
  int Order = 0;
  bool operator==(const IndexHeader&) const = default;
};

std::string PackIndexHeader(const IndexHeader& header);
IndexHeader UnpackIndexHeader(std::string_view bytes);

struct IndexEntry {
  std::string Key;
  RecPtr Pointer = 0;
  PageOffset Child = 0;  // Holds the keys between this one and the next.
};

// A page is worked on as its bytes, so that the unused slots stay as they were.
class IndexPage {
 public:
  IndexPage(IndexShape shape, std::string bytes) : shape_(shape), bytes_(std::move(bytes)) {}
  IndexPage(IndexShape shape, PageOffset offset);  // An empty one.

  const std::string& Bytes() const { return bytes_; }

  PageOffset Offset() const;
  void SetOffset(PageOffset offset);

  int Count() const;
  void SetCount(int count);

  // Slot -1 is the child below the first key, or in a free page the next free one.
  PageOffset Child(int slot) const;
  void SetFirstChild(PageOffset child);
  bool IsLeaf() const { return Child(-1) == 0; }

  std::string_view Key(int slot) const;
  IndexEntry Entry(int slot) const;
  void SetEntry(int slot, const IndexEntry& entry);

  // The last slot whose key is not above `key`; -1 when there is none.
  int SlotAtOrBelow(std::string_view key) const;

  // The page must have room.
  void Insert(int slot, const IndexEntry& entry);
  void Append(const IndexEntry& entry) { Insert(Count(), entry); }

  IndexEntry Remove(int slot);

 private:
  std::size_t SlotOffset(int slot) const;

  IndexShape shape_;
  std::string bytes_;
};

}  // namespace lapwell
