#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

#include "event/time_columns.h"
#include "kit/screen_text.h"
#include "placing/crew_rank.h"
#include "setup_desk.h"
#include "toolkit/storage/paths.h"

namespace lapwell::setup {
namespace {

constexpr std::string_view kTask = "Select one of the following tasks:";
constexpr std::string_view kFiling = "FILING INFORMATION";
constexpr std::string_view kBasics = "Teams to be scored?";
constexpr std::string_view kLegNames = "name that you wish to use for each leg";
constexpr std::string_view kBlanks = "Include a NAME blank";
constexpr std::string_view kCategories = "SEX categories, select one:";
constexpr std::string_view kTeamScoring = "Score teams based on over-all PLACING";
constexpr std::string_view kList = "<F5=CHANGE NUMBER>";
constexpr std::string_view kSummary = "SUMMARY PAGE";
constexpr std::string_view kComplete = "PRELIMINARY INFORMATION COMPLETE";
constexpr std::string_view kExistingFile = "There's an existing file";
constexpr std::string_view kColumnsChanged = "The columns have changed";
constexpr std::string_view kOldErased = "sort files were";
constexpr std::string_view kPartlyErased = "partly erased";

// A description file's bytes, from its lines parted by '|' and with ' for ".
std::string FileOf(std::string_view lines) {
  std::string bytes;
  for (const char c : lines) bytes += c == '|' ? "\r\n" : std::string(1, c == '\'' ? '"' : c);
  return bytes;
}

TEST(EvSetup, DescribesEachKindOfEventToTheByte) {
  const struct {
    std::string_view Keys;
    std::string_view File;
  } cases[] = {
      {"Spring 5K<Tab>4/12/26<Enter><Down><Enter>"
       "<Down><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab>2<Shift+Tab><Down><Enter>"
       "0<Enter>39Open<Enter>4099Masters<F7>",
       "0,'Spring 5K','4/12/26',1,0,0,-1,0|''|1,0,0,-1,2,0,0,0,0|'0 ','39','Open            '|"
       "'40','99','Masters         '|7,10,72|4,1|23,2|2,3|2,4|5,5|1,9|2,12|11,0|11,0|11,0|"},
      {"Relay<Tab><Tab>3<Tab><Down><Enter>swim<Tab>bike<Tab>run<Enter><Tab> <Tab> <Enter>",
       "0,'Relay','',3,0,5,0,1|'SWIM'|'BIKE'|'RUN'|0,0,0,0,0,0,0,0,0|15,20,163|4,1|23,2|2,3|2,4|5,5|"
       "4,1|23,2|2,3|2,4|5,5|4,1|23,2|2,3|2,4|5,5|11,0|11,0|11,0|11,0|11,0|"},
      {"Trial<Tab><Tab>0<Tab><Tab><Down><Tab><Tab><Down><Down><Enter>club<Tab>st<Enter><Down><Enter>"
       "<Tab><Tab>lost<Tab>e<Tab>elite<Tab><Tab><Tab>f<Tab>fun<Tab><Down><Enter>",
       "1,'Trial','',1,2,0,-1,0|''|'CLUB'|'ST  '|0,1,2,0,0,0,0,0,0|'E','ELITE'|'F','FUN'|12,15,88|2,3|2,4|5,5|"
       "4,1|23,2|4,6|4,7|2,3|2,4|5,5|1,11|1,10|11,0|11,0|11,0|"},
      {"Meet<Tab><Tab><Tab><Tab><Tab><Down><Enter><Down><Tab>5<Tab><Tab>2<Tab><Down><Tab>100<Tab>5<Enter>"
       "<Tab>Hawks<Tab><Tab>Owls<F7>",
       "0,'Meet','',1,0,0,0,0|''|0,2,0,0,2,0,-1,1,5|'100 ','Hawks             '|'105 ','Owls              '|"
       "6,9,73|4,1|23,2|2,3|2,4|5,5|4,14|11,0|11,0|11,0|"},
  };
  for (const auto& [keys, file] : cases) {
    SetupDesk desk;
    desk.BeginNew();
    desk.Walk({{keys, kSummary}, {"<F5>", "name: EV.PRE.  Race information"}, {"<Esc>", kComplete}});
    desk.Type("<Enter>");
    EXPECT_EQ(desk.Files().Get("/races/EV.PRE"), FileOf(file));
    EXPECT_EQ(desk.StartedProgram, "Lapwell");
    EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromEvSetup);

    desk.Open();
    desk.Walk({{"<F5>", kComplete}});
    EXPECT_EQ(desk.Files().Get("/races/EV.PRE"), FileOf(file)) << "after saving it again";
  }
}

TEST(EvSetup, GoesBackThroughEveryScreenAndKeepsTheAnswers) {
  SetupDesk desk;
  desk.BeginNew();
  desk.Walk({{"<Tab><Tab>2<Tab><Down><Enter>", kLegNames},
             {"out<Enter>", kBlanks},
             {"<Down><Enter>", kCategories},
             {"<Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Up><Enter>", kList},
             {"7<Alt+F>E", "Return to main menu?"},
             {"<Esc>", "7       "},
             {"<Esc>", kCategories},
             {"<Esc>", kBlanks},
             {"<Esc>", "│ OUT"},
             {"<Esc>", kBasics},
             // As a team event.
             {"<Tab><Tab><Tab><Tab><Tab><Down><Enter><Enter>", kBlanks},
             {"<Enter>", kTeamScoring},
             {"<Enter>", "Team Number"},
             {"<Esc>", kTeamScoring},
             {"<Esc>", kLegNames},
             {"<Shift+Tab><Shift+Tab><Enter>", "Return to main menu?"},
             {"<Tab><Enter>", kLegNames},
             {"<Esc><Esc>", kFiling},
             {"<Esc>", kTask},
             {"<Esc>", "Return to main menu?"}});
  desk.Type("<Enter>");
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_THAT(desk.Files().AllFiles(), testing::IsEmpty());
}

TEST(EvSetup, AListTooLongToEditIsSkippedAndCountsAsEmpty) {
  SetupDesk desk;
  desk.BeginNew();
  desk.Walk({{"<Enter><Down><Enter>", kCategories},
             {"<Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab>201<Shift+Tab><Down><Enter>", kSummary},
             {"<F5>", kComplete}});
  EXPECT_EQ(desk.Saved().NumCat, 0);
}

// A team list in which no team has a number is saved as no list, as the summary page says, so that team scoring goes
// by the numbers that the entrants have. Only the teams that have a number are named, and another is asked about.
TEST(EvSetup, TeamsAreScoredAsTheSummaryPageNamesThem) {
  const struct {
    std::string_view List;                // Typed in the team list editor.
    std::string_view CategoryLine;        // Of the saved description.
    std::string_view Named;               // On the summary page, once the event is opened again.
    std::vector<std::string_view> Asked;  // The bibs that team scoring asks about.
    std::vector<std::string_view> Teams;  // The headings of the team results, in order.
  } cases[] = {
      {"1<Tab>Hawks<Tab>2<Tab>Owls",
       "0,2,0,0,2,0,-1,0,1",
       "Teams named?  YES",
       {},
       {"Owls                TEAM PLACE: 1", "Hawks               TEAM PLACE: 2"}},
      {"<Tab>Hawks<Tab><Tab>Owls", "0,2,0,0,0,0,0,0,1", "Teams named?  NO", {}, {"  TEAM PLACE: 1", "  TEAM PLACE: 2"}},
      {"1<Tab>Hawks<Tab><Tab>Owls",
       "0,2,0,0,1,0,-1,0,1",
       "Teams named?  YES",
       {"1", "3"},
       {"Hawks               TEAM PLACE: 1"}},
  };
  for (const auto& [list, categoryLine, named, asked, teams] : cases) {
    SCOPED_TRACE(list);
    SetupDesk desk;
    desk.BeginNew();
    desk.Walk({{"Meet<Tab><Tab><Tab><Tab><Tab><Down><Enter>", kTeamScoring},
               {"<Tab>1<Tab><Tab>2<Enter>", kList},
               {std::string(list) + "<F7>", kSummary},
               {"<F5>", kComplete}});
    desk.Type("<Enter>");
    const std::string description = *desk.Files().Get("/races/EV.PRE");
    EXPECT_THAT(description, testing::HasSubstr("\r\n" + std::string(categoryLine) + "\r\n"));
    desk.Open();
    EXPECT_TRUE(desk.Shows(named));
    desk.Type("<Esc><Enter><Tab><Enter>");

    // Teams 2, 1, 2 finish in that order, and the first of each team counts.
    const Event saved = ReadEventFile(desk.Disks(), "EV");
    std::vector<std::string> finishers;
    for (const auto& [bib, team] : {std::pair{"1", "2"}, {"2", "1"}, {"3", "2"}}) {
      finishers.push_back(MakeRecord(saved.Layout, {bib, "", "", "", "1" + std::string(bib), team}));
      TimeColumns(finishers.back(), saved);
    }
    PutEvent(desk.Disks(), "EV", saved, finishers);
    desk.Files().Put("/races/EV.PRE", description);

    desk.Shared.FileName = "EV";
    desk.Start(placing::RunCrewRank, ProgramName::CrewRank);
    // To the file of full results, with team and overall results; the options for team scoring; the team results.
    desk.Type("<Down><Down><Down><Tab><Down><Down><Tab><Tab><Tab><Enter><Enter><Enter>");
    for (const std::string_view bib : asked) {
      desk.Walk({{"", "Bib #    " + std::string(bib) + " is not any of those"}});
      desk.Type("<Enter>");
    }
    EXPECT_FALSE(desk.Shows("is not any of those"));
    const std::string results = desk.Files().Get("/races/EV.ASC").value_or("");
    std::size_t from = 0;
    for (const std::string_view team : teams) {
      from = results.find(team, from);
      EXPECT_NE(from, std::string::npos) << team << " in\n" << results;
    }
    EXPECT_EQ(results.find("TEAM PLACE: " + std::to_string(teams.size() + 1)), std::string::npos) << results;
  }
}

TEST(EvSetup, OpensTheListEditorOnlyWhileTheEventHasCategories) {
  const std::string_view toAgeList = "<Enter><Down><Enter><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab>2";
  for (const std::string_view kind : {"<Shift+Tab><Down>", "<Shift+Tab><Down><Down>"}) {
    SetupDesk desk;
    desk.BeginNew();
    desk.Walk({{std::string(toAgeList) + std::string(kind) + "<Enter>", kList},
               {"<Esc>", kCategories},
               {"<Esc>", "Do you wish to designate categories?"},
               {"<Up><Enter>", kSummary},
               {"<F2>", "H. Any Categories in Event?  NO"},
               {"<F5>", kComplete}});
    EXPECT_FALSE(desk.Saved().AgeCat || desk.Saved().DesignOwn);
  }
}

TEST(EvSetup, ANewEventInPlaceOfAnOldOneErasesTheOldEntrantsAndTimes) {
  const std::vector<std::string> kept = {"/races/.99999.EVE.new", "/races/EV.PRE", "/races/EV.TXT", "/races/EVE",
                                         "/races/EVE.PRE",        "/races/EVE.dx1"};
  const struct {
    std::string_view Keys;
    bool Erases;
  } cases[] = {
      {"<Enter>ev<Enter><Tab><Enter>Hill<Enter><Enter><F5>", true},
      {"<Enter>new<Enter>Hill<Enter><Enter>aev<Enter><Tab><Enter><F5>", true},  // Agreed to on the summary page.
      {"<Enter>ev<Enter><Tab><Enter>Hill<Enter><Enter>anew<Enter><F5>", false},
  };
  for (const auto& [keys, erases] : cases) {
    SCOPED_TRACE(keys);
    const Event race = RoadRace();
    SetupDesk desk;
    for (const std::string_view name : {"EV", "EVE"}) PutEvent(desk.Disks(), name, race, ManyEntrants(race.Layout, 3));
    for (const std::string_view extension :
         {".dx2", ".TM1", ".TP8", ".sor", ".$$$", ".$$S", ".$$O", ".TXT", ".$$D", ".$$D.dx1", ".$$D.PRE"}) {
      desk.Files().Put("/races/EV" + std::string(extension), "old");
    }
    desk.Files().Put("/races/.EV.owed", "0,0\r\n");  // What a stopped save of the old event's times left.
    desk.Files().Put("/races/.EV.index", "1\r\n");   // And of its entrants.
    // What saves killed while they wrote left of the old entrants, its times (one of a file never put in place) and
    // the mark, and of another event's entrants.
    for (const std::string_view dead :
         {".99999.EV.new", ".99999.ev.TM2.new", ".99999..EV.owed.new", ".99999.EVE.new"}) {
      desk.Files().Put("/races/" + std::string(dead), "old");
    }
    const std::map<HostPath, std::string> before = desk.Files().AllFiles();
    desk.Run();
    desk.Type(keys);
    if (erases) {
      ASSERT_TRUE(desk.Shows(kOldErased));
      // Each line of the box keeps a blank before its right frame.
      for (int row = 17; row <= 20; ++row) EXPECT_EQ(TextAt(desk.Cells(), {row, 60}, 2), " ║") << desk.Text();
      desk.Walk({{"<Enter>", kComplete}});
    }
    ASSERT_TRUE(desk.Shows(kComplete));

    std::vector<std::string> names;
    for (const auto& [path, bytes] : desk.Files().AllFiles()) names.push_back(path);
    if (erases) {
      EXPECT_EQ(names, kept);
      EXPECT_EQ(desk.Saved().EventName, "Hill");
    } else {
      EXPECT_EQ(names.size(), before.size() + 1);
      EXPECT_EQ(desk.Files().Get("/races/EV"), before.at("/races/EV"));
    }
  }
}

// What the programs find of an event EV that a new one, Hill, was to replace.
enum class Left { OldEvent, NewEvent, NoDescription };

// The old event with its entrants, index, times and sort file. The new one is typed, up to its summary page.
std::map<HostPath, std::string> BeginReplacing(SetupDesk& desk) {
  const Event race = RoadRace();
  PutEvent(desk.Disks(), "EV", race, ManyEntrants(race.Layout, 3));
  for (const std::string_view extension : {".TM1", ".sor"})
    desk.Files().Put("/races/EV" + std::string(extension), "old");
  desk.Run();
  desk.Type("<Enter>EV<Enter><Tab><Enter>Hill<Enter><Enter>");
  return desk.Files().AllFiles();
}

// The hidden marks of replacements that wait to be finished, and what each holds.
std::vector<std::string> Marks(const SetupDesk& desk) {
  std::vector<std::string> marks;
  for (const auto& [path, bytes] : desk.Files().AllFiles()) {
    if (LastName(path).starts_with('.') && path.ends_with(".wait")) marks.push_back(bytes);
  }
  return marks;
}

// Hidden files count only as the mark that a replacement cut short must leave. Anything else than these three, such as
// the old description without the old entrants, fails the test.
Left WhatIsLeft(SetupDesk& desk, const std::map<HostPath, std::string>& old) {
  std::map<HostPath, std::string> files = desk.Files().AllFiles();
  std::erase_if(files, [](const auto& file) { return LastName(file.first).starts_with('.'); });
  if (files == old) return Left::OldEvent;
  if (!files.contains("/races/EV.PRE")) {
    EXPECT_THAT(Marks(desk), testing::Not(testing::IsEmpty())) << "beside what is left of the old event";
    return Left::NoDescription;
  }
  EXPECT_EQ(files.size(), 1) << "beside the new description";
  EXPECT_EQ(desk.Saved().EventName, "Hill");
  return Left::NewEvent;
}

bool HasWorkFiles(const SetupDesk& desk) {
  return std::ranges::any_of(desk.Files().AllFiles(),
                             [](const auto& file) { return LastName(file.first).starts_with('.'); });
}

TEST(EvSetup, EachStepOfAReplacementThatFailsCanBeTriedAgainOrGivenUp) {
  using enum Left;
  constexpr int kFilesThatGo = 5;  // The description, the entrants, their index, the times and the sort file.
  const struct {
    std::string_view Step;
    FileFault Fault;
    Left WhileShown;  // Also after a kill, since the failed call did nothing.
    Left AfterPowerCut;
  } steps[] = {
      {"the new description is written", {.Only = FileCall::Write, .PathEnd = "EV.PRE.wait"}, OldEvent, OldEvent},
      {"and synced", {.Only = FileCall::Sync, .PathEnd = "EV.PRE.wait"}, OldEvent, OldEvent},
      {"and its name too", {.Only = FileCall::SyncFolder}, OldEvent, OldEvent},
      {"the old description goes", {.Only = FileCall::Remove, .PathEnd = "/EV.PRE"}, OldEvent, OldEvent},
      {"the old sort file goes", {.Only = FileCall::Remove, .PathEnd = "/EV.sor"}, NoDescription, NoDescription},
      {"the old times go", {.Only = FileCall::Remove, .PathEnd = "/EV.TM1"}, NoDescription, NoDescription},
      {"the old entrants go", {.Only = FileCall::Remove, .PathEnd = "/EV"}, NoDescription, NoDescription},
      {"the new description takes its place",
       {.Only = FileCall::Rename, .PathEnd = ".wait"},
       NoDescription,
       NoDescription},
      {"and its name is synced", {.After = kFilesThatGo + 1, .Only = FileCall::SyncFolder}, NewEvent, NoDescription},
  };
  for (const auto& [step, fault, whileShown, afterPowerCut] : steps) {
    SCOPED_TRACE(step);
    for (const std::string_view then : {"try again", "give up", "kill", "cut the power"}) {
      SCOPED_TRACE(then);
      SetupDesk desk;
      const std::map<HostPath, std::string> old = BeginReplacing(desk);
      desk.Files().Inject(fault);
      desk.Type("<F5>");
      ASSERT_TRUE(desk.Shows("Try Again"));
      EXPECT_EQ(WhatIsLeft(desk, old), whileShown);

      if (then == "kill" || then == "cut the power") {
        desk.Files().Stop(then == "kill" ? Crash::Killed : Crash::PowerCut);
        EXPECT_EQ(WhatIsLeft(desk, old), then == "kill" ? whileShown : afterPowerCut);
        continue;
      }
      if (then == "give up") {
        // Once the old description has gone, a box says so on the way to the filing dialog.
        desk.Type("<Tab><Enter>");
        if (whileShown != OldEvent)
          desk.Walk({{"", whileShown == NewEvent ? kOldErased : kPartlyErased}, {"<Enter>", ""}});
        ASSERT_TRUE(desk.Shows(kFiling));
        EXPECT_EQ(WhatIsLeft(desk, old), whileShown);
        // Once the old description has gone, the new one waits for any later save to finish the replacement.
        EXPECT_EQ(HasWorkFiles(desk), whileShown == NoDescription);
        // The same name again finishes what was begun, and asks first while an event of that name is described.
        desk.Type("<Enter>");
        if (whileShown != NoDescription) desk.Walk({{"", kExistingFile}, {"<Tab><Enter>", kBasics}});
        desk.Walk({{"<Enter><Enter>", kSummary}});
        // A new event in place of one that has only a description erases nothing else.
        if (whileShown == NewEvent) {
          desk.Walk({{"<F5>", kComplete}});
          continue;
        }
        desk.Walk({{"<F5>", kOldErased}});
      } else {
        desk.Walk({{"<Enter>", kOldErased}});
      }
      desk.Walk({{"<Enter>", kComplete}});
      EXPECT_EQ(WhatIsLeft(desk, old), NewEvent);
      EXPECT_FALSE(HasWorkFiles(desk));
    }
  }
}

TEST(EvSetup, WhereverAReplacementStopsEitherEventIsWholeOrNoneIsDescribed) {
  for (const Crash crash : {Crash::Killed, Crash::PowerCut}) {
    ForEachFileFault([&](const FileFault& fault) {
      SetupDesk desk;
      const std::map<HostPath, std::string> old = BeginReplacing(desk);
      desk.Files().Inject(fault);
      desk.Type("<F5>");
      const bool struck = desk.Files().FaultStruck();
      desk.Files().Stop(crash);
      std::ignore = WhatIsLeft(desk, old);
      return struck;
    });
  }
}

TEST(EvSetup, AnOldFileThatCannotBeErasedStopsTheReplacementBeforeAnythingGoes) {
  SetupDesk desk;
  const std::map<HostPath, std::string> old = BeginReplacing(desk);
  desk.Files().Put("/races/EV.TM1", "old", 0444);
  desk.Walk({{"<F5>", "Access Denied"}});
  EXPECT_EQ(WhatIsLeft(desk, old), Left::OldEvent);
  desk.Files().Put("/races/EV.TM1", "old");
  desk.Walk({{"<Enter>", kOldErased}, {"<Enter>", kComplete}});
  EXPECT_EQ(WhatIsLeft(desk, old), Left::NewEvent);
  EXPECT_FALSE(HasWorkFiles(desk));
}

// A replacement that stopped after the old description had gone, or was given up then, leaves the old event's other
// files, some or none, and the new description pending. A new event saved under that name by the next program finishes
// it, even with the old event's columns: what is left of the old entrants and times is not taken for the new event's.
TEST(EvSetup, TheNextSaveFinishesAReplacementThatStoppedWhileTheOldFilesWent) {
  const Event plain = MakeEvent({.EventName = "Old", .NumLegs = 1});
  const struct {
    std::string_view Step;
    FileFault Fault;
    bool OldFilesLeft;
  } steps[] = {
      {"the old sort file goes", {.Only = FileCall::Remove, .PathEnd = "/EV.sor"}, true},
      {"the old entrants go", {.Only = FileCall::Remove, .PathEnd = "/EV"}, true},
      {"the new description takes its place", {.Only = FileCall::Rename}, false},
  };
  for (const auto& [step, fault, oldFilesLeft] : steps) {
    for (const std::string_view then : {"kill", "cut the power", "give up"}) {
      SCOPED_TRACE(step);
      SCOPED_TRACE(then);
      SetupDesk desk;
      PutEvent(desk.Disks(), "EV", plain, ManyEntrants(plain.Layout, 3));
      for (const std::string_view extension : {".TM1", ".sor"}) {
        desk.Files().Put("/races/EV" + std::string(extension), "old");
      }
      desk.Run();
      desk.Walk({{"<Enter>EV<Enter>", kExistingFile}, {"<Tab><Enter>Hill<Enter><Enter>", kSummary}});
      desk.Files().Inject(fault);
      desk.Walk({{"<F5>", "Try Again"}});
      if (then == "give up") {
        desk.Walk({{"<Tab><Enter>", kPartlyErased}, {"<Enter>", kFiling}});
      } else {
        desk.Files().Stop(then == "kill" ? Crash::Killed : Crash::PowerCut);
      }

      SetupDesk next;
      next.Disks().WorkTag = "1";
      for (const auto& [path, bytes] : desk.Files().AllFiles()) next.Files().Put(path, bytes);
      next.Run();
      next.Walk({{"<Enter>EV<Enter>", kBasics}, {"New<Enter><Enter>", kSummary}, {"<F5>", ""}});
      if (oldFilesLeft) next.Walk({{"", kOldErased}, {"<Enter>", ""}});
      ASSERT_TRUE(next.Shows(kComplete));
      std::vector<std::string> names;
      for (const auto& [path, bytes] : next.Files().AllFiles()) names.push_back(path);
      EXPECT_THAT(names, testing::ElementsAre("/races/EV.PRE"));
      EXPECT_EQ(next.Saved().EventName, "New");
    }
  }
}

// Every step of the erase, and the new description taking its place, can be tried again on a full disk.
TEST(EvSetup, AFullDiskAtAnyStepOfTheEraseOffersTryAgain) {
  for (const FileCall call : {FileCall::Remove, FileCall::SyncFolder, FileCall::Rename}) {
    for (int after = 0;; ++after) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(call) << " after " << after);
      SetupDesk desk;
      const std::map<HostPath, std::string> old = BeginReplacing(desk);
      desk.Files().Inject({.After = after, .Only = call, .Code = FileCode::Short});
      desk.Type("<F5>");
      if (!desk.Files().FaultStruck()) break;
      desk.Walk({{"", "Disk Full"}, {"", "Try Again"}, {"<Enter>", kOldErased}, {"<Enter>", kComplete}});
      EXPECT_EQ(WhatIsLeft(desk, old), Left::NewEvent);
      EXPECT_FALSE(HasWorkFiles(desk));
    }
  }
}

