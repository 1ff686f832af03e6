#include "series/cloner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event/event_file.h"
#include "event/event_hold.h"
#include "event/time_columns.h"
#include "kit/desk.h"
#include "kit/sample_events.h"
#include "listing/roster.h"
#include "placing/placer.h"
#include "placing/sort_file.h"
#include "setup/ev_setup.h"
#include "toolkit/storage/files.h"

namespace lapwell::series {
namespace {

using testing::HasSubstr;
using Files = std::map<HostPath, std::string>;

constexpr const char* kList = "/races/LWCOPY.TMP";

// An interval start and two legs, with the bib again on the second.
Event Relay() {
  return MakeEvent({.IntervalStart = true,
                    .EventName = "Day One",
                    .NumLegs = 2,
                    .NumExtraCols = 1,
                    .BlanksCode = {.Bib = true},
                    .AnyCategories = true,
                    .ColLabel = {"CLUB"},
                    .SexCat = SexCat::MenAndWomen});
}

std::string Entrant(const std::string& bib, const std::string& name, bool timed) {
  const auto time = [&](const char* text) { return timed ? text : ""; };
  std::string record =
      MakeRecord(Relay().Layout, {time("9"), time("5"), time("1"), bib, name, "HARRIERS", time("9"), time("30"),
                                  time("2.5"), bib, time("10"), time("1"), time("7"), "W"});
  if (timed) TimeColumns(record, Relay());
  return record;
}

void PutOrder(Desk& desk, const std::string& list =
                              "3\r\n\"EV1\",\"\",\"\"\r\n\"EV2\",\"Day Two\",\"05/02/26\"\r\n"
                              "\"EV3\",\"Day Three\",\"05/03/26\"\r\n") {
  PutEvent(desk.Disks(), "EV1", Relay(), {Entrant("12", "KIM", true), Entrant("7", "LEE", true)});
  desk.Files().Put(kList, list);
}

void PutOldEvent(Desk& desk, const std::string& name) {
  PutEvent(desk.Disks(), name, RoadRace(), ManyEntrants(RoadRace().Layout, 3));
  for (const char* extension : {".TM1", ".tp8", ".sor", ".dx2"}) desk.Files().Put("/races/" + name + extension, "old");
}

Files FilesOf(const Desk& desk, const std::string& name) {
  Files files = desk.Files().AllFiles();
  std::erase_if(files, [&](const auto& file) { return !file.first.starts_with("/races/" + name); });
  return files;
}

// A desk with the files of another, as the next program finds them.
void CopyFiles(const Desk& from, Desk& to) {
  for (const auto& [path, bytes] : from.Files().AllFiles()) to.Files().Put(path, bytes);
}

// Answers a box with Continue or Start Over.
void GiveUp(Desk& desk) { desk.Type(desk.Text().find("Try Again") == std::string::npos ? "<Enter>" : "<Tab><Enter>"); }

Files NewEvent(const std::string& name) {
  Desk desk;
  PutOrder(desk);
  desk.Start(RunCloner, ProgramName::Cloner);
  return FilesOf(desk, name);
}

FileTime Modified(Desk& desk, const std::string& name) { return Check(Locate(desk.Disks(), name)).Facts->Modified; }

TEST(Cloner, LaterEventsHaveTheFirstOnesEntrantsWithoutAnyTime) {
  Desk desk;
  PutOrder(desk);
  const FileTime indexed = FileTime{} + std::chrono::hours(500000);
  {
    const File index = Check(FileOpen(desk.Disks(), "EV1.dx1", Access::Read));
    ASSERT_EQ(desk.Disks().Calls.SetModified(index.Open->Number, indexed), FileCode::Ok);
  }
  const Files source = FilesOf(desk, "EV1");
  desk.Start(RunCloner, ProgramName::Cloner);
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromSeries);
  EXPECT_EQ(desk.Shared.FileName, "EV3");

