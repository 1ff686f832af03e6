/*
 * Checks how an event's settings are written as text and read back: the exact bytes, the answers
 * and lists that do not survive the trip, and the errors for a damaged file or a failed write.
 * WrittenAndRead uses fresh disks, so what it returns comes from the file alone. The byte, damage
 * and failure cases work from kRoadRace, the text that RoadRace() must give, so a change of format
 * has to change it and the damage table together.
 */
#include "event/event_file.h"

#include <gtest/gtest.h>

#include "kit/memory_files.h"
#include "kit/raised.h"
#include "kit/sample_events.h"

namespace lapwell {
namespace {

constexpr const char* kPath = "/races/EV1.PRE";

// Lines written with '|' between them.
std::string Lines(std::string text) {
  // The replacement holds no bar, so searching from the start again ends with the last one; a|b
  // becomes two lines, and a text cannot contain a bar of its own.
  for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|')) text.replace(bar, 1, "\r\n");
  return text + "\r\n";
}

const std::string kRoadRace = Lines(R"(0,"Spring 5K","04/12/26",1,0,0,-1,0|""|1,0,0,-1,2,0,0,0,0|"0 ","39","OPEN"|)"
                                    R"("40","99","MASTERS"|7,10,72|4,1|23,2|2,3|2,4|5,5|1,9|2,12|11,0|11,0|11,0)");

EventSettings WrittenAndRead(const EventSettings& settings) {
  const MemoryDisks disks;
  WriteEventFile(disks, "EV1", settings);
  return ReadEventFile(disks, "EV1").Settings;
}

TEST(EventFile, IsWrittenToTheByte) {
  const MemoryDisks disks;
  WriteEventFile(disks, "EV1", RoadRace().Settings);
  EXPECT_EQ(disks.Files->Get(kPath), kRoadRace);

  // The name in small letters reaches the same file. Double quotes inside a name become single
  // ones, and column labels are cut or filled to four characters, so COUNTRY gives COUN and ST
  // gains two spaces.
  WriteEventFile(disks, "ev1",
                 {.IntervalStart = true,
                  .EventName = "The \"Big\", Hill",
                  .NumLegs = 2,
                  .NumExtraCols = 2,
                  .BlanksCode = {.Bib = true},
                  .ColLabel = {"COUNTRY", "ST"}});
  EXPECT_EQ(disks.Files->Get(kPath),
            Lines(R"(1,"The 'Big', Hill","",2,2,3,0,0|"1st Leg"|"2nd Leg"|"COUN"|"ST  "|0,0,0,0,0,0,0,0,0|14,18,110|)"
                  "2,3|2,4|5,5|4,1|23,2|4,6|4,7|2,3|2,4|5,5|4,1|2,3|2,4|5,5|11,0|11,0|11,0|11,0"));
}

TEST(EventFile, TheWidestEventComesBackAsItWas) {
  const Event event = MakeEvent({.NumLegs = 8,
                                 .NumExtraCols = 3,
                                 .BlanksCode = {true, true, true},
                                 .AnyCategories = true,
                                 .LegsNamed = true,
                                 .LegName = {"SWIM", "BIKE, 1", " RUN "},
                                 .SexCat = SexCat::MenWomenAndMixed,
                                 .TeamType = TeamType::TeamAndSolo,
                                 .NumClasses = 2,
                                 .ClassCode = {"E", "R"},
                                 .ClassName = {"ELITE", "REC"},
                                 .NumCat = 1,
                                 .DesignOwn = true,
                                 .CatList = {CatListType::DesignOwn, {}, {{"7   ", "Z\x81RICH"}}}});
  EXPECT_EQ(event.Layout.NumCols(), 78);
  std::string kinds;
  for (const Column& column : event.Layout.Lead().last(5)) kinds += std::to_string(static_cast<int>(column.Kind)) + " ";
  EXPECT_EQ(kinds, "5 9 11 10 13 ");
  EXPECT_EQ(WrittenAndRead(event.Settings), event.Settings);
}

TEST(EventFile, AnswersThatOthersRuleOutAreDropped) {
  EventSettings settings = RoadRace().Settings;
  // With AnyCategories false the answers about teams and ages are dropped, yet the count of 2
  // stays although its list is gone.
  settings.TeamType = TeamType::TeamAndSolo;
  settings.TeamScoreBy = TeamScoreBy::Times;
  settings.AnyCategories = false;
  EXPECT_EQ(WrittenAndRead(settings), (EventSettings{.EventName = "Spring 5K", .EventDate = "04/12/26", .NumCat = 2}));

  settings.AnyCategories = true;
  settings.TeamType = TeamType::TeamsScored;
  const Event teams = MakeEvent(WrittenAndRead(settings));
  EXPECT_EQ(teams.Settings.TeamScoreBy, TeamScoreBy::Times);
  EXPECT_EQ(teams.Layout.NumLead, 6);
  EXPECT_EQ(teams.Layout.Lead().back().Kind, ColumnKind::TeamNumber);

  settings = RoadRace().Settings;
  settings.NumCat = 201;
  const EventSettings tooMany = WrittenAndRead(settings);
  EXPECT_EQ(std::tuple(tooMany.NumCat, tooMany.AgeCat, tooMany.CatList), std::tuple(201, false, CatList{}));
}

TEST(EventFile, TheListIsFittedToTheSettingsBeforeItIsWritten) {
  EventSettings teams{.TeamType = TeamType::TeamsScored, .NumCat = 4, .TeamsNamed = true};
  // A count of 4 leaves the fifth entry out, and the blank, zero and empty codes among the first
  // four go too, so code 5 remains and the count becomes 1.
  teams.CatList = {CatListType::Teams, {}, {{"    ", "A"}, {"5", "B"}, {"0", "C"}, {"", "D"}, {"9", "out of view"}}};
  EXPECT_EQ(WrittenAndRead(teams).CatList.Codes, (std::vector<CodedCategory>{{"5", "B"}}));
  EXPECT_EQ(WrittenAndRead(teams).NumCat, 1);
  teams.CatList.Type = CatListType::DesignOwn;
  EXPECT_EQ(WrittenAndRead(teams).NumCat, 0) << "a list of another type is not taken for teams";

  EventSettings ages = RoadRace().Settings;
  ages.NumCat = 3;
  ages.TeamsNamed = true;  // Left over from an earlier answer.
  const EventSettings read = WrittenAndRead(ages);
  EXPECT_EQ(read.CatList.Ages, (std::vector<AgeCategory>{{"0 ", "39", "OPEN"}, {"40", "99", "MASTERS"}, {}}));
  EXPECT_FALSE(read.TeamsNamed);
}

TEST(EventFile, ADamagedOneIsRefused) {
  const MemoryDisks disks;
  const auto read = [&] { return Raised([&] { ReadEventFile(disks, "EV1"); }); };
  // Nothing is on the disks yet, so this check has to come before the first Put.
  EXPECT_EQ(read(), kErrFileNotFound);
  EXPECT_EQ(Raised([&] { ReadEventFile(disks, "missing\\EV1"); }), kErrPathNotFound);

  const std::pair<std::string, std::string> damages[] = {
      {"26\",1,0,0", "26\",0,0,0"}, {"26\",1,0,0", "26\",9,0,0"}, {"26\",1,0,0", "26\",1,4,0"},
      {"26\",1,0,0", "26\",1,0,8"}, {"1,0,0,-1,2", "1,0,5,-1,2"}, {"1,0,0,-1,2", "1,0,0,-1,-2"},
      {"1,0,0,-1,2", "0,0,0,-1,2"}, {"7,10,72", "7,10,73"},       {"23,2", "23,1"},
      {"7,10,72", "7,ten,72"},
  };
  for (const auto& [good, bad] : damages) {
    // A pattern must occur in kRoadRace, or replace throws on npos. The first match is changed, so
    // 1,0,0,-1,2 needs its last number to pass over 1,0,0,-1,0 in the first line.
    disks.Files->Put(kPath, std::string(kRoadRace).replace(kRoadRace.find(good), good.size(), bad));
    EXPECT_EQ(read(), kErrEventFileCorrupt) << bad;
  }
  // The longest cut tried loses the last character before the final CRLF; a file that lacks just
  // that line end is not tested.
  for (std::size_t length = 0; length < kRoadRace.size() - 2; ++length) {
    disks.Files->Put(kPath, kRoadRace.substr(0, length));
    EXPECT_TRUE(read() == kErrEventFileCorrupt || read() == kErrFileCorrupt) << length;
  }
}

TEST(EventFile, TheMenuNeedsOnlyItsBeginning) {
  const MemoryDisks disks;
  // Bare line feeds, an unquoted name and two numbers of the third line are enough for the team
  // type, which is the second number; the full read refuses the same bytes.
  disks.Files->Put("/races/ev1.pre", "0,Meet,,1,0,0,0,0\n\"\"\n0,2");
  EXPECT_EQ(ReadTeamType(disks, "EV1"), TeamType::TeamsScored);
  EXPECT_EQ(Raised([&] { ReadEventFile(disks, "EV1"); }), kErrFileCorrupt);
}

TEST(EventFile, AFailedSaveHasItsNumberAndLeavesTheOldFile) {
  const std::pair<FileCode, ErrorNumber> cases[] = {
      {FileCode::Short, kErrDiskFull},
      {FileCode::WriteProtected, kErrWriteProtected},
      {FileCode::AccessDenied, ErrorNumber{205}},
  };
  for (const auto& [code, number] : cases) {
    const MemoryDisks disks;
    disks.Files->Put(kPath, kRoadRace);
    disks.Files->Inject({.Only = FileCall::Write, .Code = code});
    // Default settings differ from the road race, so a write that reached the old file would show
    // in the comparison below.
    EXPECT_EQ(Raised([&] { WriteEventFile(disks, "EV1", {}); }), number);
    EXPECT_EQ(disks.Files->Get(kPath), kRoadRace);
  }
}

}  // namespace
}  // namespace lapwell