// The new event stands alone; or there is no description, and a new event saved under the name by the next program,
// of the same process number as those before it, finishes the erase, and takes nothing of the old event's.
void ExpectTheReplacementToBeFinished(SetupDesk& desk) {
  if (desk.Files().Get("/races/EV.PRE")) {
    std::map<HostPath, std::string> files = desk.Files().AllFiles();
    std::erase_if(files, [](const auto& file) { return LastName(file.first).starts_with('.'); });
    EXPECT_THAT(files, testing::ElementsAre(testing::Key("/races/EV.PRE")));
    EXPECT_EQ(desk.Saved().EventName, "New");
    return;
  }
  EXPECT_THAT(Marks(desk), testing::Not(testing::IsEmpty()));
  SetupDesk next;
  for (const auto& [path, bytes] : desk.Files().AllFiles()) next.Files().Put(path, bytes);
  next.Run();
  next.Walk({{"<Enter>EV<Enter>", kBasics}, {"Third<Enter><Enter>", kSummary}, {"<F5>", ""}});
  if (next.Shows(kOldErased)) next.Type("<Enter>");
  ASSERT_TRUE(next.Shows(kComplete));
  std::vector<std::string> names;
  for (const auto& [path, bytes] : next.Files().AllFiles()) names.push_back(path);
  EXPECT_THAT(names, testing::ElementsAre("/races/EV.PRE"));
  EXPECT_EQ(next.Saved().EventName, "Third");
}

