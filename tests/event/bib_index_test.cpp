/*
 * Builds bib indexes over in-memory entry files and looks entrants up through them. The tests put
 * records on the disk, rebuild the index from them and open it, then often change the records
 * without telling the index. An index key leads to a record, but the record itself decides whether
 * the bib is still held there. Later tests fail, stop or interleave the rebuild and check which
 * index file is left.
 */
#include "event/bib_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/memory_files.h"
#include "kit/raised.h"
#include "kit/sample_events.h"

namespace lapwell {
namespace {

// Holds one event layout, one set of files and one index block for a test. The entry file and its
// index change separately, which lets a test make the index stale.
class BibIndex : public testing::Test {
 protected:
  // Replaces the whole entry file and leaves the index alone. The header is record 1, so the first
  // bib goes into record 2 and the bib at position i into record i + 2.
  void PutBibs(const std::vector<std::string>& bibs) {
    std::vector<std::string> records;
    for (const std::string& bib : bibs) records.push_back(MakeRecord(layout_, {bib}));
    disks_.Files->Put("/races/EV1", EntryFileBytes(layout_, records));
  }

  // A failed assertion here ends only this helper, and the test that called it goes on.
  void RebuildAndOpen(const Progress& progress = {}) {
    ASSERT_FALSE(RebuildBibIndex(disks_, "EV1", layout_, 1, progress).Failed());
    ASSERT_EQ(OpenBibIndex(index_, disks_, "EV1", 1), IndexStatus::Ok);
  }

  // Reads the entry file again at each call, so changed records count at once while the index
  // stays open.
  std::optional<RecordNumber> Entrant(int bib) {
    return Check(FindEntrant(index_, ReadEntryFile(disks_, "EV1", layout_.TotalWidth()), layout_.Columns[0], {bib}));
  }

