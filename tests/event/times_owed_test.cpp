// A time saved on a card or in the entrants' grid stays the entrant's through every later save, as the time files
// follow it; a save of the times that leaves a bib without rows takes away the time that they gave. Whatever fails or
// stops on the way, the next program that opens the event finishes the change before it reads or writes a time.

#include "event/times_owed.h"

#include <gmock/gmock.h>

#include <memory>

#include "entry/card_desk.h"
#include "event/open_event.h"
#include "event/save_times.h"
#include "event/time_text.h"
#include "grid/grid_desk.h"
#include "kit/raised.h"
#include "kit/screen_text.h"
#include "listing/roster.h"
#include "placing/crew_rank.h"
#include "placing/races.h"
#include "series/cloner.h"
#include "series/ev_merge.h"
#include "setup/ev_setup.h"

namespace lapwell {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr TimeFileId kRegular{TimeFileKind::Regular, 1};
constexpr TimeFileId kAutoPlacing{TimeFileKind::AutoPlacing, 1};

// Update mode finds bib 1, and these keys then empty its hours, minutes and seconds.
const std::string kFindFirst = "<Down><Enter>1<Enter>";
const std::string kClearTime = "<Tab><Tab><Del><Del><Tab><Del><Del><Tab><Del><Del><Del><Del><Del>";

// Five runners, of whom four finished. Their times were typed in both time files and saved: bib 3 first, bib 1 on two
// rows, the later of which decides, and a row without a bib.
struct Finish {
  Finish() {
    PutEvent(Now->Disks(), "EV1", Event, entry::Runners(Event, 5));
    for (const TimeFileId id : {kRegular, kAutoPlacing}) SaveTimes(Now->Disks(), "EV1", Event, id, {1, Rows(id)});
    Now->Shared.FileName = "EV1";
  }

  static std::vector<TimeRow> Rows(TimeFileId id) {
    const bool places = id.Kind == TimeFileKind::AutoPlacing;
    return {{places ? "   1" : "", "   3", "  2001"}, {places ? "   2" : "", "   2", "  2030"},
            {places ? "   3" : "", "    ", "  2045"}, {places ? "   4" : "", "   1", "  2100"},
            {places ? "   5" : "", "   4", "  2130"}, {places ? "   6" : "", "   1", "  2105"}};
  }

  // The next program runs on the disk as the last one left it, whether it ended or the machine stopped.
  Desk& Next() {
    auto next = std::make_unique<Desk>();
    for (const auto& [path, bytes] : Now->Files().AllFiles()) next->Files().Put(path, bytes);
    if (Meanwhile) Meanwhile(next->Files());
    next->Shared.FileName = "EV1";
    Now = std::move(next);
    return *Now;
  }

  std::string Card(const std::string& keys) {
    Next().Start(entry::RunEntryForm, ProgramName::EntryForm);
    Now->Type(keys);
    return Now->Text();
  }

  void Grid(std::string_view keys) {
    Next().Start(grid::RunTimeGrid, ProgramName::TimeGrid);
    Now->Type(keys);
  }

  // Opens the time file of that kind and saves it as it stands, or after `keys`.
  void SaveTimeFile(std::string_view opening, const std::string& keys = "") {
    Next().Start(grid::RunTimeGrid, ProgramName::TimeGrid);
    Now->Type(std::string(opening) + keys + "<F7><Alt+F>E");
    EXPECT_EQ(Now->StartedProgram, "Lapwell") << Now->Text();
  }

  // The bibs placed overall by their times, as "1:2 2:1 ", or the box that came instead.
  std::string Placed() {
    Next().Start(placing::RunPlacer, ProgramName::Placer);
    using placing::Choose;
    Now->Type(Choose(2) + Choose(1) + Choose(0) + Choose(0) + Choose(0) + "<Enter>");
    // By the times: an auto placing file places by its rows, timed or not.
    if (Now->Text().find("Auto Placing File") != std::string::npos) Now->Type("<Tab><Enter>");
    const std::optional<std::string> file = Now->Files().Get("/races/EV1.TXT");
    if (!file) return Now->Text();
    std::string listed;
    for (const char c : *file) {
      if (c != '"' && c != ' ' && c != '\r') listed += c == ',' ? ':' : c == '\n' ? ' ' : c;
    }
    return listed;
  }

