/*
 * Exercises the paged editing of an entry file, from opening and storing to saving and crash
 * recovery. Edits go to an EntryPages object and reach the disk as pages change or are saved,
 * while the checks read the file again through a separate reader. Record 1 is the header, whose
 * count includes itself, so entrant n is in record n + 1. The last tests compare the pages with a
 * plain vector under faults.
 */
#include "event/entry_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "kit/memory_files.h"
#include "kit/raised.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

using Entrants = std::vector<std::string>;

constexpr const char* kPath = "/races/EV1";
// Wide records make page changes frequent: the header and four entrants already fill the first
// page.
constexpr int kWidth = 6400;  // Five records a page.

// The last character is repeated in the last byte, so a record that is cut or shifted no longer
// matches. Named("12") is 12, then 6397 blanks, then 2. The name must not be empty, because back()
// needs a character.
std::string Named(const std::string& name) { return FitLeft(name, kWidth - 1) + name.back(); }

Entrants Numbered(int count) {
  Entrants entrants;
  for (int n = 1; n <= count; ++n) entrants.push_back(Named(std::to_string(n)));
  return entrants;
}

void PutEntrants(const MemoryDisks& disks, const Entrants& entrants) {
  // The count starts after one blank and includes the header, so four entrants give 5.
  std::string bytes = FitLeft(" " + std::to_string(entrants.size() + 1), kWidth);
  for (const std::string& entrant : entrants) bytes += entrant;
  disks.Files->Put(kPath, bytes);
}

// Reads from the disk and not from the pages under test, so edits that were never written do not
// show.
Entrants StoredEntrants(const Disks& disks) {
  const EntryFile file = ReadEntryFile(disks, "EV1", kWidth);
  Entrants entrants;
  for (RecordNumber record = kFirstEntrant; record <= file.EntryCount; ++record)
    entrants.emplace_back(file.Record(record));
  return entrants;
}

TEST(EntryPages, AMissingOrShortFileIsNewAndLosesItsIndex) {
  const MemoryDisks disks;
  disks.Files->Put(kPath, "short");
  disks.Files->Put("/races/EV1.dx1", "stale");
  // EV1 holds 5 bytes, less than one record of 10, and EV2 does not exist. Both count as new, EV1
  // is emptied and its stale index is removed.
  for (const char* name : {"EV1", "EV2"}) EXPECT_TRUE(OpenEntryFile(disks, name, 10).IsNew);
  EXPECT_THAT(disks.Files->AllFiles(), testing::ElementsAre(testing::Pair(kPath, ""), testing::Pair("/races/EV2", "")));

  EntryPages pages = OpenEntryFile(disks, "EV1", 10).Pages;
  EXPECT_EQ(pages.Record({2}), std::string(10, '\0'));
  pages.Save();
  EXPECT_EQ(disks.Files->Get(kPath), " 1        ");
  pages.Store({2}, "counted...");
  // Record 3 is stored but the count is set to 2, so the save leaves it out.
  pages.Store({3}, "uncounted.");
  pages.SetEntryCount({2});
  pages.Save();
  EXPECT_EQ(disks.Files->Get(kPath), " 2        counted...");
}

TEST(EntryPages, AFileWithAStrangeHeaderIsRefusedAndLeftAlone) {
  const MemoryDisks disks;
  // Refused are plain text, a count above the limit of 1610, a negative one, one split by a blank,
  // one followed by text and one without the leading blank.
  for (const char* header : {"Dear Kim, ", " 1611     ", " -1       ", " 1 2      ", " 12    KIM", "12        "}) {
    disks.Files->Put(kPath, header);
    EXPECT_EQ(Raised([&] { OpenEntryFile(disks, "EV1", 10); }), kErrFileCorrupt) << header;
    EXPECT_EQ(Raised([&] { ReadEntryFile(disks, "EV1", 10); }), kErrFileCorrupt);
    EXPECT_EQ(disks.Files->Get(kPath), header);
  }
  disks.Files->Put(kPath, std::string(10, '\0'));
  EXPECT_TRUE(OpenEntryFile(disks, "EV1", 10).IsNew);

  PutEntrants(disks, Numbered(3));
  // If the failed size were taken for 0, the file would look new and its entrants would be lost.
  disks.Files->Inject({.Only = FileCall::Size});
  EXPECT_EQ(Raised([&] { OpenEntryFile(disks, "EV1", kWidth); }), ErrorNumber{212});
  EXPECT_EQ(StoredEntrants(disks), Numbered(3)) << "a size that cannot be read is not a size of 0";
}

