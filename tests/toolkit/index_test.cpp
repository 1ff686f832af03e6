/*
 * Checks the index file, a B-tree of fixed-length keys and record pointers, against a std::map and
 * against its own bytes. TestIndex keeps an open index on disks in memory, and Audit reads the raw
 * file without the index code, so an error in the code cannot hide itself. The tests run through
 * random work, the exact layout, the reuse of pages, damaged files and faults in the middle of a
 * change. After a refused or failed change the earlier entries must still be there.
 */
#include "toolkit/storage/index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "kit/memory_files.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

using namespace std::string_literals;
using Contents = std::map<std::string, RecPtr>;

// Small pages make splits and merges frequent: a page other than the root has two to four entries.
// An entry is a key of 4 bytes, a pointer and a child of 4 each, so a page takes 10 + 4 * 12 = 58
// bytes.
constexpr IndexShape kSmall{.KeyLength = 4, .Order = 2, .DepthLimit = 12};
constexpr const char* kPath = "/races/X";

// Reads an index file's bytes for itself, and checks every rule of the format on the way.
class Audit {
 public:
  // The header gives the file's length at 0, the root at 4 and the first free page at 8, with 0
  // for none. Visit also ends the loop over the free list when a page comes up twice, so a ring
  // cannot hang the test.
  Audit(std::string bytes, IndexShape shape) : bytes_(std::move(bytes)), shape_(shape) {
    if (Number(4) != 0) Walk(Number(4), 1);
    for (std::uint32_t page = Number(8); page != 0 && Visit(page); page = Number(page + 4)) ++FreePages;
    EXPECT_EQ(Number(0), 16 + pages_.size() * shape.PageSize()) << "every page is in the tree or free";
  }

  Contents Keys;
  int Depth = 0;
  int FreePages = 0;

 private:
  // Reads the low byte first by recursion: the bytes 2, 1 give 2 + 256 * 1 = 258. A position
  // beyond the end makes at() throw.
  std::uint32_t Number(std::size_t at, int width = 4) const {
    return width == 0 ? 0 : static_cast<unsigned char>(bytes_.at(at)) + 256 * Number(at + 1, width - 1);
  }

  bool Visit(std::uint32_t page) {
    // Each page starts with its own offset in the file.
    EXPECT_EQ(Number(page), page);
    const bool first = pages_.insert(page).second;
    EXPECT_TRUE(first);
    return first;
  }

  void Walk(std::uint32_t page, int depth) {
    // A child of 0 lies below a leaf. The first one reached sets the depth, and the others must
    // agree with it.
    if (page == 0) {
      if (Depth == 0) Depth = depth - 1;
      EXPECT_EQ(depth - 1, Depth) << "all leaves are equally deep";
      return;
    }
    if (!Visit(page)) return;
    const int count = static_cast<int>(Number(page + 8, 2));
    EXPECT_TRUE(count >= (depth == 1 ? 1 : shape_.Order) && count <= 2 * shape_.Order) << count;
    // The leftmost child is in the page's head and each entry carries the child to its right.
    // Visiting them in this order yields the keys in ascending order, which the comparison with
    // the last key relies on.
    Walk(Number(page + 4), depth + 1);
    for (std::size_t at = page + 10; at < page + 10U + count * shape_.EntrySize(); at += shape_.EntrySize()) {
      const std::string key = bytes_.substr(at, shape_.KeyLength);
      EXPECT_TRUE(Keys.empty() || Keys.rbegin()->first < key);
      Keys[key] = Number(at + shape_.KeyLength);
      Walk(Number(at + shape_.KeyLength + 4), depth + 1);
    }
  }

  std::string bytes_;
  IndexShape shape_;
  std::set<std::uint32_t> pages_;
};

struct TestIndex {
  explicit TestIndex(IndexShape shape = kSmall) : Shape(shape) { EXPECT_EQ(Reopen(), IndexStatus::Ok); }

