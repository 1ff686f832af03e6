/*
 * Checks fixed-length records kept in one string, the search in such bytes, and the sorts. Records
 * are numbered from 1, while search offsets and SortInts positions count from 0. The order of
 * equal keys is fixed too, so even a correct sort of another kind can fail here.
 */
#include "toolkit/storage/records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "kit/raised.h"
#include "toolkit/storage/sorts.h"

namespace lapwell {
namespace {

TEST(Records, MoveUpAndDownAndNeverOutOfTheirBlock) {
  RecordBlock block{2, "aabbccddeef"};
  // Records 2 and 3 move down over record 4, so dd is lost and record 2 keeps its old bb until
  // RecPut fills it. RecDelete later moves 2 to 5 up and leaves ee twice. The lone f is no whole
  // record, hence record 6 is out of range.
  RecInsert(block, 2, 4);
  EXPECT_EQ(block.Bytes, "aabbbbcceef");
  RecPut(block, 2, "xx");
  RecDelete(block, 1, 5);
  EXPECT_EQ(block.Bytes, "xxbbcceeeef");
  EXPECT_EQ(Raised([&] { RecGet(block, 6); }), kErrOutOfRange);
  EXPECT_EQ(Raised([&] { RecInsert(block, 3, 2); }), kErrOutOfRange);
  EXPECT_EQ(Raised([&] { RecPut(block, 1, "xxx"); }), kErrRecordLength);
}

TEST(Records, AreSearchedFromAnOffset) {
  EXPECT_EQ(RecSearch("xxABab", 0, "ab", LetterCase::Ignored), 2U);
  EXPECT_EQ(RecSearch("xxABab", 0, "ab", LetterCase::Matters), 4U);
  EXPECT_EQ(RecSearch("xxABab", 5, "ab", LetterCase::Ignored), std::nullopt);
  EXPECT_EQ(RecSearch("xxABab", 9, "ab", LetterCase::Ignored), std::nullopt);
  EXPECT_EQ(RecSearch("xxABab", 0, "", LetterCase::Ignored), std::nullopt);
}

TEST(Sorts, RandomBlocksComeOutInSignedOrderWithEveryRecord) {
  std::mt19937 random(1);
  for (int count = 0; count < 200; ++count) {
    std::vector<std::string> records;
    RecordBlock block{4};
    for (int i = 0; i < count; ++i) {
      // The first byte differs in each record, so the permutation check notices a lost or doubled
      // one; the few key values force many ties.
      records.push_back(
          {static_cast<char>(i), "\x82 A"[random() % 3], "01"[random() % 2], static_cast<char>(random())});
      block.Bytes += records.back();
    }
    SortFarRecords(block, 2, 3);
    std::vector<std::string> sorted;
    for (int n = 1; n <= count; ++n) sorted.emplace_back(RecGet(block, n));
    // As a signed byte 0x82 is -126 and comes before the blank.
    EXPECT_TRUE(std::ranges::is_sorted(sorted, {}, [](const auto& r) { return std::pair(std::int8_t(r[1]), r[2]); }));
    EXPECT_TRUE(std::ranges::is_permutation(sorted, records));
  }
}

// Results that were posted must come out the same on any machine, equal times included.
TEST(Sorts, EqualKeysAlwaysEndInTheSameOrder) {
  // The digit is the key and the letter marks the starting place. Both overloads must give this
  // unstable order, in which 1a1b becomes 1b1a.
  const std::pair<const char*, const char*> cases[] = {
      {"1a1b", "1b1a"},
      {"1a1b1c", "1b1a1c"},
      {"1a1b1c1d1e1f1g", "1e1d1g1b1a1f1c"},
      {"2a1b2c1d3e3f1g2h2i1j", "1d1g1b1j2h2i2c2a3f3e"},
      {"3a1b2c2d1e3f3g2h1i1j3k2l1m3n2o2p3q1r1s2t", "1m1e1r1s1i1b1j2o2l2p2c2d2t2h3k3q3g3f3n3a"},
  };
  for (const auto& [before, after] : cases) {
    RecordBlock block{2, before};
    std::vector<std::string> records;
    for (int n = 1; n <= block.Count(); ++n) records.emplace_back(RecGet(block, n));
    SortFarRecords(block, 1, 1);
    EXPECT_EQ(block.Bytes, after);
    SortFarRecords(records, [](const std::string& a, const std::string& b) { return a[0] < b[0]; });
    EXPECT_EQ(std::accumulate(records.begin(), records.end(), std::string()), after);
  }
}

TEST(Sorts, SortIntsOrdersPositionsByKey) {
  EXPECT_THAT(SortInts(std::array{3, -1, 2, -1}), testing::ElementsAre(1, 3, 2, 0));
}

}  // namespace
}  // namespace lapwell