  desk.Files().Stop(Crash::PowerCut);
  EXPECT_FALSE(desk.Files().Get(kList));
  EXPECT_EQ(FilesOf(desk, "EV1"), source);
  for (const std::string name : {"/races/EV2", "/races/EV3"}) {
    EXPECT_EQ(desk.Files().Get(name),
              EntryFileBytes(Relay().Layout, {Entrant("12", "KIM", false), Entrant("7", "LEE", false)}));
    EXPECT_EQ(desk.Files().Get(name + ".dx1"), source.at("/races/EV1.dx1"));
    EXPECT_EQ(Modified(desk, name + ".dx1"), indexed) << "a copy keeps the date and time of its source";
  }
  EventSettings third = Relay().Settings;
  third.EventName = "Day Three";
  third.EventDate = "05/03/26";
  EXPECT_EQ(ReadEventFile(desk.Disks(), "EV3").Settings, third);
}

// Nor the work files that saves killed as they wrote its files left, of its entrants, its times (one of a file never
// put in place) or its mark. Those of another event stay.
TEST(Cloner, AReplacedEventKeepsNothingButItsResultFiles) {
  Desk desk;
  PutOrder(desk);
  PutOldEvent(desk, "EV2");
  PutOldEvent(desk, "EV3");
  desk.Files().Put("/races/EV3.ASC", "results");
  for (const char* dead :
       {".99999.EV2.new", ".99999.ev2.TM2.new", ".99999..EV2.owed.new", ".99999.EV3.PRE.new", ".99999.EV1.new"}) {
    desk.Files().Put("/races/" + std::string(dead), "old");
  }
  desk.Start(RunCloner, ProgramName::Cloner);
  EXPECT_EQ(FilesOf(desk, "EV2"), NewEvent("EV2"));
  Files third = NewEvent("EV3");
  third["/races/EV3.ASC"] = "results";
  EXPECT_EQ(FilesOf(desk, "EV3"), third);
  Files hidden = desk.Files().AllFiles();
  std::erase_if(hidden, [](const auto& file) { return !file.first.starts_with("/races/."); });
  EXPECT_THAT(hidden, testing::ElementsAre(testing::Key("/races/.99999.EV1.new")));
}

// A later event is made under the spelling that its files have on the disk, or as typed where it has none.
TEST(Cloner, AnEventMadeAnewKeepsTheSpellingOfItsFiles) {
  for (const bool old : {true, false}) {
    Desk desk;
    PutOrder(desk, "2\r\n\"EV1\",\"\",\"\"\r\n\"old\",\"Day Two\",\"05/02/26\"\r\n");
    if (old) PutOldEvent(desk, "OLD");
    desk.Start(RunCloner, ProgramName::Cloner);
    ASSERT_EQ(desk.StartedProgram, "Lapwell");
    const std::string spelt = old ? "OLD" : "old";
    std::vector<std::string> names;
    for (const auto& [path, bytes] : desk.Files().AllFiles()) {
      if (!path.starts_with("/races/EV1") && path != kList) names.push_back(path);
    }
    EXPECT_THAT(names, testing::ElementsAre("/races/" + spelt, "/races/" + spelt + ".PRE", "/races/" + spelt + ".dx1"));
    EXPECT_EQ(ReadEventFile(desk.Disks(), spelt).Settings.EventName, "Day Two");
  }
}

TEST(Cloner, WhatCannotBeCopiedIsExplainedAndLeavesExistingEventsAndTheList) {
  const auto put = [](const char* path, const std::string& bytes) {
    return [=](Desk& desk) { desk.Files().Put(path, bytes); };
  };
  const auto remove = [](const char* path) {
    return [=](Desk& desk) { ASSERT_EQ(desk.Files().Remove(path), FileCode::Ok); };
  };
  const auto fill = [](const char* pathEnd) {
    return [=](Desk& desk) { desk.Files().Inject({0, FileCall::Write, pathEnd, FileCode::Short, true}); };
  };
  const auto breakDown = [](FileCall call, const char* pathEnd) {
    return [=](Desk& desk) { desk.Files().Inject({0, call, pathEnd, FileCode::DeviceFault, true}); };
  };
  const int width = Relay().Layout.TotalWidth();
  const std::pair<std::function<void(Desk&)>, const char*> cases[] = {
      {remove("/races/EV1.PRE"), "File not found"},
      {remove("/races/EV1"), "File not found"},
      {remove("/races/EV1.dx1"), "File not found"},
      {put("/races/EV1", std::string(width, ' ')), "File not found"},
      {put("/races/EV1", EntryHeader({3}, width)), "Unable to read all of file"},
      {put(kList, "3\r\n\"EV1\",\"\",\"\"\r\n\"EV2\",\"Day"), "Preliminary Information file corrupted"},
      {put(kList, "1\r\n\"EV1\",\"\",\"\"\r\n"), "Preliminary Information file corrupted"},
      {put(kList, "2\r\nEV1,\"\",\"\"\r\n/races/ev1,a,b\r\n"), "named twice"},
      {put(kList, "3\r\nEV1,\"\",\"\"\r\nEV2,a,b\r\nNONE\\EV3,a,b\r\n"), "Path not found"},
      {fill(""), "Disk Full"},
      {fill(".0.EV3.$$D.new"), "Disk may be full"},  // The work file of the copy that is to become EV3.
      // The copies of the index and of the second event's entrants fail as every other step does.
      {breakDown(FileCall::Read, "EV1.dx1"), "Device I/O Error"},
      {breakDown(FileCall::Write, ".0.EV2.$$D.dx1.new"), "Device I/O Error"},
      {breakDown(FileCall::Read, "EV2.$$D"), "Device I/O Error"},
      {breakDown(FileCall::Write, ".0.EV3.$$D.new"), "Device I/O Error"},
  };
  for (const auto& [spoil, message] : cases) {
    Desk desk;
    PutOrder(desk);
    PutOldEvent(desk, "EV2");
    spoil(desk);
    const Files before[] = {FilesOf(desk, "EV1"), FilesOf(desk, "EV2"), FilesOf(desk, "LWCOPY")};
    desk.Start(RunCloner, ProgramName::Cloner);
    EXPECT_THAT(desk.Text(), HasSubstr(message));
    GiveUp(desk);
    EXPECT_EQ(desk.StartedProgram, "EvMerge") << message;
    EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromSeries);
    EXPECT_THAT(before, testing::ElementsAre(FilesOf(desk, "EV1"), FilesOf(desk, "EV2"), FilesOf(desk, "LWCOPY")));
  }
}