// An old file refused deletion, so that the replacement was given up, or the program killed, once the old description
// had gone. A second save under the name then fails at any of its calls, by the same program or by a later one that has
// the same process number: the mark of the first stays until a replacement is in place.
TEST(EvSetup, ASecondFailureAfterTheOldDescriptionHasGoneKeepsTheMark) {
  const struct {
    FileCode Code;
    std::string_view Then;
  } cases[] = {
      {FileCode::Short, "give up"}, {FileCode::AccessDenied, "give up"}, {FileCode::DeviceFault, "give up"},
      {FileCode::Short, "kill"},    {FileCode::Short, "cut the power"},
  };
  // The new description's write, each deletion and each folder sync, and the new description taking its place.
  const FileCall steps[] = {FileCall::Write, FileCall::Remove, FileCall::SyncFolder, FileCall::Rename};
  for (const bool later : {false, true}) {
    for (const auto& [code, then] : cases) {
      for (const FileCall call : steps) {
        for (int after = 0;; ++after) {
          SCOPED_TRACE(testing::Message() << (later ? "later, " : "same, ") << static_cast<int>(code) << ", " << then
                                          << ", call " << static_cast<int>(call) << " after " << after);
          SetupDesk first;
          std::ignore = BeginReplacing(first);
          first.Files().Inject({.Only = FileCall::Remove, .PathEnd = "/EV.sor", .Code = FileCode::AccessDenied});
          first.Walk({{"<F5>", "Access Denied"}});
          ASSERT_THAT(Marks(first), testing::SizeIs(1));

          SetupDesk second;
          SetupDesk& saving = later ? second : first;
          if (later) {
            first.Files().Stop(Crash::Killed);
            for (const auto& [path, bytes] : first.Files().AllFiles()) second.Files().Put(path, bytes);
            second.Run();
            second.Type("<Enter>EV");
          } else {
            first.Walk({{"<Tab><Enter>", kPartlyErased}, {"<Enter>", kFiling}});
          }
          saving.Walk({{"<Enter>", kBasics}, {"New<Enter><Enter>", kSummary}});
          saving.Files().Inject({.After = after, .Only = call, .Code = code});
          saving.Type("<F5>");
          if (!saving.Files().FaultStruck()) break;
          if (saving.Shows(kOldErased) || saving.Shows(kComplete)) continue;  // A call whose failure changes nothing.
          if (then == "give up") {
            saving.Type(saving.Shows("Start Over") ? "<Tab><Enter>" : "<Enter>");
            if (!saving.Files().Get("/races/EV.PRE")) saving.Walk({{"", kPartlyErased}, {"<Enter>", kFiling}});
          } else {
            saving.Files().Stop(then == "kill" ? Crash::Killed : Crash::PowerCut);
          }
          ExpectTheReplacementToBeFinished(saving);
        }
      }
    }
  }
}