  ColumnLayout layout_ = RoadRace().Layout;
  MemoryDisks disks_;
  IndexBlock index_;
};

TEST_F(BibIndex, HoldsAKeyForEachBibInUse) {
  PutBibs({"12.5", "0", "", "ab", "1234", "112", "", "7", "7"});
  // This record stands beyond the header's count, so 99 must get no key.
  disks_.Files->Put("/races/EV1", *disks_.Files->Get("/races/EV1") + MakeRecord(layout_, {"99"}));
  std::vector<int> tens;
  RebuildAndOpen([&](int shown) { tens.push_back(shown); });
  EXPECT_THAT(tens, testing::ElementsAre(1));

  std::string keys;
  for (IndexResult at = IndexFind(index_, ""); at.Status == IndexStatus::Ok; at = IndexNext(index_))
    keys += at.Key + "|";
  // The bib 12.5 is indexed as 12, while 0, blanks and letters get no key. Keys sort as text, so
  // record 10 comes before record 9 for bib 7.
  EXPECT_EQ(keys, "   7-10  |   7-9   |  12-2   | 112-7   |1234-6   |");
  EXPECT_EQ(FindBib(index_, {7}).Record, RecordNumber{10});
  EXPECT_EQ(FindBib(index_, {1}).Status, IndexStatus::NotFound);
}

TEST_F(BibIndex, FindsEveryBibOfAFullEvent) {
  // With the header, 1609 entrants reach the limit of 1610 records.
  disks_.Files->Put("/races/EV1", EntryFileBytes(layout_, ManyEntrants(layout_, 1609)));
  RebuildAndOpen();
  const EntryFile entries = ReadEntryFile(disks_, "EV1", layout_.TotalWidth());
  for (RecordNumber record = kFirstEntrant; record <= kRecordLimit; ++record) {
    ASSERT_EQ(FindBib(index_, BibOf(entries.Record(record), layout_.Columns[0])).Record, record);
  }
}

// Of those who share a bib, the holder is the record of the first key; the index only agrees, and a stale one is
// overruled by the records.
TEST_F(BibIndex, TheHolderOfABibIsTheRecordOfItsFirstKeyWhateverTheIndexSays) {
  PutBibs({"101", "7", "", "", "", "", "", "7", "7", "101", "0"});
  disks_.Files->Put("/races/EV1", *disks_.Files->Get("/races/EV1") + MakeRecord(layout_, {"101"}));
  RebuildAndOpen();
  const auto holderOf = [&](int bib) {
    return BibHolders(ReadEntryFile(disks_, "EV1", layout_.TotalWidth()), layout_.Columns[0]).Of({bib});
  };
  const std::pair<int, std::optional<RecordNumber>> cases[] = {
      {101, RecordNumber{11}},  // Not 2, nor 13 beyond the count.
      {7, RecordNumber{10}},
      {0, std::nullopt},
      {5, std::nullopt},
  };
  for (const auto& [bib, holder] : cases) {
    EXPECT_EQ(holderOf(bib), holder) << bib;
    EXPECT_EQ(Entrant(bib), holder) << bib;
  }

  // Record 10 takes 101 and record 11 gives it up, with no word to the index.
  PutBibs({"101", "7", "", "", "", "", "", "7", "101", "", "0"});
  // The records now give 101 to 2 and 10, and 101-10 is the first of these as text.
  EXPECT_EQ(holderOf(101), RecordNumber{10});
  // The index still has 101-11 and 101-2. Record 11 no longer bears the bib, so the search goes on
  // to record 2. It can't find record 10, which has no key for 101.
  EXPECT_EQ(Entrant(101), RecordNumber{2});
  EXPECT_EQ(holderOf(7), RecordNumber{3});
}

TEST_F(BibIndex, AStaleKeyNeverLeadsToSomeoneElse) {
  PutBibs({"1", "2", "2", "4"});
  RebuildAndOpen();
  // The pointers 1 and 0xFFFFFFFF give the keys 4-0 and 4-4. Both sort before the true key 4-5, so
  // the search for bib 4 meets them first.
  for (const RecPtr pointer : {1U, 0xFFFFFFFFU}) {
    ASSERT_EQ(IndexAdd(index_, "   4-" + std::to_string(pointer % 10 - 1), pointer).Status, IndexStatus::Ok);
  }
  PutBibs({"9", "1", "2"});
  // Record 3 now has bib 1, but the only key for it points to record 2, which has become 9.
  EXPECT_EQ(Entrant(1), std::nullopt);
  // Key 2-3 leads to a record that now reads 1 and is passed over. Key 2-4 still holds.
  EXPECT_EQ(Entrant(2), RecordNumber{4});
  EXPECT_EQ(Entrant(4), std::nullopt) << "neither the header, which reads \" 4\", nor a record beyond the count";
  ASSERT_EQ(IndexClose(index_), IndexStatus::Ok);
  EXPECT_EQ(Raised([&] { Entrant(2); }), ErrorNumber{187});
}

TEST_F(BibIndex, RebuildingNeedsEntries) {
  // A missing entry file raises an error and an empty one is reported as NoEntries, whereas a
  // header without entrants is enough for a rebuild.
  EXPECT_EQ(Raised([&] { std::ignore = RebuildBibIndex(disks_, "EV1", layout_, 1); }), ErrorNumber{202});
  disks_.Files->Put("/races/EV1", "");
  EXPECT_TRUE(RebuildBibIndex(disks_, "EV1", layout_, 1).NoEntries);
  PutBibs({});
  EXPECT_FALSE(RebuildBibIndex(disks_, "EV1", layout_, 1).Failed());
}

TEST_F(BibIndex, WhateverCallFailsAndWheneverTheMachineStopsTheIndexIsTheOldOneOrTheNewOne) {
  disks_.Files->Put("/races/EV1", EntryFileBytes(layout_, ManyEntrants(layout_, 50)));
  ASSERT_FALSE(RebuildBibIndex(disks_, "EV1", layout_, 1).Failed());
  // The two indexes cover 50 and 100 entrants, so their bytes tell the old one from the new one.
  const std::string old = *disks_.Files->Get("/races/EV1.dx1");
  disks_.Files->Put("/races/EV1", EntryFileBytes(layout_, ManyEntrants(layout_, 100)));
  ASSERT_FALSE(RebuildBibIndex(disks_, "EV1", layout_, 1).Failed());
  const std::string whole = *disks_.Files->Get("/races/EV1.dx1");

  // A fault that lasts is a machine that stops at that call.
  for (const Crash crash : {Crash::Killed, Crash::PowerCut, Crash::NamesOnly, Crash::LastWriteOnly}) {
    ForEachFileFault([&](const FileFault& fault) {
      disks_.Files->Put("/races/EV1.dx1", old);
      disks_.Files->Inject(fault);
      bool succeeded = false;
      // If the rebuild raises, the assignment is skipped and succeeded stays false.
      Raised([&] { succeeded = !RebuildBibIndex(disks_, "EV1", layout_, 1).Failed(); });
      EXPECT_EQ(succeeded, !disks_.Files->FaultMattered());
      // Taken before the stop, this is the index a program still running would find. The copy
      // taken after it is what the disk kept.
      const std::optional<std::string> failedWith = disks_.Files->Get("/races/EV1.dx1");
      disks_.Files->Stop(crash);
      const std::string left = disks_.Files->Get("/races/EV1.dx1").value_or("none");
      // The old index is acceptable only if the rebuild did not claim success. A missing one reads
      // as none and fails in either case.
      EXPECT_TRUE(left == whole || (!succeeded && left == old)) << static_cast<int>(crash) << " " << fault.After;
      EXPECT_TRUE(failedWith == whole || (!succeeded && failedWith == old)) << fault.After;
      return disks_.Files->FaultStruck();
    });
  }
}

// Two placings of one event may both make its index, each at any moment of the other's rebuild.
TEST_F(BibIndex, TwoProgramsCanRebuildOneIndexAtOnce) {
  disks_.Files->Put("/races/EV1", EntryFileBytes(layout_, ManyEntrants(layout_, 100)));
  ASSERT_FALSE(RebuildBibIndex(disks_, "EV1", layout_, 1).Failed());
  const std::string whole = *disks_.Files->Get("/races/EV1.dx1");
  // The second program works on the same files and differs only in its WorkTag.
  Disks other = disks_;
  other.WorkTag = "2";

  const std::pair<FileCall, const char*> moments[] = {
      {FileCall::Stat, "EV1.dx1"},      {FileCall::Open, ".new"},  {FileCall::Write, ".new"},
      {FileCall::Sync, ".new"},         {FileCall::Close, ".new"}, {FileCall::Rename, ".new"},
      {FileCall::SyncFolder, "/races"},
  };
  for (const auto& [call, pathEnd] : moments) {
    for (const bool firstTime : {false, true}) {
      if (firstTime) {
        ASSERT_EQ(disks_.Files->Remove("/races/EV1.dx1"), FileCode::Ok);
      }
      std::optional<RebuildResult> second;
      // The second rebuild runs from start to end at the moment the first reaches this call.
      disks_.Files->Meanwhile(call, pathEnd, [&] { second = RebuildBibIndex(other, "EV1", layout_, 1); });
      EXPECT_FALSE(RebuildBibIndex(disks_, "EV1", layout_, 1).Failed()) << static_cast<int>(call);
      // This also proves that the first rebuild really makes the call; otherwise the case would
      // test nothing.
      ASSERT_TRUE(second.has_value());
      EXPECT_FALSE(second->Failed()) << static_cast<int>(call) << " " << firstTime;
      disks_.Files->Stop(Crash::PowerCut);
      EXPECT_EQ(disks_.Files->Get("/races/EV1.dx1"), whole);
      // The two files are the entries and their index.
      EXPECT_THAT(disks_.Files->AllFiles(), testing::SizeIs(2)) << "no work file is left";
    }
  }
}

TEST_F(BibIndex, AWriteProtectedDiskIsCalledSo) {
  PutBibs({"1", "2"});
  RebuildAndOpen();
  ASSERT_EQ(IndexClose(index_), IndexStatus::Ok);
  for (const FileCall call : {FileCall::Open, FileCall::Rename}) {
    const char* pathEnd = call == FileCall::Open ? "EV1.dx1" : ".new";
    disks_.Files->Inject({.Only = call, .PathEnd = pathEnd, .Code = FileCode::WriteProtected, .Lasting = true});
    // Opening the index needs no rename, so only the fault on Open stops it. The rebuild is
    // stopped by both.
    EXPECT_EQ(Raised([&] { std::ignore = OpenBibIndex(index_, disks_, "EV1", 1); }),
              call == FileCall::Open ? std::optional(ErrorNumber{219}) : std::nullopt);
    EXPECT_EQ(Raised([&] { std::ignore = RebuildBibIndex(disks_, "EV1", layout_, 1); }), ErrorNumber{219});
    disks_.Files->Heal();
    // The index is closed for the next round, and closing must also succeed when the open before
    // it failed.
    ASSERT_EQ(IndexClose(index_), IndexStatus::Ok);
  }
}

}  // namespace
}  // namespace lapwell