// What the programs see of an event: drafts and half-written files belong to none.
Files Visible(const Desk& desk, const std::string& name) {
  Files files = FilesOf(desk, name);
  std::erase_if(files, [](const auto& file) { return file.first.find('$') != std::string::npos; });
  return files;
}

bool AnyDraftOrPart(const Desk& desk) {
  return std::ranges::any_of(desk.Files().AllFiles(), [](const auto& file) {
    return file.first.find('$') != std::string::npos || file.first.starts_with("/races/.");
  });
}

// EV2 replaces an old event and EV3 is new. After a failure that the operator answers, each is old or new and whole,
// or not there at all. When the machine stops instead, one may be caught between the two, without its description so
// that no program opens it, and making the series again completes it.
TEST(Cloner, NoFailureOrStopMixesAnOldEventWithItsSuccessorOrLeavesHalfAnEvent) {
  const Files made[] = {NewEvent("EV2"), NewEvent("EV3")};
  for (const bool lasting : {false, true}) {
    ForEachFileFault([&](const FileFault& fault) {
      if (fault.Lasting != lasting) return false;
      Desk desk;
      PutOrder(desk);
      PutOldEvent(desk, "EV2");
      const Files source = FilesOf(desk, "EV1");
      const Files old = FilesOf(desk, "EV2");
      const std::string list = desk.Files().Get(kList).value();
      desk.Files().Inject(fault);
      desk.Start(RunCloner, ProgramName::Cloner);
      const bool struck = desk.Files().FaultStruck();
      if (!lasting) {
        while (!desk.Ended()) desk.Type("<Enter>");
        EXPECT_EQ(FilesOf(desk, "EV1"), source);
        if (desk.StartedProgram == "Lapwell") {
          EXPECT_EQ(FilesOf(desk, "EV2"), made[0]) << fault.After;
          EXPECT_EQ(FilesOf(desk, "EV3"), made[1]) << fault.After;
        } else {
          EXPECT_THAT(FilesOf(desk, "EV2"), testing::AnyOf(old, made[0])) << fault.After;
          EXPECT_THAT(FilesOf(desk, "EV3"), testing::AnyOf(Files{}, made[1])) << fault.After;
        }
        EXPECT_FALSE(AnyDraftOrPart(desk)) << fault.After;
        return struck;
      }

      if (!desk.Files().FaultStruckListing()) {
        EXPECT_EQ(desk.Bells > 0, desk.Files().FaultMattered());
      }
      desk.Files().Stop(Crash::PowerCut);
      EXPECT_EQ(FilesOf(desk, "EV1"), source);
      const Files left[] = {Visible(desk, "EV2"), Visible(desk, "EV3")};
      for (const int i : {0, 1}) {
        const bool described = left[i].contains("/races/EV" + std::to_string(i + 2) + ".PRE");
        if (described) {
          EXPECT_THAT(left[i], testing::AnyOf(i == 0 ? old : Files{}, made[i])) << fault.After;
        }
      }
      Desk again;
      CopyFiles(desk, again);
      if (!again.Files().Get(kList)) again.Files().Put(kList, list);
      again.Start(RunCloner, ProgramName::Cloner);
      EXPECT_EQ(again.StartedProgram, "Lapwell") << fault.After;
      EXPECT_EQ(FilesOf(again, "EV2"), made[0]) << fault.After;
      EXPECT_EQ(FilesOf(again, "EV3"), made[1]) << fault.After;
      EXPECT_FALSE(AnyDraftOrPart(again)) << fault.After;
      return struck;
    });
  }
}

