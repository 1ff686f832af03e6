// A time file saved but not yet merged is merged by the next program that opens the event, once, and only as its mark
// says; a mark that cannot be read is refused, never passed over.

#include "event/merge_owed.h"

#include <gmock/gmock.h>

#include <functional>

#include "event/bib_index.h"
#include "event/open_event.h"
#include "event/save_times.h"
#include "event/time_columns.h"
#include "event/times_owed.h"
#include "kit/memory_files.h"
#include "kit/raised.h"
#include "kit/sample_events.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

constexpr TimeFileId kRegular{TimeFileKind::Regular, 1};

// Three runners whose times were saved and merged; bib 1's row then changed to 21:05 in a save that stopped before the
// entrants took it.
struct Unmerged {
  Unmerged() {
    PutEvent(Disks, "EV1", Event, ManyEntrants(Event.Layout, 3));
    SaveTimes(Disks, "EV1", Event, kRegular, Rows("  2001"));
    WriteTypedTimes(Disks, "EV1", kRegular, Rows("  2105"));
  }

  static TimeFile Rows(const std::string& first) {
    return {1, {{"", "   1", first}, {"", "   2", "  2030"}, {"", "   3", "  2100"}}};
  }

  std::string FinalOf(int bib) const {
    const EntryFile entries = ReadEntryFile(Disks, "EV1", Event.Layout.TotalWidth());
    for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
      if (BibOf(entries.Record(record), Event.Layout.Nth(ColumnKind::Bib, 1)) != Bib{bib}) continue;
      return STRIP(FieldOf(entries.Record(record), Event.Layout.FinalTimeText()));
    }
    return "(nobody)";
  }

  void Pay() {
    EventHold hold;
    HoldEvent(hold, Disks, "EV1", EventUse::Change);
    PayWhatIsOwed(hold, Disks, "EV1", Event);
  }

  lapwell::Event Event = RoadRace();
  MemoryDisks Disks;
};

TEST(MergeOwed, TheMarkIsWrittenAsDocumentedAndTheLatestSaveComesLast) {
  Unmerged unmerged;
  EXPECT_EQ(unmerged.Disks.Files->Get("/races/.EV1.merge"), "1\r\n1,\"TM\"\r\n");
  OweMerge(unmerged.Disks, "EV1", {TimeFileKind::AutoPlacing, 2});
  OweMerge(unmerged.Disks, "EV1", kRegular);
  EXPECT_EQ(unmerged.Disks.Files->Get("/races/.EV1.merge"), "2\r\n2,\"TP\"\r\n1,\"TM\"\r\n");
  EXPECT_EQ(ReadMergeOwed(unmerged.Disks, "ev1"), (std::vector<TimeFileId>{{TimeFileKind::AutoPlacing, 2}, kRegular}));
}

// Only what the writer writes is taken. A mark of a time group that the event lacks, or of a time file whose header
// names no bib column of the event, is damage too; each is refused before anything is written, and the mark stays.
TEST(MergeOwed, ADamagedMarkOrAColumnThatTheEventLacksIsRefusedAndTheMarkStays) {
  // Bytes that are no mark are the mark's own damage, which the operator may set aside; a column that the event lacks
  // is the damage of a file that the mark names.
  const struct {
    const char* What;
    std::string Mark;
    std::string Header;  // Of the time file.
    ErrorNumber Raised = kErrMarkUnreadable;
  } cases[] = {
      {"no items", "", " 1"},
      {"none owed", "0\r\n", " 1"},
      {"fewer than counted", "2\r\n1,\"TM\"\r\n", " 1"},
      {"another kind of file", "1\r\n1,\"TX\"\r\n", " 1"},
      {"time group 0", "1\r\n0,\"TM\"\r\n", " 1"},
      {"bytes after the last line", "1\r\n1,\"TM\"\r\n1", " 1"},
      {"lines not ended", "1,1,\"TM\"", " 1"},
      {"a time group that the event lacks", "1\r\n2,\"TM\"\r\n", " 1", kErrFileCorrupt},
      {"a header naming no bib column", "1\r\n1,\"TM\"\r\n", "", kErrFileCorrupt},
      {"a header naming a second bib column", "1\r\n1,\"TM\"\r\n", " 2", kErrFileCorrupt},
  };
  for (const auto& [what, mark, header, raised] : cases) {
    Unmerged unmerged;
    unmerged.Disks.Files->Put("/races/.EV1.merge", mark);
    std::string times = unmerged.Disks.Files->Get("/races/EV1.TM1").value();
    times.replace(0, 13, FitLeft(header, 13));
    unmerged.Disks.Files->Put("/races/EV1.TM1", times);
    const auto before = unmerged.Disks.Files->AllFiles();
    EXPECT_EQ(Raised([&] { unmerged.Pay(); }), raised) << what;
    EXPECT_EQ(unmerged.Disks.Files->AllFiles(), before) << what;
  }
}