  // "1=2001" for each row: the bib, and the time as typed.
  std::vector<std::string> Times(TimeFileId id) const {
    std::vector<std::string> times;
    const TimeFile file = ReadTimeFile(Now->Disks(), "EV1", id).value_or(TimeFile{});
    for (const TimeRow& row : file.Rows) times.push_back(STRIP(row.BibText) + "=" + STRIP(row.Time));
    return times;
  }

  std::string FinalOf(int bib) const {
    const EntryFile entries = ReadEntryFile(Now->Disks(), "EV1", Event.Layout.TotalWidth());
    for (RecordNumber record = kFirstEntrant; record <= entries.LastRecord(); ++record) {
      if (BibOf(entries.Record(record), Event.Layout.Nth(ColumnKind::Bib, 1)) != Bib{bib}) continue;
      return STRIP(FieldOf(entries.Record(record), Event.Layout.FinalTimeText()));
    }
    return "(nobody)";
  }

  Hundredths ValueOfTime(std::string_view time) const {
    return NormaliseTimeGroup(FitLeft(time, kTimeGroupWidth)).Value;
  }

  // The last row of bib 1 in each file, which decides, holds the time that its entrant has: no save gives another.
  void ExpectRowsOfFirstKeepItsTime(const std::string& trace) const {
    const EntryFile entries = ReadEntryFile(Now->Disks(), "EV1", Event.Layout.TotalWidth());
    const Column group{.ColWidth = kTimeGroupWidth, .Offset = Event.Layout.Nth(ColumnKind::Hours, 1).Offset};
    const Hundredths held = ValueOfTime(FieldOf(entries.Record({2}), group));
    for (const TimeFileId id : {kRegular, kAutoPlacing}) {
      const TimeFile times = ReadTimeFile(Now->Disks(), "EV1", id).value();
      EXPECT_EQ(ValueOfTime(times.Rows.back().Time), held) << trace;
    }
  }