// The road race SPRING, with three finishers in bib order, whose times the series' events are later given.
Event Spring() { return RoadRace(); }

std::string Runner(const std::string& bib, const std::string& minutes) {
  std::string record = MakeRecord(Spring().Layout, {bib, "RUNNER " + bib, "", minutes, minutes.empty() ? "" : "0"});
  if (!minutes.empty()) TimeColumns(record, Spring());
  return record;
}

constexpr const char* kSpringList = "2\r\n\"SPRING\",\"\",\"\"\r\n\"OLD\",\"Day Two\",\"05/02/26\"\r\n";

// OLD, whose bibs 3, 1 and 2 tied and were placed 1, 3, 2 by hand, was then sorted for good by bib, and stopped once
// its new entry file stood: the renumbered sort file waits as OLD.$$S, and the old one as OLD.$$O, for the next
// listing to put in place.
void PutCutShortSort(Desk& desk) {
  Desk lister;
  PutEvent(lister.Disks(), "OLD", Spring(), {Runner("3", "25"), Runner("1", "25"), Runner("2", "25")});
  placing::WriteSortFile(lister.Disks(), "OLD", {{{1}, {3}}, {{2}, {2}}, {{3}, {4}}}, {{2}, {3}, {4}});
  lister.Shared.FileName = "OLD";
  lister.Start(listing::RunRoster, ProgramName::Roster);
  lister.Type("<Tab><Down><Tab><Down><Enter>");
  lister.Files().Inject({.Only = FileCall::Rename, .PathEnd = "OLD.$$S", .Lasting = true});
  lister.Type("1<Enter>");
  lister.Files().Stop(Crash::Killed);
  ASSERT_TRUE(lister.Files().Get("/races/OLD.$$S") && lister.Files().Get("/races/OLD.$$O"));
  CopyFiles(lister, desk);
}

// What final placing gives OLD once a listing has opened it, as place:bib, and whether it offered the sort file.
using Placing = std::pair<std::string, bool>;

