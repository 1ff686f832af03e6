/*
 * Drives a permanent sort through the listing program's own keys, then reads the files that it
 * leaves. Sorting changes record numbers, so the sort file and the bib indexes, which hold such
 * numbers, must change with the entries or go. The later tests make file calls fail, stop the
 * machine and open the event again. PlacedRelay supplies the event for these, and ExpectInStep
 * compares its files with the two allowed states, before the sort and after it.
 */
#include "listing/permanent_sort.h"

#include "event/bib_index.h"
#include "event/event_hold.h"
#include "event/open_event.h"
#include "roster_desk.h"

namespace lapwell::listing {
namespace {

using testing::AnyOf;

const std::string kByBib = kPermanentSort + "1<Enter>";

// Teams 2, 1 and 3, the last two tied, before and after a sort by bib.
const std::string kPlacedList = "   1   5   23      32   ";
// Read in fours, each list gives a place and then a record number. The header is record 1, so
// teams 3, 1 and 2 begin as records 2, 3 and 5, with a blank record at 4. After the sort teams 1,
// 2 and 3 are records 2, 3 and 4, so 5, 3, 2 becomes 3, 2, 4. A tied team has its number at the
// left of its four characters.
const std::string kRenumbered = "   1   3   22      34   ";

// A relay with a bib for each leg, and every kind of file that holds record numbers.
struct PlacedRelay {
  PlacedRelay() {
    StartRoster(Desk, Event, {Team(3), Team(1), MakeRecord(Event.Layout, {}), Team(2)});
    EXPECT_FALSE(RebuildBibIndex(Desk.Disks(), "EV1", Event.Layout, 2).Failed());
    Desk.Files().Put("/races/EV1.sor", kPlacedList);
    // Taken last, so that it holds the second index and the sort file too.
    Before = Desk.Files().AllFiles();
  }

  std::string Team(int bib) const {
    return MakeRecord(Event.Layout, {std::to_string(bib), "TEAM", "", "20", "00", std::to_string(10 - bib)});
  }
  std::string Sorted() const { return EntryFileBytes(Event.Layout, {Team(1), Team(2), Team(3)}); }

  lapwell::Event Event = MakeEvent({.NumLegs = 2, .BlanksCode = {.Bib = true}});
  lapwell::Desk Desk;
  std::map<HostPath, std::string> Before;
};

// Looks up each bib through the index and expects the record that it was read from. The bibs must
// differ, as one lookup gives one record. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void ExpectIndexFindsEveryBib(const Disks& disks, const ColumnLayout& layout, int bibColumn) {
  const EntryFile entries = ReadEntryFile(disks, "EV1", layout.TotalWidth());
  IndexBlock index;
  ASSERT_EQ(OpenBibIndex(index, disks, "EV1", bibColumn), IndexStatus::Ok);
  for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
    const Bib bib = BibOf(entries.Record(record), layout.Nth(ColumnKind::Bib, bibColumn));
    if (bib == Bib{}) continue;
    EXPECT_EQ(FindBib(index, bib).Record, record);
  }
}

TEST(PermanentSort, KeepsEveryEntrantOfAFullEventAndIndexesThem) {
  const Event event = MakeEvent({.IntervalStart = true});
  // The header and the two records inserted below make up the 3, so the file stands exactly at the
  // limit.
  std::vector<std::string> records = ManyEntrants(event.Layout, kRecordLimit.Value - 3);
  std::vector<std::string> sorted = records;
  std::ranges::sort(sorted);
  std::string onlyComputed = MakeRecord(event.Layout, {});
  SetField(onlyComputed, event.Layout.LegTime(1), "12:00:00.00");
  // Neither counts as an entrant: one has nothing but a leg time, the other only zero bytes. The
  // expected list was copied before this, so the sort has to drop both.
  records.insert(records.begin() + 500, {onlyComputed, std::string(onlyComputed.size(), '\0')});

  Desk desk;
  StartRoster(desk, event, records);
  // With an interval start, the three fields of the start time come first, so the bib is key 4.
  desk.Type("<Down><Down>" + kPermanentSort + "4<Enter>");
  EXPECT_TRUE(Shows(desk, "Start Listing Again"));
  desk.Files().Stop(Crash::PowerCut);
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files on a failure. The power
  // cut comes first, so this reads what has lasted.
  EXPECT_TRUE(desk.Files().Get("/races/EV1") == EntryFileBytes(event.Layout, sorted));
  EXPECT_THAT(desk.Files().AllFiles(), testing::SizeIs(3));
  ExpectIndexFindsEveryBib(desk.Disks(), event.Layout, 1);
}