// A power cut just after the mark is written, before the first old file goes, leaves the mark.
TEST(EvSetup, TheMarkOfAReplacementIsOnTheDiskBeforeAnyOldFileGoes) {
  SetupDesk desk;
  std::ignore = BeginReplacing(desk);
  std::vector<std::string> marks;
  desk.Files().Meanwhile(FileCall::Remove, "/EV.PRE", [&] {
    desk.Files().Stop(Crash::PowerCut);
    marks = Marks(desk);
  });
  desk.Type("<F5>");
  ASSERT_THAT(marks, testing::SizeIs(1));
  EXPECT_THAT(marks.front(), testing::HasSubstr("Hill"));
}

// Once the old files have begun to go, every way out of the box says what is left of the old event: Try Again, which
// finishes the replacement, as Start Over and Continue do after the new description took its name; and Start Over and
// Continue before that, with what finishes it.
TEST(EvSetup, EveryWayOutOfAFailedReplacementSaysWhatWasErased) {
  constexpr int kFilesThatGo = 5;  // The description, the entrants, their index, the times and the sort file.
  const struct {
    std::string_view Step;
    FileFault Fault;
    std::string_view AfterGivingUp;  // Empty where the old event is whole.
  } steps[] = {
      {"the old description goes", {.Only = FileCall::Remove, .PathEnd = "/EV.PRE"}, ""},
      {"the old entrants go", {.Only = FileCall::Remove, .PathEnd = "/EV"}, kPartlyErased},
      {"the old times go", {.Only = FileCall::Remove, .PathEnd = "/EV.TM1"}, kPartlyErased},
      {"the new description takes its place", {.Only = FileCall::Rename}, kPartlyErased},
      {"and its name is synced", {.After = kFilesThatGo + 1, .Only = FileCall::SyncFolder}, kOldErased},
  };
  // A device error and a full disk offer Try Again and Start Over; too many open files, Continue alone.
  const FileCode codes[] = {FileCode::DeviceFault, FileCode::Short, FileCode::TooManyOpenFiles};
  for (const auto& [step, fault, afterGivingUp] : steps) {
    for (const FileCode code : codes) {
      for (const bool tryAgain : {true, false}) {
        if (tryAgain && code == FileCode::TooManyOpenFiles) continue;
        SCOPED_TRACE(testing::Message() << step << ", code " << static_cast<int>(code)
                                        << (tryAgain ? ", try again" : ""));
        SetupDesk desk;
        std::ignore = BeginReplacing(desk);
        FileFault failure = fault;
        failure.Code = code;
        desk.Files().Inject(failure);
        desk.Type("<F5>");
        ASSERT_TRUE(desk.Files().FaultStruck());
        const bool offersRetry = desk.Shows("Try Again");
        ASSERT_EQ(offersRetry, code != FileCode::TooManyOpenFiles) << desk.Text();
        if (tryAgain) {
          desk.Walk({{"<Enter>", kOldErased}, {"<Enter>", kComplete}});
          continue;
        }
        desk.Type(offersRetry ? "<Tab><Enter>" : "<Enter>");
        if (!afterGivingUp.empty()) desk.Walk({{"", afterGivingUp}, {"<Enter>", ""}});
        EXPECT_TRUE(desk.Shows(kFiling));
        EXPECT_THAT(Marks(desk), testing::SizeIs(afterGivingUp == kPartlyErased ? 1 : 0));
      }
    }
  }
}

