/*
 * Checks that saving a time file keeps the typed rows on disk and merges their times into the
 * entrants' records. Relay sets up three teams, Save writes time group 2, and FinalTimes reads the
 * outcome back from the entry file. The rows are stored before the entrants change, so a stop in
 * between may leave the time file ahead of the entry file but not behind it.
 */
#include "event/save_times.h"

#include <gtest/gtest.h>

#include "event/merge_owed.h"
#include "event/time_columns.h"
#include "kit/memory_files.h"
#include "kit/raised.h"
#include "kit/sample_events.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// A relay of two legs with a bib for each: 1 and 101, 2 and 102, 3 and 103.
struct Relay {
  Relay() {
    std::vector<std::string> records;
    for (const std::string team : {"1", "2", "3"}) {
      records.push_back(MakeRecord(Event.Layout, {team, "TEAM " + team, "", "10", "00", "10" + team}));
    }
    Disks.Files->Put("/races/EV1", EntryFileBytes(Event.Layout, records));
  }

  NotFoundList Save(const TimeFile& times, TimeFileKind kind = TimeFileKind::Regular) {
    return SaveTimes(Disks, "EV1", Event, {kind, 2}, times);
  }

  EntryFile Entries() const { return ReadEntryFile(Disks, "EV1", Event.Layout.TotalWidth()); }

  std::vector<std::int64_t> FinalTimes() const {
    const EntryFile entries = Entries();
    std::vector<std::int64_t> times;
    // Records 2 to 4 hold teams 1 to 3. Times are in hundredths of a second, so 20:00 gives
    // 120000, and 0 stands for no final time.
    for (const int record : {2, 3, 4}) times.push_back(FinalTime(entries.Record({record}), Event.Layout).Value);
    return times;
  }

  lapwell::Event Event = MakeEvent({.NumLegs = 2, .BlanksCode = {.Bib = true}});
  MemoryDisks Disks;
};

using Times = std::vector<std::int64_t>;

TEST(SaveTimes, KeepsTheRowsAsTypedAndGivesEachEntrantItsTime) {
  Relay relay;
  // The leading 2 makes these the bibs of the second leg. The row without a bib stays in the file,
  // but reaches no entrant and is not listed as not found.
  const TimeFile times{2, {{"", " 103", "  2105.50"}, {"", "    ", "  22     "}, {"", " 101", " 1 203.4 "}}};
  EXPECT_EQ(relay.Save(times), "");
  relay.Disks.Files->Stop(Crash::PowerCut);
  EXPECT_EQ(relay.Disks.Files->Get("/races/EV1.TM2"), " 2            103  2105.50      22      101 1 203.4 ");
  EXPECT_EQ(ReadTimeFile(relay.Disks, "ev1", {TimeFileKind::Regular, 2}), times);
  // A row holds the time since the start: 1:02:03.4 less the first leg's 10:00 leaves 52:03.4 for
  // the second, and the final time is 3723.40 seconds.
  EXPECT_EQ(relay.Entries().Record({2}),
            "   1TEAM 1                   1000    101 10203.4    10:00      52:03.4  1:02:03.4  3723.40   ");
  EXPECT_EQ(relay.FinalTimes(), (Times{372340, 0, 126550}));
}

TEST(SaveTimes, PlacesStayInTheAutoPlacingFile) {
  Relay relay;
  const TimeFile times{1, {{"   1", "   2", "  20     "}, {"   1", "   1", "  20     "}}};
  relay.Save(times, TimeFileKind::AutoPlacing);
  // A place of four characters precedes the bib and the time, so header and rows are 17 wide here
  // instead of 13.
  EXPECT_EQ(relay.Disks.Files->Get("/races/EV1.TP2"), FitLeft(" 1", 17) + "   1   2  20        1   1  20     ");
  EXPECT_EQ(ReadTimeFile(relay.Disks, "EV1", {TimeFileKind::AutoPlacing, 2}), times);
  EXPECT_EQ(relay.FinalTimes(), (Times{120000, 120000, 0}));
}

// A bib whose rows all went takes no time from a row any longer, and loses the one that they gave.
TEST(SaveTimes, TheLaterRowDecidesABlankTimeClearsAndStrangersAreListed) {
  Relay relay;
  relay.Save({1, {{"", "   1", "  20     "}, {"", "   2", "  21     "}, {"", "   1", "  22     "}}});
  EXPECT_EQ(relay.FinalTimes(), (Times{132000, 126000, 0}));
  // Bib 1 loses its time because its rows are gone, bib 2 because its time is blank. The strangers
  // 7, 12 and 9 are listed from the last row back, with two spaces after each.
  EXPECT_EQ(relay.Save({1, {{"", "   7", "  23"}, {"", "   2", ""}, {"", "  12", "  24"}, {"", "   9", "  25"}}}),
            "9  12  7  ");
  EXPECT_EQ(relay.FinalTimes(), (Times{0, 0, 0}));

  relay.Save({1, {{"", "   3", "  23"}}});
  // Saving no rows removes the time file and clears bib 3; the repeat finds no file to remove and
  // must pass too.
  relay.Save({});
  relay.Save({});
  EXPECT_EQ(ReadTimeFile(relay.Disks, "EV1", {TimeFileKind::Regular, 2}), std::nullopt);
  EXPECT_EQ(relay.FinalTimes(), (Times{0, 0, 0}));
}