// Paying is merging as the save would have, by the entrants themselves, with the index on disk or without it: twice,
// or again after a stop at any step, it gives the same files.
TEST(MergeOwed, APaymentStoppedAnywhereAndMadeAgainGivesTheSameFiles) {
  for (const bool indexLost : {false, true}) {
    const auto owing = [&] {
      auto unmerged = std::make_unique<Unmerged>();
      if (indexLost) {
        EXPECT_EQ(unmerged->Disks.Files->Remove("/races/EV1.dx1"), FileCode::Ok);
        EXPECT_EQ(unmerged->Disks.Files->SyncFolder("/races"), FileCode::Ok);
      }
      return unmerged;
    };
    const auto paid = owing();
    paid->Pay();
    EXPECT_EQ(paid->FinalOf(1), "21:05") << indexLost;
    EXPECT_EQ(paid->FinalOf(3), "21:00") << indexLost;
    EXPECT_FALSE(OwesAnything(paid->Disks, "EV1"));
    const auto wanted = paid->Disks.Files->AllFiles();

    ForEachFileFault([&](const FileFault& fault) {
      const auto stopped = owing();
      stopped->Disks.Files->Inject(fault);
      const bool raised = Raised([&] { stopped->Pay(); }).has_value();
      // A payment that goes through has paid in full, whatever it met on the way.
      if (!raised) {
        EXPECT_EQ(stopped->Disks.Files->AllFiles(), wanted) << fault.After << " " << indexLost;
      }
      stopped->Disks.Files->Stop(Crash::PowerCut);
      EXPECT_THAT(stopped->FinalOf(1), testing::AnyOf("20:01", "21:05")) << fault.After;
      stopped->Pay();
      stopped->Pay();
      EXPECT_EQ(stopped->Disks.Files->AllFiles(), wanted) << fault.After << " " << indexLost;
      return stopped->Disks.Files->FaultStruck();
    });
  }
}

// A card's time still owed to the rows was saved after any time file still owed a merge, for no program writes a time
// file before it has paid the cards' mark: so it is the card's time that both files keep, wherever the payment stops.
TEST(MergeOwed, ACardsTimeOwedWithAMergeStaysWhereverThePaymentStops) {
  const auto owing = [] {
    auto unmerged = std::make_unique<Unmerged>();
    EntryFile entries = ReadEntryFile(unmerged->Disks, "EV1", unmerged->Event.Layout.TotalWidth());
    for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
      std::string text(entries.Record(record));
      if (BibOf(text, unmerged->Event.Layout.Nth(ColumnKind::Bib, 1)) != Bib{1}) continue;
      SetField(text, unmerged->Event.Layout.Nth(ColumnKind::Minutes, 1), "18");
      SetField(text, unmerged->Event.Layout.Nth(ColumnKind::Seconds, 1), "50");
      TimeColumns(text, unmerged->Event);
      RecPut(entries.Records, record.Value, text);
    }
    OweTimes(unmerged->Disks, "EV1", {.Saved = {{1, {Bib{1}}, "  1850   "}}});
    EXPECT_EQ(WriteEntryFile(unmerged->Disks, "EV1", entries), FileCode::Ok);
    return unmerged;
  };
  ForEachFileFault([&](const FileFault& fault) {
    const auto stopped = owing();
    stopped->Disks.Files->Inject(fault);
    std::ignore = Raised([&] { stopped->Pay(); });
    stopped->Disks.Files->Stop(Crash::PowerCut);
    stopped->Pay();
    EXPECT_EQ(stopped->FinalOf(1), "18:50") << fault.After;
    EXPECT_EQ(ReadTimeFile(stopped->Disks, "EV1", kRegular).value().Rows[0].Time, "  1850   ") << fault.After;
    EXPECT_FALSE(OwesAnything(stopped->Disks, "EV1"));
    return stopped->Disks.Files->FaultStruck();
  });
}

// A save that finds a mark it cannot add to names the mark, as the opening of the event does, so that the operator
// may set it aside rather than be told of a damaged data file; nothing is written meanwhile.
TEST(MergeOwed, ASaveThatMeetsADamagedMarkNamesIt) {
  const TimeFile rows{1, {{"", "   1", "  2105"}}};
  const struct {
    const char* Mark;
    std::function<void(const Disks&)> Save;
  } saves[] = {
      {"/races/.EV1.merge", [&](const Disks& disks) { WriteTypedTimes(disks, "EV1", kRegular, rows); }},
      {"/races/.EV1.owed",
       [](const Disks& disks) {
         OweTimes(disks, "EV1", {.Saved = {{1, {Bib{1}}, "  1850   "}}});
       }},
  };
  for (const auto& [mark, save] : saves) {
    Unmerged unmerged;
    unmerged.Disks.Files->Put(mark, "junk");
    const auto before = unmerged.Disks.Files->AllFiles();
    try {
      save(unmerged.Disks);
      ADD_FAILURE() << mark;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number, kErrMarkUnreadable) << mark;
      EXPECT_EQ("/races/" + failure.File, mark);
    }
    EXPECT_EQ(unmerged.Disks.Files->AllFiles(), before) << mark;
  }
}

}  // namespace
}  // namespace lapwell