// A save killed just before its work file took the description's name leaves that file, which the next save of the
// description, by a program of another number, deletes.
TEST(EvSetup, TheNextSaveDeletesTheWorkFileOfASaveThatWasKilled) {
  SetupDesk desk;
  desk.Open(RoadRace().Settings);
  desk.Type("bKilled<Enter>");
  std::map<HostPath, std::string> left;
  desk.Files().Meanwhile(FileCall::Rename, ".EV.PRE.new", [&] { left = desk.Files().AllFiles(); });
  desk.Type("<F5>");
  ASSERT_TRUE(left.contains("/races/.0.EV.PRE.new"));

  SetupDesk next;
  next.Disks().WorkTag = "1";
  for (const auto& [path, bytes] : left) next.Files().Put(path, bytes);
  next.Open();
  next.Walk({{"bNext<Enter>", kSummary}, {"<F5>", kComplete}});
  EXPECT_FALSE(HasWorkFiles(next));
  EXPECT_EQ(next.Saved().EventName, "Next");
}

TEST(EvSetup, TheCompletionBoxNamesTheDescriptionAsTheDiskSpellsIt) {
  const struct {
    std::string Keys;
    std::string_view Shown;
  } cases[] = {
      {"<Enter>Old<Enter><Tab><Enter>Hill<Enter><Enter><F5>", "name: old.pre."},
      {"<Down><Enter>OLD<Enter><F5>", "name: old.pre."},
      {"<Enter>New<Enter>Hill<Enter><Enter><F5>", "name: New.PRE."},
      // The field scrolls, and the box keeps a long name whole within its frame.
      {"<Enter>SpringRaceAtTheHill<Enter>Hill<Enter><Enter><F5>", "name: SpringRaceAtTheHill.PRE."},
      {"<Enter>" + std::string(60, 'N') + "<Enter>Hill<Enter><Enter><F5>", "name: ...NNNNNNNNNNNNN"},
  };
  for (const auto& [keys, shown] : cases) {
    SCOPED_TRACE(keys);
    SetupDesk desk;
    WriteEventFile(desk.Disks(), "old", RoadRace().Settings);
    ASSERT_EQ(desk.Files().Rename("/races/old.PRE", "/races/old.pre"), FileCode::Ok);
    desk.Run();
    desk.Walk({{keys, kComplete}});
    EXPECT_TRUE(desk.Shows(shown));
    for (int row = 9; row <= 13; ++row) EXPECT_EQ(TextAt(desk.Cells(), {row, 68}, 2), " ║") << desk.Text();
    EXPECT_TRUE(desk.Files().Get("/races/old.pre"));
  }
}

