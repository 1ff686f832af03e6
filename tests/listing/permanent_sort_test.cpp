#include "event/bib_index.h"
#include "roster_desk.h"

namespace lapwell::listing {
namespace {

using testing::AnyOf;

const std::string kByBib = kPermanentSort + "1<Enter>";

// A relay with a bib for each leg, and every kind of file that holds record numbers.
struct PlacedRelay {
  PlacedRelay() {
    StartRoster(Desk, Event, {Team(3), Team(1), MakeRecord(Event.Layout, {}), Team(2)});
    EXPECT_FALSE(RebuildBibIndex(Desk.Disks(), "EV1", Event.Layout, 2).Failed());
    Desk.Files().Put("/races/EV1.sor", "   1   2");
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
  std::vector<std::string> records = ManyEntrants(event.Layout, kRecordLimit.Value - 3);
  std::vector<std::string> sorted = records;
  std::ranges::sort(sorted);
  std::string onlyComputed = MakeRecord(event.Layout, {});
  SetField(onlyComputed, event.Layout.LegTime(1), "12:00:00.00");
  records.insert(records.begin() + 500, {onlyComputed, std::string(onlyComputed.size(), '\0')});

  Desk desk;
  StartRoster(desk, event, records);
  desk.Type("<Down><Down>" + kPermanentSort + "4<Enter>");
  EXPECT_TRUE(Shows(desk, "Start Listing Again"));
  desk.Files().Stop(Crash::PowerCut);
  EXPECT_TRUE(desk.Files().Get("/races/EV1") == EntryFileBytes(event.Layout, sorted));
  EXPECT_THAT(desk.Files().AllFiles(), testing::SizeIs(3));
  ExpectIndexFindsEveryBib(desk.Disks(), event.Layout, 1);
}

TEST(PermanentSort, KeepsThePlacedListWhenNoRecordMovesAndAlwaysThePermissions) {
  PlacedRelay relay;
  MemoryFiles& files = relay.Desk.Files();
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

TEST(PermanentSort, AProtectedFileOrAFullDiskCostsNoFile) {
  for (const bool isProtected : {true, false}) {
    PlacedRelay relay;
    MemoryFiles& files = relay.Desk.Files();
    if (isProtected) files.Put("/races/EV1", relay.Before["/races/EV1"], 0444);
    files.Inject({.Only = FileCall::Write, .Code = FileCode::Short, .Lasting = true});
    relay.Desk.Type(kByBib);
    EXPECT_TRUE(Shows(relay.Desk, isProtected ? "Access Denied" : "Unable to read/write file."));
    EXPECT_THAT(files.AllFiles(), testing::IsSupersetOf(relay.Before));
  }
}

TEST(PermanentSort, WhereverItStopsTheEntriesAreWholeAndNothingPointsAstray) {
  for (const Crash crash : {Crash::Killed, Crash::PowerCut, Crash::NamesOnly}) {
    ForEachFileFault([&](const FileFault& fault) {
      SCOPED_TRACE(fault.After);
      PlacedRelay relay;
      MemoryFiles& files = relay.Desk.Files();
      relay.Desk.Type(kPermanentSort);
      files.Inject(fault);
      relay.Desk.Type("1<Enter>");
      const bool listed = Shows(relay.Desk, "Entries Listed: 3");
      EXPECT_EQ(listed, !files.FaultMattered());
      EXPECT_NE(listed, static_cast<bool>(Shows(relay.Desk, "< Continue >")));
      EXPECT_EQ(files.OpenFiles(), 0);

      files.Stop(crash);
      const std::string entries = files.Get("/races/EV1").value();
      EXPECT_THAT(entries, AnyOf(relay.Sorted(), listed ? relay.Sorted() : relay.Before["/races/EV1"]));
      EXPECT_FALSE(entries == relay.Sorted() && files.Get("/races/EV1.sor"));
      EXPECT_TRUE(!listed || files.Get("/races/EV1.dx1"));
      for (const int bibColumn : {1, 2}) {
        if (!files.Get(BibIndexName("/races/EV1", bibColumn))) continue;
        ExpectIndexFindsEveryBib(relay.Desk.Disks(), relay.Event.Layout, bibColumn);
      }
      return files.FaultStruck();
    });
  }
}

}  // namespace
}  // namespace lapwell::listing