// Opened under another spelling, the event keeps that of its files, also for the index that the sort makes again.
TEST(PermanentSort, TheFilesItMakesAgainKeepTheEventsSpelling) {
  const Event event = MakeEvent({});
  std::vector<std::string> records = Runners(event, 3);
  std::ranges::reverse(records);
  Desk desk;
  PutEvent(desk.Disks(), "EV1", event, records);
  desk.Shared.FileName = "Ev1";
  desk.Start(RunRoster, ProgramName::Roster);
  desk.Type(kByBib);
  ASSERT_TRUE(Shows(desk, "RUNNER 3."));
  std::vector<std::string> names;
  for (const auto& [path, bytes] : desk.Files().AllFiles()) names.push_back(path);
  EXPECT_THAT(names, testing::ElementsAre("/races/EV1", "/races/EV1.PRE", "/races/EV1.dx1"));
  EXPECT_EQ(desk.Files().Get("/races/EV1"), EntryFileBytes(event.Layout, Runners(event, 3)));
}

TEST(PermanentSort, KeepsThePlacedListWhenNoRecordMovesAndAlwaysThePermissions) {
  PlacedRelay relay;
  MemoryFiles& files = relay.Desk.Files();
  // These bytes are in bib order already and have no blank record, so each entrant keeps its
  // number and the placed list stays true.
  files.Put("/races/EV1", relay.Sorted(), 0660);
  relay.Desk.Type(kByBib);
  EXPECT_TRUE(Shows(relay.Desk, "Entries Listed: 3"));
  EXPECT_TRUE(files.Get("/races/EV1.sor"));
  EXPECT_EQ(files.Stat("/races/EV1").Value.Permissions, 0660U);
}

TEST(PermanentSort, OnlyBlankRecordsLeaveTheHeaderAlone) {
  const Event event = RoadRace();
  Desk desk;
  StartRoster(desk, event, {MakeRecord(event.Layout, {})});
  desk.Type(kByBib);
  EXPECT_TRUE(Shows(desk, "Entries Listed: 0"));
  EXPECT_EQ(desk.Files().Get("/races/EV1"), EntryFileBytes(event.Layout, {}));
}

TEST(PermanentSort, TheSortFileFollowsItsEntrantsUnlessItDoesNotFitThem) {
  // Of the lists that do not fit, one names the blank record 4, one names record 9 where the last
  // is 5, and one stops after a place with no record number.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {kPlacedList, kRenumbered},
      {"   1   4", std::nullopt},  // A blank record, which is dropped.
      {"   1   9", std::nullopt},
      {"   1   5   2", std::nullopt},
  };
  for (const auto& [placed, renumbered] : cases) {
    PlacedRelay relay;
    MemoryFiles& files = relay.Desk.Files();
    files.Put("/races/EV1.sor", placed);
    relay.Desk.Type(kByBib);
    EXPECT_TRUE(Shows(relay.Desk, "Entries Listed: 3"));
    EXPECT_EQ(files.Get("/races/EV1.sor"), renumbered);
    EXPECT_EQ(files.AllFiles().size(), renumbered ? 4U : 3U);  // No index but the first, and no work file.
    ExpectIndexFindsEveryBib(relay.Desk.Disks(), relay.Event.Layout, 1);
  }
}