TEST(EvSetup, RefusedAnswersAreShownAgainButNeverSaved) {
  SetupDesk desk;
  desk.Open(RoadRace().Settings);
  const EventSettings before = desk.Saved();
  desk.Walk({{"d9<Enter>", "can't exceed 8"},
             {"<Enter>8<Tab><Tab><Down><Enter>", "can't exceed 7"},
             {"<Enter><Esc>", "D. Number of Legs: 1"},
             {"ka<Tab><Tab>a<Enter>", "One or more of your code letters"},
             {"<Enter>", "│ A │"},
             {"<Esc>", "K. Class Categories:  NONE"},
             {"<F5>", kComplete}});
  EXPECT_EQ(desk.Saved(), before);
}

TEST(EvSetup, LeavesTheSummaryPageAsChosen) {
  const struct {
    std::string_view Keys;
    bool Saves;
    std::string_view Then;  // Empty for the main menu.
  } cases[] = {
      {"<Esc><Enter><Enter>", true, ""},
      {"<Esc><Enter><Tab><Enter>", false, ""},
      {"<Esc><Tab><Enter><Enter>", true, kTask},
      {"<Esc><Tab><Enter><Tab><Enter><Enter><Enter><Tab><Enter>", false, "Name of Event:│        "},
      {"<Esc><Esc>", false, kSummary},
      {"<Esc><Enter><Esc><F5>", true, kComplete},  // A cancelled choice is forgotten.
      {"<Esc><Tab><Enter><Esc><F5>", true, kComplete},
      {"<F5><Tab><Enter>", true, kTask},
  };
  for (const auto& [keys, saves, then] : cases) {
    SCOPED_TRACE(keys);
    SetupDesk desk;
    desk.Open(RoadRace().Settings);
    desk.Type("bChanged<Enter>");
    desk.Walk({{keys, then}});
    EXPECT_EQ(desk.Ended(), then.empty());
    EXPECT_EQ(desk.Saved().EventName == "Changed", saves);
  }
}

TEST(EvSetup, VisitsTheChooserAndGoesOnFromItsReply) {
  const struct {
    std::string_view Task;
    ProgCode Sent;
    std::string_view AfterCancel;
    std::string_view AfterPick;
  } cases[] = {
      {"<Enter>", ProgCode::PickForEvSetupNew, "Enter a file name to be used", kExistingFile},
      {"<Down><Enter>", ProgCode::PickForEvSetupOpen, "Enter the name of the existing file:", "Spring 5K"},
  };
  for (const auto& [task, sent, afterCancel, afterPick] : cases) {
    SetupDesk desk;
    WriteEventFile(desk.Disks(), "EV", RoadRace().Settings);
    desk.Run();
    desk.Walk({{task, kFiling}, {"<Tab><Tab><Tab><Enter>", "Please Wait"}});
    EXPECT_EQ(desk.StartedProgram, "PathPick");
    EXPECT_EQ(desk.Shared.ProgCode, sent);

    desk.Run(ChooserVisitFor(sent).Cancelled);
    EXPECT_TRUE(desk.Shows(afterCancel));
    desk.Type("<Tab><Tab><Tab><Enter>");
    desk.Shared.FileName = "EV";
    desk.Run(ChooserVisitFor(sent).Chosen);
    EXPECT_TRUE(desk.Shows(afterPick));
  }

  SetupDesk desk;
  desk.MissingPrograms = {"PathPick"};
  desk.Run();
  desk.Walk({{"<Enter><Tab><Tab><Tab><Enter>", "Can't find a LAPWELL program"}, {"<Tab><Enter>", kTask}});
}