TEST(EntryPages, TheRecordAfterAFullPageOpensTheNextAndSavingStaysThere) {
  const MemoryDisks disks;
  PutEntrants(disks, Numbered(4));
  EntryPages pages = OpenEntryFile(disks, "EV1", kWidth).Pages;
  // Records 1 to 5 fill the first page, so record 6 is the first of the second.
  pages.Store({6}, Named("5"));
  pages.SetEntryCount({6});
  pages.Save();
  // A second save with nothing changed must neither move to another page nor alter the file.
  pages.Save();
  EXPECT_EQ(pages.CurrentPage(), 2);
  EXPECT_EQ(pages.Record({6}), Named("5"));
  EXPECT_EQ(StoredEntrants(disks), Numbered(5));
}

TEST(EntryPages, HoldTheLimitOfEntrantsAndNoMore) {
  const MemoryDisks disks;
  EntryPages pages = OpenEntryFile(disks, "EV1", 100).Pages;
  pages.Store(kRecordLimit, std::string(100, 'z'));
  pages.SetEntryCount(kRecordLimit);
  pages.Save();
  // At 100 bytes a page holds 320 records. Five pages end at record 1600, so record 1610 is on the
  // sixth.
  EXPECT_EQ(pages.CurrentPage(), 6);
  // The 1608 records between the header and the last one were never stored and are written as zero
  // bytes.
  EXPECT_EQ(disks.Files->Get(kPath), FitLeft(" 1610", 100) + std::string(1608 * 100, '\0') + std::string(100, 'z'));
  EXPECT_EQ(Raised([&] { pages.Record(kRecordLimit + 1); }), kErrOutOfRange);
  EXPECT_EQ(Raised([&] { pages.Insert({2}, std::string(100, 'a')); }), kErrOutOfRange);
  // Record 1 is the header and can't be stored as an entrant.
  EXPECT_EQ(Raised([&] { pages.Store({1}, std::string(100, 'a')); }), kErrOutOfRange);
}

TEST(EntryPages, AfterAFailedReadThePageBeforeIsStillHeld) {
  const MemoryDisks disks;
  PutEntrants(disks, Numbered(8));
  // The header still counts 9 records but only 7 are left, so the second page, which should hold
  // records 6 to 9, comes up short.
  disks.Files->Put(kPath, disks.Files->Get(kPath)->substr(0, 7 * kWidth));
  const std::string cutOff = *disks.Files->Get(kPath);
  EntryPages pages = OpenEntryFile(disks, "EV1", kWidth).Pages;
  pages.LoadEntryPage(1);
  EXPECT_EQ(Raised([&] { pages.LoadEntryPage(2); }), kErrShortRead);
  EXPECT_EQ(pages.CurrentPage(), 1);
  EXPECT_EQ(pages.Record({2}), Named("1"));
  pages.Save();
  // The save must not write the header or a page in a way that hides the damage.
  EXPECT_EQ(disks.Files->Get(kPath), cutOff);
}