Placing ListThenPlace(const Desk& found) {
  Desk lister;
  CopyFiles(found, lister);
  lister.Shared.FileName = "OLD";
  lister.Start(listing::RunRoster, ProgramName::Roster);
  lister.Type("<Enter>");
  Desk placer;
  CopyFiles(lister, placer);
  placer.Shared.FileName = "OLD";
  placer.Start(placing::RunPlacer, ProgramName::Placer);
  placer.Type("<Down><Down><Tab><Down><Tab><Tab><Tab><Tab><Enter>");  // Bibs and places, overall.
  const bool offered = placer.Text().find("Use sort file for placing?") != std::string::npos;
  if (offered) placer.Type("<Enter>");
  std::string listed;
  for (const char c : placer.Files().Get("/races/OLD.TXT").value_or("")) {
    if (c != '"' && c != ' ' && c != '\r') listed += c == ',' ? ':' : c == '\n' ? ' ' : c;
  }
  return {listed, offered};
}

// The new OLD is timed: 101 in 20 minutes, 102 in 21 and 103 in 22.
void TimeNewEvent(Desk& desk) {
  desk.Files().Put("/races/OLD",
                   EntryFileBytes(Spring().Layout, {Runner("101", "20"), Runner("102", "21"), Runner("103", "22")}));
}

TEST(Cloner, ANewEventKeepsNothingOfAnOldOnesSortCutShort) {
  Desk desk;
  PutCutShortSort(desk);
  EXPECT_EQ(ListThenPlace(desk), Placing("1:1 2:3 3:2 ", true)) << "as the old event stood";

  PutEvent(desk.Disks(), "SPRING", Spring(), {Runner("101", ""), Runner("102", ""), Runner("103", "")});
  desk.Files().Put(kList, kSpringList);
  // A second window that would list or place OLD just before its new description takes its place is kept out.
  std::optional<ErrorNumber> refused;
  desk.Files().Meanwhile(FileCall::Rename, "OLD.$$D.PRE", [&] {
    EventHold other;
    try {
      HoldEvent(other, desk.Disks(), "OLD", EventUse::Read);
    } catch (const Failure& failure) {
      refused = failure.Number;
    }
  });
  desk.Start(RunCloner, ProgramName::Cloner);
  ASSERT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_EQ(refused, kErrEventInUse);
  EXPECT_THAT(FilesOf(desk, "OLD."),
              testing::ElementsAre(testing::Key("/races/OLD.PRE"), testing::Key("/races/OLD.dx1")));
  TimeNewEvent(desk);
  EXPECT_EQ(ListThenPlace(desk), Placing("1:101 2:102 3:103 ", false));
}

// A failure or a stop at any step leaves OLD old or new, and whichever it is, the next listing and final placing give
// its own places: the old event those of its sort, the new one those of its times. Where a stop left OLD without a
// description, no program opens it until the series is made again.
TEST(Cloner, NoFailureOrStopLetsTheNextListingOrPlacingMixAnOldEventsSortWithTheNewOne) {
  const Placing oldPlaces{"1:1 2:3 3:2 ", true};
  const Placing newPlaces{"1:101 2:102 3:103 ", false};
  const auto expectOwnPlaces = [&](Desk& desk, int after) {
    if (!desk.Files().Get("/races/OLD.PRE")) {
      Desk again;
      CopyFiles(desk, again);
      again.Files().Put(kList, kSpringList);
      again.Start(RunCloner, ProgramName::Cloner);
      EXPECT_EQ(again.StartedProgram, "Lapwell") << after;
      TimeNewEvent(again);
      EXPECT_EQ(ListThenPlace(again), newPlaces) << after;
      return;
    }
    if (ReadEventFile(desk.Disks(), "OLD").Settings.EventName != "Day Two") {
      EXPECT_EQ(ListThenPlace(desk), oldPlaces) << after;
      return;
    }
    TimeNewEvent(desk);
    EXPECT_EQ(ListThenPlace(desk), newPlaces) << after;
  };
  for (const std::optional<Crash> crash :
       {std::optional<Crash>(), std::optional(Crash::Killed), std::optional(Crash::PowerCut)}) {
    ForEachFileFault([&](const FileFault& fault) {
      if (fault.Lasting != crash.has_value()) return false;
      Desk desk;
      PutCutShortSort(desk);
      PutEvent(desk.Disks(), "SPRING", Spring(), {Runner("101", ""), Runner("102", ""), Runner("103", "")});
      desk.Files().Put(kList, kSpringList);
      desk.Files().Inject(fault);
      desk.Start(RunCloner, ProgramName::Cloner);
      const bool struck = desk.Files().FaultStruck();
      if (crash) {
        desk.Files().Stop(*crash);
      } else {
        while (!desk.Ended()) desk.Type("<Enter>");
        desk.Files().Heal();
      }
      expectOwnPlaces(desk, fault.After);
      return struck;
    });
  }
}