TEST(PermanentSort, AFullDiskCanBeTriedAgainAndNeitherItNorAProtectedFileCostsAFile) {
  for (const bool isProtected : {true, false}) {
    PlacedRelay relay;
    MemoryFiles& files = relay.Desk.Files();
    if (isProtected) files.Put("/races/EV1", relay.Before["/races/EV1"], 0444);
    // The disk is full in both rounds, yet for the protected file the user must be told of the
    // protection.
    files.Inject({.Only = FileCall::Write, .Code = FileCode::Short, .Lasting = true});
    relay.Desk.Type(kByBib);
    EXPECT_TRUE(Shows(relay.Desk, isProtected ? "Access Denied" : "Disk Full"));
    EXPECT_EQ(files.AllFiles(), relay.Before);
    if (isProtected) continue;

    EXPECT_TRUE(Shows(relay.Desk, "Try Again"));
    files.Heal();
    relay.Desk.Type("<Enter>");
    EXPECT_TRUE(Shows(relay.Desk, "Entries Listed: 3"));
    EXPECT_EQ(files.Get("/races/EV1"), relay.Sorted());
    EXPECT_EQ(files.Get("/races/EV1.sor"), kRenumbered);
  }
}

enum class Stage {
  Stopped,  // Anywhere, with no chance to tidy up.
  Failed,   // By a failed file call, which was reported.
  Settled,  // The next start has put the files in step.
};

// A failure never takes away the mark that the index is owed.
std::map<HostPath, std::string> WithoutIndexMark(std::map<HostPath, std::string> files) {
  files.erase("/races/.EV1.index");
  return files;
}

// Nothing may lead placing to a wrong entrant, even before the next start puts the files in step.
void ExpectInStep(MemoryFiles& files, PlacedRelay& relay, Stage stage) {
  const std::string entries = files.Get("/races/EV1").value();
  ASSERT_THAT(entries, AnyOf(relay.Sorted(), relay.Before.at("/races/EV1")));
  const std::optional<std::string> sortFile = files.Get("/races/EV1.sor");
  if (stage == Stage::Settled) {
    EXPECT_TRUE(files.Get("/races/EV1.dx1"));
    ExpectIndexFindsEveryBib(relay.Desk.Disks(), relay.Event.Layout, 1);
    for (const char* work : {".$$$", ".$$S", ".$$O"}) EXPECT_FALSE(files.Get("/races/EV1" + std::string(work)));
    EXPECT_FALSE(files.Get("/races/.EV1.index"));
  }
  if (entries != relay.Sorted()) {
    // Beside the old entries a stopped sort may have lost the sort file, but a renumbered one
    // would be wrong.
    EXPECT_TRUE(stage == Stage::Stopped ? !sortFile || sortFile == kPlacedList : sortFile == kPlacedList);
    if (stage == Stage::Failed) {
      EXPECT_EQ(WithoutIndexMark(files.AllFiles()), relay.Before);
    }
    return;
  }
  // Beside the new entries the old list would mislead: its record 3 was team 1 and is now team 2,
  // and its record 5 is gone. Until the event is settled, having no sort file is allowed.
  EXPECT_TRUE(stage == Stage::Settled ? sortFile == kRenumbered : !sortFile || sortFile == kRenumbered);
  if (stage == Stage::Settled && files.Get("/races/EV1.dx2")) {
    ExpectIndexFindsEveryBib(relay.Desk.Disks(), relay.Event.Layout, 2);
  }
}

// What every program does first.
void OpenToRead(Desk& desk) {
  EventHold hold;
  std::string fileName = "EV1";
  OpenEvent(hold, desk.Disks(), fileName, EventUse::Read);
}