TEST(EvSetup, ChecksTheNameOfANewEventBeforeAskingAnything) {
  SetupDesk desk;
  WriteEventFile(desk.Disks(), "EV", RoadRace().Settings);
  desk.Run();
  desk.Walk({{"<Enter><Enter>", "A file name is needed."},
             {"<Enter>5K?<Enter>", "Bad File Name"},
             {"<Enter>ev<Tab>NOWHERE<Enter>", "Path not found"},
             {"<Enter><Tab>C:<Enter>", kExistingFile},
             {"<Enter>", kFiling},
             {"<Enter><Tab><Enter>", kBasics}});
  EXPECT_EQ(desk.Saved().EventName, "Spring 5K");
}

// A name must leave room for the files that the programs make beside it, the longest of which adds 24 bytes to it on
// the host, where a name may have 255.
TEST(EvSetup, RefusesANameTooLongForTheFilesBesideItAsItIsTyped) {
  const struct {
    std::string Name;
    bool Fits;
  } cases[] = {{std::string(231, 'N'), true}, {std::string(232, 'N'), false}, {std::string(255, 'N'), false}};
  constexpr std::string_view kTooLong = "The file name is too long.";
  for (const auto& [name, fits] : cases) {
    SCOPED_TRACE(name.size());
    SetupDesk fresh;
    fresh.Run();
    fresh.Walk({{"<Enter>" + name + "<Enter>", fits ? kBasics : kTooLong}});
    if (!fits) fresh.Walk({{"<Enter>", "Enter a file name to be used"}});

    // On the summary page, the page comes back as it was.
    SetupDesk desk;
    desk.Open(RoadRace().Settings);
    desk.Walk({{"a" + name + "<Enter>", fits ? kSummary : kTooLong}});
    if (!fits) desk.Walk({{"<Enter>", kFiling}, {"<Esc>", "A. Name of File: EV    Drive/Dir:"}});
    desk.Walk({{"<F5>", kComplete}});
    EXPECT_EQ(desk.Files().Get("/races/" + name + ".PRE").has_value(), fits);
  }
}

TEST(EvSetup, AsksBeforeTheSummaryPageTakesAnotherEventsName) {
  SetupDesk desk;
  WriteEventFile(desk.Disks(), "MEET", TeamMeet(2));
  desk.Open(RoadRace().Settings);
  desk.Walk({{"aev<Tab>C:<Enter>", "A. Name of File: ev    Drive/Dir: C:\\"},
             {"ameet<Enter>", kExistingFile},
             {"<Enter><Tab>NOWHERE<Enter>", "Path not found"},
             {"<Enter><Esc>", "A. Name of File: ev    Drive/Dir: C:\\"},
             {"ameet<Enter><Tab><Enter><F5>", kComplete}});
  EXPECT_EQ(desk.Saved("MEET"), desk.Saved("EV"));
}

TEST(EvSetup, AsksBeforeSavingColumnsThatTheEntrantsDoNotHave) {
  const Event race = RoadRace();
  SetupDesk desk;
  PutEvent(desk.Disks(), "EV", race, ManyEntrants(race.Layout, 3));
  const std::map<HostPath, std::string> before = desk.Files().AllFiles();

  // Team and solo in place of the sexes leaves the records as long as they were.
  desk.Open();
  desk.Walk({{"i<Up><Enter>j<Down><Enter><F5>", kColumnsChanged}, {"<Enter>", "Sex Categories:  NONE"}});
  EXPECT_EQ(desk.Files().AllFiles(), before) << "Try Again goes back";
  desk.Walk({{"i<Down><Enter>j<Up><Enter>bRenamed<Enter><F5>", kComplete}});
  EXPECT_EQ(desk.Files().Get("/races/EV"), before.at("/races/EV")) << "the columns as they were are no change";

  PutEvent(desk.Disks(), "EV", race, {});
  desk.Type("<Enter>");
  desk.Open();
  desk.Walk({{"d2<Enter><F5>", kComplete}});
}

// Entrants stored in other columns than the new ones are never read in them, even where their records are as long: they
// are set aside, kept under a name of their own with their index, and the event has none until the next is saved. The
// time files stay. A second change sets the next entrants aside under the next name.
TEST(EvSetup, ChangedColumnsSetTheStoredEntrantsAside) {
  const struct {
    std::string_view Change;
    EventSettings From;
    std::string_view Keys;
  } cases[] = {
      {"an extra column of nine letters given up for an interval start",
       {.EventName = "Ev", .NumExtraCols = 1, .ColLabel = {"CLUB"}},
       "b<Tab><Tab><Tab><Tab><Down><Tab><Tab><Up><Enter><F5>"},
      {"the sexes for team and solo",
       {.EventName = "Ev", .AnyCategories = true, .SexCat = SexCat::MenAndWomen},
       "i<Up><Enter>j<Down><Enter><F5>"},
  };
  for (const auto& [change, from, keys] : cases) {
    SCOPED_TRACE(change);
    const Event event = MakeEvent(from);
    SetupDesk desk;
    PutEvent(desk.Disks(), "EV", event, ManyEntrants(event.Layout, 8));
    desk.Files().Put("/races/EV.TM1", "times");
    desk.Files().Put("/races/EV.sor", "placed");        // Records of the entrants that go.
    desk.Files().Put("/races/EV.E1.dx1", "another's");  // That name is taken.
    const std::map<HostPath, std::string> before = desk.Files().AllFiles();
    desk.Open();
    desk.Walk({{keys, kColumnsChanged}});
    EXPECT_TRUE(desk.Shows("aside the stored entrants: the event"));
    desk.Walk({{"<Tab><Enter>", kComplete}});
    std::map<HostPath, std::string> files = desk.Files().AllFiles();
    EXPECT_FALSE(files.contains("/races/EV"));
    EXPECT_FALSE(files.contains("/races/EV.dx1"));
    EXPECT_EQ(files["/races/EV.E2"], before.at("/races/EV"));
    EXPECT_EQ(files["/races/EV.E2.dx1"], before.at("/races/EV.dx1"));
    EXPECT_FALSE(files.contains("/races/EV.sor"));
    EXPECT_EQ(files["/races/EV.E2.sor"], "placed");
    EXPECT_EQ(files["/races/EV.TM1"], "times");
    EXPECT_EQ(files["/races/EV.E1.dx1"], "another's");
    EXPECT_NE(files["/races/EV.PRE"], before.at("/races/EV.PRE"));

    // Entrants saved in the new columns, then another change.
    const Event changed = ReadEventFile(desk.Disks(), "EV");
    PutEvent(desk.Disks(), "EV", changed, ManyEntrants(changed.Layout, 2));
    desk.Type("<Enter>");
    desk.Open();
    desk.Walk({{"d2<Enter><F5>", kColumnsChanged}, {"<Tab><Enter>", kComplete}});
    EXPECT_FALSE(desk.Files().Get("/races/EV"));
    EXPECT_TRUE(desk.Files().Get("/races/EV.E3"));
    EXPECT_EQ(desk.Files().Get("/races/EV.E2"), before.at("/races/EV"));
  }
}