  lapwell::Event Event = RoadRace();
  std::unique_ptr<Desk> Now = std::make_unique<Desk>();
  std::function<void(MemoryFiles&)> Meanwhile;  // Done to the files before each next program starts.
};

bool PlacesBib(const std::string& listed, int bib) {
  return listed.find(":" + std::to_string(bib) + " ") != std::string::npos;
}

struct Correction {
  std::string What;
  std::string Keys;  // After bib 1's card is found.
  std::string Time;  // Of bib 1's rows, as typed.
  std::string Final;
};

const Correction kCardCorrections[] = {
    {"a changed time", kClearTime + "<Shift+Tab>1850<F7>", "1850", "18:50"},
    {"a cleared time", kClearTime + "<F7>", "", ""},
    {"a time typed again after a clear", kClearTime + "<F7>1<Enter><Tab><Tab><Tab>1940<F7>", "1940", "19:40"},
};

std::vector<std::string> WithFirst(const std::string& time) {
  return {"3=2001", "2=2030", "=2045", "1=" + time, "4=2130", "1=" + time};
}

TEST(OwedTimes, ACardsTimeStaysThroughTheNextSavesOfBothTimeFilesAndPlacing) {
  for (const auto& [what, keys, time, final] : kCardCorrections) {
    Finish finish;
    finish.Card(kFindFirst + keys + "<Esc><Esc><Enter>");
    EXPECT_EQ(finish.Now->StartedProgram, "Lapwell") << what;
    EXPECT_FALSE(TimesOwedLeft(finish.Now->Disks(), "EV1")) << what;
    finish.SaveTimeFile(grid::kTimes);
    finish.SaveTimeFile(grid::kAutoPlacing);
    EXPECT_EQ(finish.Times(kRegular), WithFirst(time)) << what;
    EXPECT_EQ(finish.Times(kAutoPlacing), WithFirst(time)) << what;
    EXPECT_EQ(ReadTimeFile(finish.Now->Disks(), "EV1", kAutoPlacing).value().Rows[5].PlaceText, "   6") << what;
    EXPECT_EQ(finish.FinalOf(1), final) << what;
    const std::string placed = finish.Placed();
    EXPECT_EQ(PlacesBib(placed, 1), !final.empty()) << what << placed;
  }
}

// However the card save ends, at a failed call or a stop at any step, the time that the entry file has for bib 1 is the
// one that every later program keeps, and no time comes back or goes without a word.
TEST(OwedTimes, AFailureOrAStopAtAnyStepOfACardSaveIsPaidByTheNextProgram) {
  for (const auto& [what, keys, time, final] : kCardCorrections) {
    const std::size_t lastSave = keys.rfind("<F7>");
    ForEachFileFault([&](const FileFault& fault) {
      const std::string trace = what + " " + std::to_string(fault.After) + (fault.Lasting ? " lasting" : "");
      Finish finish;
      finish.Card(kFindFirst + keys.substr(0, lastSave));
      finish.Now->Files().Inject(fault);
      finish.Now->Type("<F7>");
      const bool struck = finish.Now->Files().FaultStruck();
      finish.Now->Files().Stop(Crash::Killed);
      const std::string saved = finish.FinalOf(1);
      EXPECT_THAT(saved, testing::AnyOf(final, "21:05", "")) << trace;

      finish.SaveTimeFile(grid::kTimes);
      EXPECT_FALSE(TimesOwedLeft(finish.Now->Disks(), "EV1")) << trace;
      finish.SaveTimeFile(grid::kAutoPlacing);
      EXPECT_EQ(finish.FinalOf(1), saved) << trace;
      finish.ExpectRowsOfFirstKeepItsTime(trace);
      const std::string placed = finish.Placed();
      EXPECT_THAT(placed, Not(HasSubstr("reached their entrants"))) << trace;
      EXPECT_EQ(PlacesBib(placed, 1), !saved.empty()) << trace;
      return struck;
    });
  }
}

// Each program that opens the event pays what a stopped card save owes before it reads or writes a time.
TEST(OwedTimes, EveryProgramThatOpensTheEventPaysFirst) {
  const struct {
    const char* What;
    std::function<void(Finish&)> Open;
  } programs[] = {
      {"card entry", [](Finish& finish) { finish.Card("<Enter>"); }},
      {"time entry", [](Finish& finish) { finish.SaveTimeFile(grid::kTimes); }},
      {"auto placing", [](Finish& finish) { finish.SaveTimeFile(grid::kAutoPlacing); }},
      {"all mode", [](Finish& finish) { finish.SaveTimeFile(grid::kAll); }},
      {"placing", [](Finish& finish) { finish.Placed(); }},
      {"listing",
       [](Finish& finish) {
         finish.Next().Start(listing::RunRoster, ProgramName::Roster);
         finish.Now->Type("<Enter>");
       }},
  };
  for (const auto& [what, open] : programs) {
    Finish finish;
    finish.Card(kFindFirst + kClearTime + "<Shift+Tab>1850");
    finish.Now->Files().Inject({.PathEnd = ".TM1", .Code = FileCode::AccessDenied, .Lasting = true});
    finish.Now->Type("<F7>");
    finish.Now->Files().Stop(Crash::Killed);
    ASSERT_TRUE(TimesOwedLeft(finish.Now->Disks(), "EV1"));
    open(finish);
    EXPECT_FALSE(TimesOwedLeft(finish.Now->Disks(), "EV1")) << what;
    EXPECT_EQ(finish.Times(kRegular), WithFirst("1850")) << what;
    EXPECT_EQ(finish.Times(kAutoPlacing), WithFirst("1850")) << what;
  }
}

// A time file that refuses to follow keeps nobody from going on: the box says that the cards are saved, the mark stays,
// and the next program that opens the event pays it.
TEST(OwedTimes, ARefusedTimeFileIsToldAsFollowingLater) {
  Finish finish;
  finish.Card(kFindFirst + kClearTime + "<Shift+Tab>1850");
  finish.Now->Files().Inject({.PathEnd = ".TM1", .Code = FileCode::AccessDenied, .Lasting = true});
  const std::string box = (finish.Now->Type("<F7>"), finish.Now->Text());
  EXPECT_THAT(box, HasSubstr("Access Denied"));
  EXPECT_THAT(box, HasSubstr("The cards are saved. Their times"));
  EXPECT_THAT(box, HasSubstr("or when the event next opens."));
  finish.Now->Type("<Enter>");
  EXPECT_THAT(finish.Now->Text(), HasSubstr("The cards are saved"));
  finish.Now->Type("<Tab><Enter>");
  EXPECT_THAT(finish.Now->Text(), Not(HasSubstr("The cards are saved")));
  finish.Now->Files().Stop(Crash::Killed);
  EXPECT_EQ(finish.FinalOf(1), "18:50");
  EXPECT_TRUE(TimesOwedLeft(finish.Now->Disks(), "EV1"));
  finish.SaveTimeFile(grid::kTimes);
  EXPECT_EQ(finish.Times(kRegular), WithFirst("1850"));
  EXPECT_EQ(finish.FinalOf(1), "18:50");
}

// In All mode bib 1 is the first row, and its minutes are the fourth cell.
TEST(OwedTimes, ATimeChangedOrClearedInAllModeStaysAsWell) {
  const Correction corrections[] = {
      {"a changed time", "<Enter><Enter><Enter>1850", "1850", "18:50"},
      {"a cleared time", "<Enter><Enter><Enter><Del><Del><Enter><Del><Del>", "", ""},
  };
  for (const auto& [what, keys, time, final] : corrections) {
    Finish finish;
    finish.SaveTimeFile(grid::kAll, keys);
    EXPECT_EQ(finish.FinalOf(1), final) << what;
    finish.SaveTimeFile(grid::kTimes);
    finish.SaveTimeFile(grid::kAutoPlacing);
    EXPECT_EQ(finish.Times(kRegular), WithFirst(time)) << what;
    EXPECT_EQ(finish.Times(kAutoPlacing), WithFirst(time)) << what;
    EXPECT_EQ(finish.FinalOf(1), final) << what;
  }
}

// Bib 3 is the first row of both files. Its entrant keeps the time while a time file of that time group has a row of
// it.
TEST(OwedTimes, ABibThatATimeSaveLeavesWithoutRowsLosesTheTimeTheyGave) {
  const std::string correct = "<Del><Del><Del><Del>5";
  const struct {
    const char* What;
    std::vector<std::pair<std::string_view, std::string>> Saves;
    std::string FinalOfThree;
    std::string FinalOfFive;  // Who had no row.
  } cases[] = {
      {"a bib corrected", {{grid::kTimes, correct}, {grid::kAutoPlacing, correct}}, "", "20:01"},
      {"a row deleted", {{grid::kTimes, "<F6>"}, {grid::kAutoPlacing, "<F6>"}}, "", ""},
      {"a row deleted in one file, kept in the other", {{grid::kAutoPlacing, "<F6>"}}, "20:01", ""},
      // The row left holds another time, and the deleted one's file was merged last.
      {"a regular row left with another time",
       {{grid::kTimes, "<Tab><Tab>19"}, {grid::kAutoPlacing, ""}, {grid::kAutoPlacing, "<F6>"}},
       "19:01",
       ""},
      {"an auto placing row left with another time",
       {{grid::kAutoPlacing, "<Tab><Tab>19"}, {grid::kTimes, ""}, {grid::kTimes, "<F6>"}},
       "19:01",
       ""},
  };
  for (const auto& [what, saves, three, five] : cases) {
    Finish finish;
    for (const auto& [opening, keys] : saves) finish.SaveTimeFile(opening, keys);
    EXPECT_EQ(finish.FinalOf(3), three) << what;
    EXPECT_EQ(finish.FinalOf(5), five) << what;
    EXPECT_EQ(finish.FinalOf(1), "21:05") << what;
    EXPECT_FALSE(TimesOwedLeft(finish.Now->Disks(), "EV1")) << what;
    EXPECT_EQ(PlacesBib(finish.Placed(), 3), !three.empty()) << what;
  }
}

// The rows are written first: a stop before the entrants are saved leaves the mark, which the next program pays; a
// time set since on the card is the operator's, and stays.
TEST(OwedTimes, ARowDeletedInAStoppedSaveTakesItsTimeOnlyFromAnEntrantWhoStillHasIt) {
  for (const bool setOnCardSince : {false, true}) {
    Finish finish;
    ASSERT_EQ(finish.Now->Files().Remove("/races/EV1.TP1"), FileCode::Ok);
    finish.Next().Start(grid::RunTimeGrid, ProgramName::TimeGrid);
    finish.Now->Type(std::string(grid::kTimes) + "<F6>");
    finish.Now->Files().Inject({.Only = FileCall::Open, .PathEnd = "/EV1", .Lasting = true});
    finish.Now->Type("<F7>");
    finish.Now->Files().Stop(Crash::Killed);
    ASSERT_EQ(finish.Times(kRegular), (std::vector<std::string>{"2=2030", "=2045", "1=2100", "4=2130", "1=2105"}));
    ASSERT_EQ(finish.FinalOf(3), "20:01");
    if (setOnCardSince) {
      EntryFile entries = ReadEntryFile(finish.Now->Disks(), "EV1", finish.Event.Layout.TotalWidth());
      std::string record(entries.Record({4}));
      SetField(record, finish.Event.Layout.Nth(ColumnKind::Minutes, 1), "22");
      TimeColumns(record, finish.Event);
      RecPut(entries.Records, 4, record);
      ASSERT_EQ(WriteEntryFile(finish.Now->Disks(), "EV1", entries), FileCode::Ok);
    }
    finish.Placed();
    EXPECT_EQ(finish.FinalOf(3), setOnCardSince ? "22:01" : "") << setOnCardSince;
    EXPECT_FALSE(TimesOwedLeft(finish.Now->Disks(), "EV1"));
  }
}

// Each program that pays, started on the event and brought as far as opening it, and what it shows once it has.
const struct {
  const char* What;
  std::function<void(Finish&)> Open;
  const char* Then;
} kPayers[] = {
    {"card entry", [](Finish& finish) { finish.Card("<Enter>"); }, "TYPE-IN"},
    {"names mode", [](Finish& finish) { finish.Grid("<Enter>"); }, "RUNNER 1."},
    {"time mode", [](Finish& finish) { finish.Grid("<Down><Enter>"); }, "Regular Time File"},
    {"all mode", [](Finish& finish) { finish.Grid("<Down><Down><Enter>"); }, "RUNNER 1."},
    {"placing",
     [](Finish& finish) {
       finish.Next().Start(placing::RunPlacer, ProgramName::Placer);
       finish.Now->Type("<Enter>");
     },
     "found an Auto Placing File"},
    {"team scoring",
     [](Finish& finish) {
       finish.Next().Start(placing::RunCrewRank, ProgramName::CrewRank);
       finish.Now->Type("<Enter>");
     },
     "Normal Placing Event"},
    {"listing",
     [](Finish& finish) {
       finish.Next().Start(listing::RunRoster, ProgramName::Roster);
       finish.Now->Type("<Enter>");
     },
     "Number of Entries Listed: 5"},
    {"series scoring",
     [](Finish& finish) {
       Desk& desk = finish.Next();
       PutEvent(desk.Disks(), "EV2", finish.Event, entry::Runners(finish.Event, 2));
       desk.Start(series::RunEvMerge, ProgramName::EvMerge);
       desk.Type("<Enter>Tour<Tab>2026<Tab>EV1<Tab>EV2<Enter>");
     },
     "STAGE RACE SCORING OPTIONS"},
    {"series creation",
     [](Finish& finish) {
       Desk& desk = finish.Next();
       desk.Files().Put("/races/LWCOPY.TMP", "2\r\n\"EV1\",\"\",\"\"\r\n\"EV2\",\"Day Two\",\"05/02/26\"\r\n");
       desk.Start(series::RunCloner, ProgramName::Cloner);
     },
     "CREATING FILES"},
    {"setup",
     [](Finish& finish) {
       finish.Next().Shared.ProgCode = ProgCode::PickedFileAlt;
       finish.Now->Start(setup::RunEvSetup, ProgramName::EvSetup);
     },
     "SUMMARY PAGE"},
};

constexpr const char* kDamagedMark = "1,1\r\n1,\"  18";  // Cut short.

// A mark that cannot be read keeps every program out until the operator, told what it is, sets it aside; it is kept,
// and the program goes on without it. Going back leaves it as it was.
TEST(OwedTimes, AMarkThatCannotBeReadIsNamedByEveryProgramThatPaysAndSetAsideOnlyWhenAsked) {
  for (const auto& [what, open, then] : kPayers) {
    for (const bool setAside : {false, true}) {
      Finish finish;
      finish.Now->Files().Put("/races/.EV1.owed", kDamagedMark);
      open(finish);
      const std::string box = finish.Now->Text();
      EXPECT_THAT(box, HasSubstr(".EV1.owed")) << what;
      EXPECT_THAT(box, HasSubstr("cannot be read. It notes times saved")) << what << box;
      EXPECT_THAT(box, HasSubstr("times saved on cards before may not")) << what;
      finish.Now->Type(setAside ? "<Tab><Enter>" : "<Enter>");
      EXPECT_THAT(finish.Now->Text(), Not(HasSubstr("cannot be read"))) << what << setAside;
      if (setAside) {
        EXPECT_THAT(finish.Now->Text(), HasSubstr(then)) << what;
      }
      EXPECT_EQ(finish.Now->Files().Get("/races/.EV1.owed"), setAside ? std::nullopt : std::optional(kDamagedMark))
          << what << setAside;
      EXPECT_EQ(finish.Now->Files().Get("/races/.EV1.owed.aside"),
                setAside ? std::optional(kDamagedMark) : std::nullopt)
          << what << setAside;
    }
  }
}

// A folder that takes no change of name keeps the mark where it is, and says so; once it does, the mark is set aside.
TEST(OwedTimes, AMarkThatCannotBeSetAsideStaysAndIsNamedAgain) {
  Finish finish;
  finish.Now->Files().Put("/races/.EV1.owed", kDamagedMark);
  finish.Meanwhile = [](MemoryFiles& files) {
    files.Inject({.Only = FileCall::Rename, .Code = FileCode::AccessDenied, .Lasting = true});
  };
  finish.Next().Start(placing::RunPlacer, ProgramName::Placer);
  finish.Now->Type("<Enter><Tab><Enter>");
  EXPECT_THAT(finish.Now->Text(), HasSubstr("Access Denied"));
  EXPECT_EQ(finish.Now->Files().Get("/races/.EV1.owed"), kDamagedMark);
  finish.Now->Files().Heal();
  finish.Now->Type("<Enter>");
  EXPECT_THAT(finish.Now->Text(), HasSubstr("cannot be read"));
  finish.Now->Type("<Tab><Enter>");
  EXPECT_THAT(finish.Now->Text(), HasSubstr("found an Auto Placing File"));
  EXPECT_EQ(finish.Now->Files().Get("/races/.EV1.owed.aside"), kDamagedMark);
}

// Whatever stands where the mark belongs, the event opens only once it is set aside, under a name that no earlier one
// set aside has.
TEST(OwedTimes, WhateverStandsInTheMarksPlaceIsSetAsideWhole) {
  const auto opened = [](const Disks& disks) -> std::optional<std::pair<ErrorNumber, std::string>> {
    EventHold hold;
    std::string fileName = "ev1";
    try {
      OpenEvent(hold, disks, fileName, EventUse::Read);
      return std::nullopt;
    } catch (const Failure& failure) {
      return std::pair(failure.Number, failure.File);
    }
  };
  const std::pair<const char*, std::string> damages[] = {{"cut short", kDamagedMark},
                                                         {"junk", "\x01\xff junk"},
                                                         {"a count too large", "2,0\r\n1,\"  1850   \",\"   7\"\r\n"}};
  for (const auto& [what, bytes] : damages) {
    Finish finish;
    MemoryFiles& files = finish.Now->Files();
    files.Put("/races/.EV1.owed.aside", "set aside before");
    files.Put("/races/.EV1.owed", bytes);
    EXPECT_EQ(opened(finish.Now->Disks()), std::pair(kErrMarkUnreadable, std::string(".EV1.owed"))) << what;
    EXPECT_EQ(SetFileAside(finish.Now->Disks(), ".EV1.owed").Value, ".EV1.owed.aside2") << what;
    EXPECT_EQ(opened(finish.Now->Disks()), std::nullopt) << what;
    EXPECT_EQ(files.Get("/races/.EV1.owed.aside"), "set aside before") << what;
    EXPECT_EQ(files.Get("/races/.EV1.owed.aside2"), bytes) << what;
  }
  MemoryDisks disks;
  PutEvent(disks, "EV1", RoadRace(), {});
  disks.Files->MakeFolder("/races/.EV1.owed");
  EXPECT_EQ(opened(disks), std::pair(kErrMarkUnreadable, std::string(".EV1.owed")));
}

// While a time file takes no changes, every program names it as the file that the times saved on cards wait for, and
// opens the event once it takes them.
TEST(OwedTimes, ATimeFileThatRefusesThePaymentIsNamedAsTheOneThatSavedTimesWaitFor) {
  for (const auto& [what, open, then] : kPayers) {
    Finish finish;
    finish.Card(kFindFirst + kClearTime + "<Shift+Tab>1850");
    finish.Now->Files().Inject({.PathEnd = ".TM1", .Code = FileCode::AccessDenied, .Lasting = true});
    finish.Now->Type("<F7>");
    finish.Now->Files().Stop(Crash::Killed);
    finish.Meanwhile = [](MemoryFiles& files) {
      files.Put("/races/EV1.TM1", files.Get("/races/EV1.TM1").value(), 0444);
    };
    open(finish);
    EXPECT_THAT(finish.Now->Text(), HasSubstr("Times saved before wait for a file")) << what;
    EXPECT_THAT(finish.Now->Text(), HasSubstr("EV1.TM1")) << what;
    EXPECT_TRUE(TimesOwedLeft(finish.Now->Disks(), "EV1")) << what;
  }
}

// A time file whose header names no bib column of the event, or a mark that names a column or a time group that the
// event lacks, is damage: the payment refuses it, and the mark stays for the operator to see to.
TEST(OwedTimes, ColumnsThatTheEventLacksAreRefusedAndTheMarkStays) {
  const TimesOwed card{.Saved = {{1, {Bib{1}}, "  1850   "}}};
  const struct {
    const char* What;
    std::string Header;  // Of the regular time file.
    TimesOwed Owed;
  } cases[] = {
      {"a time file naming no bib column", std::string(13, ' '), card},
      {"a time file naming a second bib column", FitLeft(" 2", 13), card},
      {"a gone row of a second bib column", FitLeft(" 1", 13), {.Gone = {{1, 2, Bib{1}, "  2105"}}}},
      {"a saved time of a second time group", FitLeft(" 1", 13), {.Saved = {{2, {Bib{1}}, "  1850   "}}}},
      {"a gone row of a second time group", FitLeft(" 1", 13), {.Gone = {{2, 1, Bib{1}, "  2105"}}}},
  };
  for (const auto& [what, header, owed] : cases) {
    Finish finish;
    std::string times = finish.Now->Files().Get("/races/EV1.TM1").value();
    times.replace(0, 13, header);
    finish.Now->Files().Put("/races/EV1.TM1", times);
    OweTimes(finish.Now->Disks(), "EV1", owed);
    const auto before = finish.Now->Files().AllFiles();
    EXPECT_EQ(Raised([&] { PayTimesOwed(finish.Now->Disks(), "EV1", finish.Event); }), kErrFileCorrupt) << what;
    EXPECT_EQ(finish.Now->Files().AllFiles(), before) << what;
  }

  // Through the screens: the card is saved, the box says why its times wait, and the mark stays.
  Finish finish;
  finish.Now->Files().Put("/races/EV1.TM1", std::string(13, ' ') + "   1  2105   ");
  const std::string box = finish.Card(kFindFirst + kClearTime + "<Shift+Tab>1850<F7>");
  EXPECT_THAT(box, HasSubstr("Main Data File or another LAPWELL"));
  EXPECT_THAT(box, HasSubstr("The cards are saved"));
  EXPECT_EQ(finish.FinalOf(1), "18:50");
  EXPECT_TRUE(TimesOwedLeft(finish.Now->Disks(), "EV1"));
}

TEST(OwedTimes, TheMarkIsWrittenAsDocumentedAndAddedTo) {
  MemoryDisks disks;
  const TimesOwed owed{.Saved = {{1, {Bib{7}}, "  1850   "}}, .Gone = {{1, 1, Bib{12}, "  2130"}}};
  OweTimes(disks, "EV1", owed);
  EXPECT_EQ(disks.Files->Get("/races/.EV1.owed"), "1,1\r\n1,\"  1850   \",\"   7\"\r\n1,1,12,\"  2130\"\r\n");
  OweTimes(disks, "EV1", {.Saved = {{2, {Bib{7}, Bib{107}}, ""}}});
  OweTimes(disks, "EV1", owed);
  EXPECT_EQ(ReadTimesOwed(disks, "ev1"),
            (TimesOwed{.Saved = {owed.Saved[0], {2, {Bib{7}, Bib{107}}, ""}}, .Gone = owed.Gone}));
  disks.Files->Put("/races/.EV1.owed", "1,0\r\n1,\"  1850   \"\r\n");
  EXPECT_EQ(Raised([&] { ReadTimesOwed(disks, "EV1"); }), kErrFileCorrupt);
}

// Paying is idempotent: a stop at any step of a payment, and the payment again, give the same files.
TEST(OwedTimes, APaymentStoppedAnywhereAndMadeAgainGivesTheSameFiles) {
  const auto owing = [] {
    Finish finish;
    finish.Card(kFindFirst + kClearTime + "<Shift+Tab>1850");
    finish.Now->Files().Inject({.PathEnd = ".TM1", .Code = FileCode::AccessDenied, .Lasting = true});
    finish.Now->Type("<F7>");
    finish.Now->Files().Stop(Crash::Killed);
    OweTimes(finish.Now->Disks(), "EV1", {.Gone = {{1, 1, Bib{4}, "  2130"}}});
    return finish;
  };
  Finish paid = owing();
  PayTimesOwed(paid.Now->Disks(), "EV1", paid.Event);
  const auto wanted = paid.Now->Files().AllFiles();
  EXPECT_EQ(paid.FinalOf(4), "21:30");  // Bib 4 still has its row.

  bool struck = true;
  for (int calls = 0; struck; ++calls) {
    Finish stopped = owing();
    stopped.Now->Files().Inject({.After = calls, .Lasting = true});
    const bool raised = Raised([&] { PayTimesOwed(stopped.Now->Disks(), "EV1", stopped.Event); }).has_value();
    struck = stopped.Now->Files().FaultStruck();
    EXPECT_EQ(raised, struck) << calls;
    stopped.Now->Files().Stop(Crash::PowerCut);
    PayTimesOwed(stopped.Now->Disks(), "EV1", stopped.Event);
    PayTimesOwed(stopped.Now->Disks(), "EV1", stopped.Event);
    EXPECT_EQ(stopped.Now->Files().AllFiles(), wanted) << calls;
  }
}

}  // namespace
}  // namespace lapwell