TEST(SaveTimes, ALegAfterAClearedOneHasNoTimeButTheRaceKeepsItsOwn) {
  Relay relay;
  // Clearing leg 1 takes away its 10:00, so leg 2 cannot be worked out from 52:03.4 by
  // subtraction. The final time needs no earlier leg and becomes 312340.
  EXPECT_EQ(SaveTimes(relay.Disks, "EV1", relay.Event, {TimeFileKind::Regular, 1}, {1, {{"", "   1", ""}}}), "");
  relay.Save({1, {{"", "   1", "  5203.4 "}}});
  const std::string record(relay.Entries().Record({2}));
  for (const int leg : {1, 2}) EXPECT_EQ(FieldOf(record, relay.Event.Layout.LegTime(leg)), std::string(11, ' '));
  EXPECT_EQ(FieldOf(record, relay.Event.Layout.FinalTimeText()), "   52:03.4 ");
  EXPECT_EQ(relay.FinalTimes(), (Times{312340, 0, 0}));
}

TEST(SaveTimes, WhatWasTypedIsSafeEvenWithoutAnEntryFile) {
  Relay relay;
  ASSERT_EQ(relay.Disks.Files->Remove("/races/EV1"), FileCode::Ok);
  const TimeFile times{1, {{"", "   1", "  20     "}}};
  EXPECT_EQ(Raised([&] { relay.Save(times); }), ErrorNumber{202});
  EXPECT_EQ(ReadTimeFile(relay.Disks, "EV1", {TimeFileKind::Regular, 2}), times);
}

TEST(SaveTimes, AFailureAnywhereIsReportedAndLosesNoEarlierSave) {
  const TimeFile first{1, {{"", "   1", "  20     "}}};
  const TimeFile second{1, {first.Rows[0], {"", "   3", "  21     "}}};
  for (const Crash crash : {Crash::Killed, Crash::PowerCut, Crash::NamesOnly}) {
    ForEachFileFault([&](const FileFault& fault) {
      Relay relay;
      relay.Save(first);
      relay.Disks.Files->Inject(fault);
      const bool reported = Raised([&] { relay.Save(second); }).has_value();
      EXPECT_EQ(reported, relay.Disks.Files->FaultMattered());
      relay.Disks.Files->Stop(crash);

      const TimeFile kept = ReadTimeFile(relay.Disks, "EV1", {TimeFileKind::Regular, 2}).value();
      const bool merged = relay.FinalTimes() == Times{120000, 0, 126000};
      // Bib 3's new 21:00 may be missing just when the save reported a failure, and bib 1's 20:00
      // from the first save must stand either way.
      EXPECT_TRUE(merged || (reported && relay.FinalTimes() == Times{120000, 0, 0}));
      EXPECT_TRUE(kept == second || (kept == first && !merged)) << "the time file is never behind the entry file";
      return relay.Disks.Files->FaultStruck();
    });
  }
}

// The entrants are found by the entry file itself, so an index that cannot be read keeps no row from its entrant, and
// the save ends with nothing owed.
TEST(SaveTimes, AnIndexThatCannotBeReadKeepsNoRowFromItsEntrant) {
  Relay relay;
  relay.Disks.Files->Inject({.Only = FileCall::Read, .PathEnd = ".dx1", .Lasting = true});
  EXPECT_EQ(relay.Save({1, {{"", "   3", "  21     "}}}), "");
  EXPECT_EQ(relay.FinalTimes(), (Times{0, 0, 126000}));
  EXPECT_FALSE(MergeOwedLeft(relay.Disks, "EV1"));
}

TEST(TimeFile, AShortOneIsNewARemainderIsIgnoredAndAnOverlongOneIsRefused) {
  const MemoryDisks disks;
  const auto rowsIn = [&](std::size_t size) {
    disks.Files->Put("/races/EV1.TM1", std::string(size, '1'));
    const std::optional<TimeFile> times = ReadTimeFile(disks, "EV1", {});
    return times ? std::ssize(times->Rows) : -1;
  };
  EXPECT_EQ(rowsIn(12), -1);
  // Header and rows take 13 bytes each, so 1610 of them make 1609 rows, and the 12 bytes left over
  // are ignored. One row more is refused, and 12 bytes alone are too short for a header.
  EXPECT_EQ(rowsIn(13 * 1610 + 12), 1609);
  EXPECT_EQ(Raised([&] { rowsIn(13 * 1611); }), kErrFileCorrupt);
}

}  // namespace
}  // namespace lapwell