  // Opens into the same Block without closing it first, as a program would that starts again.
  IndexStatus Reopen() { return IndexOpen(Block, Disks, "X", Shape); }
  std::string Bytes() const { return Disks.Files->Get(kPath).value(); }
  Audit Audited() const { return {Bytes(), Shape}; }

  void AddRange(int first, int last) {
    // Padding on the left makes the order of the keys that of the numbers, so 10 comes after 9.
    for (int n = first; n <= last; ++n) ASSERT_EQ(IndexAdd(Block, FitRight(n, 4), n).Status, IndexStatus::Ok);
  }

  IndexShape Shape;
  MemoryDisks Disks;
  IndexBlock Block;
};

void ExpectEntry(const IndexResult& result, const Contents& model, Contents::const_iterator expected) {
  if (expected == model.end()) {
    EXPECT_EQ(result.Status, IndexStatus::NotFound);
  } else {
    EXPECT_EQ(std::tuple(result.Status, result.Key, result.Pointer),
              std::tuple(IndexStatus::Ok, expected->first, expected->second));
  }
}

void ExpectLookUps(IndexBlock& index, const Contents& model, const std::string& key) {
  ExpectEntry(IndexSeek(index, key), model, model.find(key));
  // A seek that finds nothing still sets the place, so the next entry is the first one above the
  // missing key.
  ExpectEntry(IndexNext(index), model, model.upper_bound(key));
  const std::string prefix = key.substr(0, 2);
  const auto first = model.lower_bound(prefix);
  const bool any = first != model.end() && first->first.starts_with(prefix);
  ExpectEntry(IndexFind(index, prefix), model, any ? first : model.end());
  if (any) ExpectEntry(IndexNext(index), model, std::next(first));
}

TEST(Index, AgreesWithAMapThroughLongRandomRuns) {
  for (const IndexShape shape : {IndexShape{4, 1, 16}, kSmall, IndexShape{4, 5, 8}, IndexShape{9, 20, 5}}) {
    // A fixed seed for each shape makes a failure repeat.
    std::mt19937 random(shape.Order);
    TestIndex index(shape);
    Contents model;
    for (int step = 0; step < 12000 && !HasFailure(); ++step) {
      // These are 16 * 16 * 8 = 2048 possible keys, few enough for duplicates to be common. They
      // contain zero bytes and bytes above 127, so the index has to compare unsigned, as the map's
      // strings do.
      std::string key{static_cast<char>(random() % 16 * 16), static_cast<char>(random() % 16),
                      "01234567"[random() % 8]};
      key = FitLeft(key, shape.KeyLength);
      // 3000 steps with mostly additions take turns with 3000 with mostly deletions, so the tree
      // grows and shrinks through its levels twice.
      const bool growing = step % 6000 < 3000;
      if (random() % 10 < (growing ? 9 : 1)) {
        const auto [entry, added] = model.emplace(key, random());
        // For a duplicate the index is offered 0 but must answer with the pointer it already has.
        const IndexResult result = IndexAdd(index.Block, key, added ? entry->second : 0);
        EXPECT_EQ(std::pair(result.Status, result.Pointer),
                  std::pair(added ? IndexStatus::Ok : IndexStatus::Duplicate, entry->second));
      } else {
        // While shrinking, the key is moved to the nearest one present, or most deletions would
        // miss.
        if (const auto near = model.lower_bound(key); !growing && near != model.end()) key = near->first;
        ExpectEntry(IndexDelete(index.Block, key), model, model.find(key));
        model.erase(key);
      }
      if (step % 3 == 0) ExpectLookUps(index.Block, model, key);
      if (step % 199 == 0) {
        EXPECT_EQ(index.Audited().Keys, model);
        EXPECT_EQ(index.Reopen(), IndexStatus::Ok);
      }
    }
  }
}