TEST(PermanentSort, WhereverItFailsOrStopsTheEventIsTheOldOneOrTheNewOneWhole) {
  for (const Crash crash : {Crash::Killed, Crash::PowerCut, Crash::NamesOnly}) {
    ForEachFileFault([&](const FileFault& fault) {
      SCOPED_TRACE(fault.After);
      PlacedRelay relay;
      MemoryFiles& files = relay.Desk.Files();
      // The dialog is opened before the fault goes in, so the calls that can fail are those of the
      // sort and of the listing after it.
      relay.Desk.Type(kPermanentSort);
      files.Inject(fault);
      relay.Desk.Type("1<Enter>");
      const bool listed = Shows(relay.Desk, "Entries Listed: 3");
      // A failed listing of the folder is told or passed over, as the caller needs the list or not.
      if (!files.FaultStruckListing()) {
        EXPECT_EQ(listed, !files.FaultMattered());
      }
      EXPECT_NE(listed, static_cast<bool>(Shows(relay.Desk, "< Continue >") || Shows(relay.Desk, "Try Again")));
      EXPECT_EQ(files.OpenFiles(), 0);
      EXPECT_TRUE(!listed || files.Get("/races/EV1.dx1"));
      // A lasting fault also blocks the tidying up, so the files are held only to the rule for a
      // stop. After a passing one the sort must have put everything back or finished.
      ExpectInStep(files, relay, fault.Lasting ? Stage::Stopped : Stage::Failed);

      files.Stop(crash);
      ExpectInStep(files, relay, Stage::Stopped);
      OpenToRead(relay.Desk);
      ExpectInStep(files, relay, Stage::Settled);
      // Tells ForEachFileFault whether this fault was reached at all.
      return files.FaultStruck();
    });
  }
}

TEST(PermanentSort, ASortCutShortAfterTheNewEntriesStandIsFinishedWhenTheEventIsNextOpened) {
  PlacedRelay relay;
  MemoryFiles& files = relay.Desk.Files();
  relay.Desk.Type(kPermanentSort);
  // By the time this rename fails the entries have their new bytes and the old sort file is gone,
  // so the stop falls between the two.
  files.Inject({.Only = FileCall::Rename, .PathEnd = "EV1.$$S", .Lasting = true});
  relay.Desk.Type("1<Enter>");
  files.Stop(Crash::Killed);
  EXPECT_EQ(files.Get("/races/EV1"), relay.Sorted());
  EXPECT_FALSE(files.Get("/races/EV1.sor"));

  // No second sort is asked for: opening the event on the way to the key dialog puts the
  // renumbered list in place.
  relay.Desk.Type("<Enter><Enter>");
  EXPECT_TRUE(Shows(relay.Desk, "SORT ENTRIES"));
  EXPECT_EQ(files.Get("/races/EV1.sor"), kRenumbered);
  ExpectInStep(files, relay, Stage::Settled);
  EXPECT_TRUE(files.Get("/races/EV1.dx1"));
}

// Putting a cut-short sort right changes the event, so a listing that another program shares the event with leaves it.
TEST(PermanentSort, ASortCutShortIsFinishedOnlyByAProgramThatHasTheEventAlone) {
  PlacedRelay relay;
  MemoryFiles& files = relay.Desk.Files();
  relay.Desk.Type(kPermanentSort);
  files.Inject({.Only = FileCall::Rename, .PathEnd = "EV1.$$S", .Lasting = true});
  relay.Desk.Type("1<Enter>");
  files.Stop(Crash::Killed);

  Desk lister;
  // A second desk gets a copy of the cut-short files, and the hold that the test takes on them
  // plays the other program.
  for (const auto& [path, bytes] : files.AllFiles()) lister.Files().Put(path, bytes);
  const auto cutShort = lister.Files().AllFiles();
  EventHold placing;
  HoldEvent(placing, lister.Disks(), "EV1", EventUse::Read);
  lister.Shared.FileName = "EV1";
  lister.Start(RunRoster, ProgramName::Roster);
  lister.Type("<Enter>");
  EXPECT_TRUE(Shows(lister, "This event is in use in another"));
  EXPECT_EQ(lister.Files().AllFiles(), cutShort);

  ReleaseEvent(placing);
  lister.Type("<Enter><Enter>");
  EXPECT_EQ(lister.Files().Get("/races/EV1.sor"), kRenumbered);
}

}  // namespace
}  // namespace lapwell::listing