// One random edit, made to both. When the pages raise, the model is not changed.
void EditAtRandom(EntryPages& pages, Entrants& model, std::mt19937& random) {
  const std::string text = Named(std::to_string(random()));
  // The index may be one past the last entrant, which stands for an append.
  const int index = static_cast<int>(random() % (model.size() + 1));
  const RecordNumber record = kFirstEntrant + index;
  const unsigned choice = random() % 5;
  if (choice == 0) {
    // The pages are edited before the model in each branch, so an error that is raised skips the
    // model's change.
    pages.Insert(record, text);
    model.insert(model.begin() + index, text);
  } else if (index == std::ssize(model)) {
    pages.Store(record, text);
    // A stored record beyond the count is not yet an entrant. Raising the count makes it one.
    pages.SetEntryCount(record);
    model.push_back(text);
  } else if (choice == 1 || model.size() > 25) {
    // Above 25 entrants most edits turn into deletions, which keeps the file to a few pages and
    // the page changes frequent.
    pages.Delete(record);
    model.erase(model.begin() + index);
  } else if (choice == 2) {
    pages.Store(record, text);
    model[index] = text;
  } else {
    // Comparing inside ASSERT_TRUE keeps two texts of 6400 bytes out of the failure message.
    ASSERT_TRUE(pages.Record(record) == model[index]);
  }
}

TEST(EntryPages, AgreeWithAVectorThroughRandomEditsAndFaults) {
  // The fixed seed repeats the same edits and faults in each run.
  std::mt19937 random(3);
  const MemoryDisks disks;
  EntryPages pages = OpenEntryFile(disks, "EV1", kWidth).Pages;
  Entrants model;
  for (int step = 0; step < 3000 && !HasFailure(); ++step) {
    // About one step in three arms a fault up to 19 calls ahead, so it may strike in a later edit
    // or in a save.
    if (random() % 3 == 0) disks.Files->Inject({.After = static_cast<int>(random() % 20)});
    Raised([&] { EditAtRandom(pages, model, random); });
    // Every seventh step saves. If the save raises there is nothing to compare yet, and the edits
    // go on with the same pages.
    if (step % 7 != 0 || Raised([&] { pages.Save(); })) continue;
    disks.Files->Stop(Crash::PowerCut);
    ASSERT_TRUE(StoredEntrants(disks) == model) << step;
    // Every 35th step opens the file afresh; between those the same object must stay right across
    // many saves.
    if (step % 5 == 0) pages = OpenEntryFile(disks, "EV1", kWidth).Pages;
  }
}

TEST(EntryPages, ASaveThatFailsAnywhereIsReportedAndLeavesTheEntrantsBeforeOrAfter) {
  const Entrants before = Numbered(7);
  Entrants appended = Numbered(8);
  Entrants inserted = before;
  inserted.insert(inserted.begin(), Named("0"));

  for (const bool inserting : {false, true}) {
    for (const Crash crash : {Crash::Killed, Crash::PowerCut, Crash::NamesOnly, Crash::LastWriteOnly}) {
      ForEachFileFault([&](const FileFault& fault) {
        const MemoryDisks disks;
        PutEntrants(disks, before);
        EntryPages pages = OpenEntryFile(disks, "EV1", kWidth).Pages;
        if (inserting) {
          // Inserting at the front moves all entrants along and so changes both pages, while
          // appending record 9 changes only the second page and the header.
          pages.Insert({2}, Named("0"));
        } else {
          pages.Store({9}, Named("8"));
          pages.SetEntryCount({9});
        }
        disks.Files->Inject(fault);
        const std::optional<ErrorNumber> error = Raised([&] { pages.Save(); });
        // The save must raise exactly when the fault mattered, so a harmless failure is not
        // reported and a harmful one is not hidden.
        EXPECT_EQ(error.has_value(), disks.Files->FaultMattered());
        if (error && fault.Only == FileCall::Write) {
          EXPECT_EQ(error, kErrDiskFull);
        }
        disks.Files->Stop(crash);
        const Entrants stored = StoredEntrants(disks);
        // Without an error only the new entrants will do. With one, the old entrants are accepted
        // too, but never a mixture.
        EXPECT_TRUE(stored == (inserting ? inserted : appended) || (error && stored == before)) << fault.After;
        return disks.Files->FaultStruck();
      });
    }
  }
}

}  // namespace
}  // namespace lapwell