TEST(Index, HasTheDocumentedBytes) {
  TestIndex index({.KeyLength = 2, .Order = 1, .DepthLimit = 5});
  EXPECT_EQ(index.Bytes(), "\x10\0\0\0\0\0\0\0\0\0\0\0\2\0\1\0"s);
  EXPECT_EQ(IndexAdd(index.Block, "b", 0x0102).Status, IndexStatus::Ok);
  EXPECT_EQ(IndexAdd(index.Block, "aaa", 7).Status, IndexStatus::Ok);
  const std::string header = "\x2E\0\0\0\x10\0\0\0\0\0\0\0\2\0\1\0"s;
  // The file has 16 + 30 = 46 bytes, 0x2E. The page has its offset, no left child and a count of
  // 2; aaa is cut to the key length, b is padded, and the pointer 0x0102 is stored low byte first.
  EXPECT_EQ(index.Bytes(), header + "\x10\0\0\0\0\0\0\0\2\0"s + "aa\7\0\0\0\0\0\0\0"s + "b \2\1\0\0\0\0\0\0"s);
}

TEST(Index, FreedPagesAreUsedBeforeTheFileGrows) {
  TestIndex index;
  index.AddRange(1, 5);
  const std::size_t size = index.Bytes().size();
  // The fifth key splits the full page into two leaves with 3 in a new root above them. Deleting 3
  // brings the four left back onto one page and frees two, which the next split takes up again.
  EXPECT_EQ(index.Audited().Depth, 2);
  EXPECT_EQ(IndexDelete(index.Block, "   3").Pointer, 3U);
  EXPECT_EQ(std::pair(index.Audited().Depth, index.Audited().FreePages), std::pair(1, 2));
  index.AddRange(6, 6);
  EXPECT_EQ(std::pair(index.Bytes().size(), index.Audited().FreePages), std::pair(size, 0));
}

TEST(Index, RefusesToGrowBeyondItsDepthLimitAndStaysUsable) {
  TestIndex index({.KeyLength = 4, .Order = 2, .DepthLimit = 2});
  index.AddRange(1, 4);
  // Four keys fill the root. The fifth would make the tree two pages deep, which a limit of 2
  // already refuses.
  EXPECT_EQ(IndexAdd(index.Block, "   5", 5).Status, IndexStatus::TooDeep);
  EXPECT_EQ(IndexSeek(index.Block, "   4").Pointer, 4U);
}

TEST(Index, BuiltInOneGoIsTheSameFile) {
  TestIndex index;
  std::vector<IndexEntry> entries;
  for (RecPtr n = 1; n < 300; ++n) {
    // 7919 shares no factor with 1000, so the 299 keys differ, and they come out of order: 919,
    // 838, 757.
    entries.push_back({std::to_string(n * 7919 % 1000), n});
    ASSERT_EQ(IndexAdd(index.Block, entries.back().Key, n).Status, IndexStatus::Ok);
  }
  // Equal bytes mean the same pages in the same places, not merely the same entries.
  EXPECT_EQ(BuildIndex(kSmall, entries).Bytes, index.Bytes());
  entries.push_back(entries.front());
  EXPECT_EQ(BuildIndex(kSmall, entries).Status, IndexStatus::Duplicate);
}

TEST(Index, ADamagedFileGivesAStatus) {
  // Three pages of 58 bytes: the leaves at 16 and 74, and the root at 132.
  struct Case {
    const char* What;
    std::size_t At;
    int Byte;
  };
  // Each case changes one byte. With 190 bytes in all, an end of 248 claims one page too many, and
  // a 1 in the third byte of a child adds 65536 to it.
  const Case cases[] = {
      {"another key length", 12, 5},       {"another order", 14, 3},
      {"an end beyond the file", 0, 248},  {"a root between pages", 4, 17},
      {"a count too large", 16 + 8, 5},    {"a child outside the file", 132 + 6, 1},
      {"a cycle", 132 + 4, 132},           {"a page in another's place", 16, 74},
      {"keys out of order", 16 + 10, 'z'},
  };
  for (const Case& damage : cases) {
    TestIndex index;
    index.AddRange(1, 5);
    std::string bytes = index.Bytes();
    bytes[damage.At] = static_cast<char>(damage.Byte);
    index.Disks.Files->Put(kPath, bytes);
    const IndexStatus opened = index.Reopen();
    // Damage in the header may show on opening, the rest when the deletion walks down to the first
    // leaf. Either way the file must not be written to.
    EXPECT_EQ(opened == IndexStatus::Ok ? IndexDelete(index.Block, "   1").Status : opened, IndexStatus::Unreadable)
        << damage.What;
    EXPECT_EQ(index.Bytes(), bytes);
  }
}