// The hidden marks of replacements that wait to be finished.
std::vector<std::string> Marks(const Desk& desk) {
  std::vector<std::string> marks;
  for (const auto& [path, bytes] : desk.Files().AllFiles()) {
    if (LastName(path).starts_with('.') && path.ends_with(".wait")) marks.push_back(path);
  }
  return marks;
}

// EV2's old sort file cannot be deleted, once its description has gone. Given up, the creation leaves the mark of the
// replacement and says that the old event is partly erased; the next series creation, or a new event saved under the
// name in setup, finishes the erase and takes nothing of the old event.
TEST(Cloner, AReplacementGivenUpOnceTheOldFilesWentIsFinishedByTheNextSaveUnderTheName) {
  for (const std::string_view next : {"series creation", "setup"}) {
    SCOPED_TRACE(next);
    Desk desk;
    PutOrder(desk);
    PutOldEvent(desk, "EV2");
    desk.Files().Inject(
        {.Only = FileCall::Remove, .PathEnd = "/EV2.sor", .Code = FileCode::AccessDenied, .Lasting = true});
    desk.Start(RunCloner, ProgramName::Cloner);
    ASSERT_THAT(desk.Text(), HasSubstr("Access Denied"));
    GiveUp(desk);
    ASSERT_THAT(desk.Text(), HasSubstr("partly erased"));
    desk.Type("<Enter>");
    EXPECT_EQ(desk.StartedProgram, "EvMerge");
    EXPECT_FALSE(desk.Files().Get("/races/EV2.PRE"));
    EXPECT_THAT(Marks(desk), testing::SizeIs(1));
    EXPECT_FALSE(std::ranges::any_of(desk.Files().AllFiles(), [](const auto& file) {
      return file.first.find("$$D") != std::string::npos;
    })) << "a draft is left";
    desk.Files().Heal();

    Desk after;
    CopyFiles(desk, after);
    if (next == "series creation") {
      after.Start(RunCloner, ProgramName::Cloner);
      EXPECT_EQ(after.StartedProgram, "Lapwell");
      EXPECT_EQ(FilesOf(after, "EV2"), NewEvent("EV2"));
    } else {
      after.Shared.ProgCode = ProgCode::FromMenu;
      after.Start(setup::RunEvSetup, ProgramName::EvSetup);
      after.Type("<Enter>EV2<Enter>Hill<Enter><Enter><F5>");
      ASSERT_THAT(after.Text(), HasSubstr("were"));
      after.Type("<Enter>");
      EXPECT_THAT(after.Text(), HasSubstr("PRELIMINARY INFORMATION COMPLETE"));
      EXPECT_THAT(FilesOf(after, "EV2"), testing::ElementsAre(testing::Key("/races/EV2.PRE")));
    }
    EXPECT_THAT(Marks(after), testing::IsEmpty());
  }
}

TEST(Cloner, AMissingMainMenuIsAnOrdinaryError) {
  Desk desk;
  PutOrder(desk);
  desk.MissingPrograms = {"Lapwell"};
  desk.Start(RunCloner, ProgramName::Cloner);
  EXPECT_THAT(desk.Text(), HasSubstr("File not found"));
  GiveUp(desk);
  EXPECT_EQ(desk.StartedProgram, "EvMerge");
  EXPECT_EQ(FilesOf(desk, "EV3"), NewEvent("EV3"));
}

}  // namespace
}  // namespace lapwell::series