// Wherever the save stops, no program finds the old entrants beside the new columns: the old description with its
// entrants or with none, or the new one with none. Try Again after a failure sets aside what is left.
TEST(EvSetup, NoStopLeavesTheOldEntrantsBesideTheNewColumns) {
  const Event event = MakeEvent({.EventName = "Ev", .NumExtraCols = 1, .ColLabel = {"CLUB"}});
  for (const bool tryAgain : {false, true}) {
    ForEachFileFault([&](const FileFault& fault) {
      SetupDesk desk;
      PutEvent(desk.Disks(), "EV", event, ManyEntrants(event.Layout, 8));
      const std::string entrants = *desk.Files().Get("/races/EV");
      desk.Open();
      desk.Walk({{"b<Tab><Tab><Tab><Tab><Down><Tab><Tab><Up><Enter><F5>", kColumnsChanged}});
      desk.Files().Inject(fault);
      desk.Type("<Tab><Enter>");
      const bool struck = desk.Files().FaultStruck();
      if (tryAgain && desk.Shows("Try Again")) {
        desk.Files().Heal();
        desk.Walk({{"<Enter>", kComplete}});
        // Under one name, though the index went before the failure.
        EXPECT_TRUE(desk.Files().Get("/races/EV.E1") && desk.Files().Get("/races/EV.E1.dx1")) << fault.After;
      }
      desk.Files().Stop(Crash::PowerCut);
      std::vector<std::string> aside;
      for (const auto& [path, bytes] : desk.Files().AllFiles()) {
        if (path.starts_with("/races/EV.E") && !path.ends_with(".dx1")) aside.push_back(bytes);
      }
      EXPECT_THAT(aside, testing::AnyOf(testing::IsEmpty(), testing::ElementsAre(entrants)));
      if (ReadEventFile(desk.Disks(), "EV").Settings.IntervalStart) {
        EXPECT_FALSE(desk.Files().Get("/races/EV")) << fault.After;
        EXPECT_THAT(aside, testing::ElementsAre(entrants)) << fault.After;
      } else if (desk.Files().Get("/races/EV")) {
        EXPECT_EQ(desk.Files().Get("/races/EV"), entrants) << fault.After;
      }
      return struck;
    });
  }
}

TEST(EvSetup, ADamagedDescriptionIsReportedAndCanBeMadeAnew) {
  SetupDesk desk;
  const Event plain = MakeEvent({});
  PutEvent(desk.Disks(), "EV", plain, ManyEntrants(plain.Layout, 2));
  const std::string whole = *desk.Files().Get("/races/EV.PRE");
  desk.Run();
  desk.Walk({{"<Down><Enter>NONE<Enter>", "File not found"}});
  for (const std::size_t length : {std::size_t{5}, whole.size() - 8}) {
    desk.Files().Put("/races/EV.PRE", whole.substr(0, length));
    desk.Walk({{"<Enter>", kFiling}, {"EV<Enter>", "Preliminary Information file corrupted"}});
  }
  desk.Walk({{"<Enter><Esc><Up><Enter><Enter><Tab><Enter>", kBasics},
             {"<Tab><Tab>2<Enter><Enter><F5>", kColumnsChanged},
             {"<Enter>d1<Enter><F5>", kComplete}});
  EXPECT_EQ(desk.Files().Get("/races/EV.PRE"), whole);
}

TEST(EvSetup, TryAgainRepeatsAFailedRead) {
  SetupDesk desk;
  WriteEventFile(desk.Disks(), "EV", RoadRace().Settings);
  desk.Files().Inject({.Only = FileCall::Read});
  desk.Open();
  desk.Walk({{"", "Device I/O Error"}, {"<Enter>", "Spring 5K"}});
}

TEST(EvSetup, AFailedSaveIsReportedAndLosesNothing) {
  const Event race = RoadRace();
  ForEachFileFault([&](const FileFault& fault) {
    SetupDesk desk;
    PutEvent(desk.Disks(), "EV", race, ManyEntrants(race.Layout, 1));
    desk.Open();
    desk.Type("bChanged<Enter>");
    desk.Files().Inject(fault);
    desk.Type("<F5>");
    const bool struck = desk.Files().FaultStruck();
    const bool complete = desk.Shows(kComplete);
    EXPECT_TRUE(complete || desk.Bells == 1);

    desk.Files().Stop(Crash::PowerCut);
    EXPECT_EQ(desk.Saved().EventName, complete ? "Changed" : "Spring 5K");
    if (desk.Shows("Try Again")) {
      desk.Walk({{"<Enter>", kComplete}});
      EXPECT_EQ(desk.Saved().EventName, "Changed");
    }
    return struck;
  });
}

TEST(EvSetup, EachScreenHasItsHelpPage) {
  const std::pair<std::string_view, int> cases[] = {
      {"a", 8},  {"b", 7},     {"f<Down><Enter>g", 9}, {"d2<Enter>g", 10}, {"g<Up><Enter>h<Down><Enter>i", 11},
      {"h", 13}, {"<F2>", 12}, {"<F2><Alt+T>A", 14},   {"<F2><F5>", 15},   {"<Esc><Tab><Enter><Enter>", 5}};
  for (const auto& [keys, page] : cases) {
    SetupDesk desk;
    desk.InstallHelp();
    desk.Open(TeamMeet(2));
    desk.Type(keys);
    desk.Walk({{"<F1>", "HELP PAGE " + std::to_string(page) + "."}});
  }
}

}  // namespace
}  // namespace lapwell::setup