TEST(Index, AFreeListThatLeadsIntoTheTreeIsNotFollowed) {
  TestIndex index;
  index.AddRange(1, 7);
  std::string bytes = index.Bytes();
  // Makes the first leaf, at 16, also the first free page. Opening does not notice; the eighth key
  // needs a page for a split and has to refuse this one, or it would overwrite the leaf.
  bytes[8] = 16;
  index.Disks.Files->Put(kPath, bytes);
  ASSERT_EQ(index.Reopen(), IndexStatus::Ok);
  EXPECT_EQ(IndexAdd(index.Block, "   8", 8).Status, IndexStatus::PageFault);
  EXPECT_EQ(index.Bytes(), bytes);
}

TEST(Index, AChangeThatFailsLeavesAllEarlierOnes) {
  // Adding the 17th key splits up to the root; deleting the first then merges up to it.
  for (const bool adding : {true, false}) {
    // The fault moves on by one call each round, until a change completes without meeting it.
    for (FileFault fault; !HasFailure(); ++fault.After) {
      TestIndex index;
      index.AddRange(1, adding ? 16 : 17);
      const Contents before = index.Audited().Keys;
      const auto change = [&] {
        return (adding ? IndexAdd(index.Block, "  17", 17) : IndexDelete(index.Block, "   1")).Status;
      };
      // Done before the fault is set, so that the fault counts the calls of the change alone.
      ASSERT_EQ(index.Reopen(), IndexStatus::Ok);
      index.Disks.Files->Inject(fault);
      const IndexStatus status = change();
      if (!index.Disks.Files->FaultStruck()) break;
      EXPECT_THAT(status, testing::AnyOf(IndexStatus::Unreadable, IndexStatus::PageFault));
      EXPECT_EQ(index.Audited().Keys, before);
      // The fault has passed, so the same change must now work on the same Block, which shows that
      // the failed try left nothing half done in it.
      EXPECT_EQ(change(), IndexStatus::Ok);
      EXPECT_EQ(index.Audited().Depth, adding ? 3 : 2);
    }
  }
}

TEST(Index, ClosingMakesItSafeAndAClosedOneIsNotUsed) {
  TestIndex index;
  index.AddRange(1, 9);
  EXPECT_EQ(IndexClose(index.Block), IndexStatus::Ok);
  EXPECT_EQ(IndexSeek(index.Block, "   1").Status, IndexStatus::CannotOpen);
  // The cut comes after the close, so all nine keys have to be on the disk by then.
  index.Disks.Files->Stop(Crash::PowerCut);
  EXPECT_EQ(index.Audited().Keys.size(), 9U);

  EXPECT_EQ(IndexOpen(index.Block, index.Disks, "missing\\X", kSmall), IndexStatus::CannotOpen);
  index.Disks.Files->Inject({.Only = FileCall::Write});
  EXPECT_EQ(IndexOpen(index.Block, index.Disks, "Y", kSmall), IndexStatus::CannotCreate);
  // What the failed creation left behind must not stand in the way of a second try.
  EXPECT_EQ(IndexOpen(index.Block, index.Disks, "Y", kSmall), IndexStatus::Ok);
}

}  // namespace
}  // namespace lapwell
