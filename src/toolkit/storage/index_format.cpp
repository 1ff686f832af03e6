/*
 * Packs and unpacks the header and pages of an index file, with GetNumber and PutNumber doing the
 * work for both. A page starts with its own offset, first child and count, and its entries follow
 * from byte 10, each a key, a pointer and a child. IndexPage edits these bytes in place, so they
 * can be written out as they stand. Slots are taken as given: a count read from disk must be
 * checked before its keys are used.
 */
#include "toolkit/storage/index_format.h"

#include <cstring>

namespace lapwell {
namespace {

constexpr std::size_t kFirstChildAt = 4;
constexpr std::size_t kCountAt = 8;
constexpr std::size_t kEntriesAt = 10;

// Numbers are little-endian.
std::uint32_t GetNumber(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  // Begins with the highest byte: 34 12 gives 0x12, then 0x12 << 8 | 0x34 = 0x1234. The cast keeps
  // a byte of 0x80 or more from being sign-extended over the bits above it.
  for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutNumber(std::string& bytes, std::size_t at, std::size_t width, std::uint32_t value) {
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string PackIndexHeader(const IndexHeader& header) {
  std::string bytes(kIndexHeaderSize, '\0');
  PutNumber(bytes, 0, 4, header.End);
  PutNumber(bytes, 4, 4, header.Root);
  PutNumber(bytes, 8, 4, header.FreeList);
  PutNumber(bytes, 12, 2, header.KeyLength);
  PutNumber(bytes, 14, 2, header.Order);
  return bytes;
}

IndexHeader UnpackIndexHeader(std::string_view bytes) {
  return {.End = GetNumber(bytes, 0, 4),
          .Root = GetNumber(bytes, 4, 4),
          .FreeList = GetNumber(bytes, 8, 4),
          .KeyLength = static_cast<int>(GetNumber(bytes, 12, 2)),
          .Order = static_cast<int>(GetNumber(bytes, 14, 2))};
}

IndexPage::IndexPage(IndexShape shape, PageOffset offset) : shape_(shape), bytes_(shape.PageSize(), '\0') {
  SetOffset(offset);
}

PageOffset IndexPage::Offset() const { return GetNumber(bytes_, 0, 4); }

void IndexPage::SetOffset(PageOffset offset) { PutNumber(bytes_, 0, 4, offset); }

int IndexPage::Count() const { return static_cast<int>(GetNumber(bytes_, kCountAt, 2)); }

void IndexPage::SetCount(int count) { PutNumber(bytes_, kCountAt, 2, count); }

PageOffset IndexPage::Child(int slot) const {
  return GetNumber(bytes_, slot < 0 ? kFirstChildAt : SlotOffset(slot) + shape_.KeyLength + 4, 4);
}

void IndexPage::SetFirstChild(PageOffset child) { PutNumber(bytes_, kFirstChildAt, 4, child); }

std::string_view IndexPage::Key(int slot) const {
  return std::string_view(bytes_).substr(SlotOffset(slot), shape_.KeyLength);
}

IndexEntry IndexPage::Entry(int slot) const {
  return {std::string(Key(slot)), GetNumber(bytes_, SlotOffset(slot) + shape_.KeyLength, 4), Child(slot)};
}

void IndexPage::SetEntry(int slot, const IndexEntry& entry) {
  const std::size_t at = SlotOffset(slot);
  // Copies no more than the key has, so a key shorter than KeyLength would leave old bytes at the
  // end of the slot. It must come in filled up.
  entry.Key.copy(&bytes_[at], shape_.KeyLength);
  PutNumber(bytes_, at + shape_.KeyLength, 4, entry.Pointer);
  PutNumber(bytes_, at + shape_.KeyLength + 4, 4, entry.Child);
}

int IndexPage::SlotAtOrBelow(std::string_view key) const {
  int low = 0;
  int high = Count() - 1;
  // Slots before `low` hold keys not above `key`, slots after `high` hold keys above it. With B,
  // D, F and E sought, D moves `low` to 2, F moves `high` to 1, and 1 is returned; for A, `high`
  // ends at -1.
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (key < Key(middle)) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return high;
}

void IndexPage::Insert(int slot, const IndexEntry& entry) {
  char* const data = bytes_.data();
  // Source and target overlap, hence memmove. At the slot after the last, nothing is moved.
  std::memmove(data + SlotOffset(slot + 1), data + SlotOffset(slot), SlotOffset(Count()) - SlotOffset(slot));
  SetEntry(slot, entry);
  SetCount(Count() + 1);
}

IndexEntry IndexPage::Remove(int slot) {
  // Copied out first, because the move overwrites this slot.
  IndexEntry entry = Entry(slot);
  char* const data = bytes_.data();
  std::memmove(data + SlotOffset(slot), data + SlotOffset(slot + 1), SlotOffset(Count()) - SlotOffset(slot + 1));
  SetCount(Count() - 1);
  return entry;
}

std::size_t IndexPage::SlotOffset(int slot) const {
  return kEntriesAt + static_cast<std::size_t>(slot) * shape_.EntrySize();
}

}  // namespace lapwell
