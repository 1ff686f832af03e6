// The two programs as the operator meets them: dialogs, the adjustment screen, paging, printing and what can go wrong.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event/bib_index.h"
#include "races.h"
#include "toolkit/storage/files.h"

namespace lapwell::placing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

// Typed keys drive both programs through a RaceDesk, and the tests check the screen, the files,
// the printer jobs and the bells that result. A test sets up entrants, arrivals and perhaps an
// auto placing file, lets Run answer the first dialog from a Choices value, and types the rest.
// The desk keeps its state between Type calls, so each key string starts from the screen that the
// one before it left, and a changed dialog shifts the meaning of later keys. Faults are injected
// just before the keys that should meet them. Listed gives the lines of the .TXT result file as
// places and bibs joined by colons.
constexpr std::string_view kFirstDialog = "Send Output To:";
constexpr Choices kToFile{Destination::BibPlaceFile, Results::OverallOnly};
// Pause is what brings up the adjustment screen when runners have equal times.
constexpr Choices kAdjusted{Destination::BibPlaceFile, Results::OverallOnly, EqualTimes::Pause};
constexpr Choices kToPrinter{Destination::Printer, Results::OverallOnly};

// Bibs from 1, with these seconds. The odd ones are men.
std::vector<Fields> Runners(const std::vector<int>& seconds) {
  std::vector<Fields> runners;
  for (const int time : seconds) {
    const std::string bib = std::to_string(runners.size() + 1);
    // The size is read before the push, so bib 1 sees 0 and becomes a man. A time of 0 stands for
    // a runner who did not finish.
    runners.push_back({bib, "RUNNER " + bib, "", "", std::to_string(time), runners.size() % 2 == 0 ? "M" : "W", "30"});
  }
  return runners;
}

// No two times are equal, so place and bib are the same number overall, and each sex has 25
// runners.
std::vector<Fields> FiftyRunners() {
  std::vector<int> seconds;
  for (int time = 1; time <= 50; ++time) seconds.push_back(time);
  return Runners(seconds);
}

// Rows of a place and a bib.
void PutAutoFile(RaceDesk& desk, const std::vector<Fields>& rows, int timeNumber = 1, int bibColumn = 1) {
  // The rows carry no times. In a relay, timeNumber selects the leg's file and bibColumn the leg
  // whose bibs the rows hold.
  TimeFile times{bibColumn};
  for (const Fields& row : rows) times.Rows.push_back({row[0], row[1]});
  WriteTimeFile(desk.Disks(), "EV1", {TimeFileKind::AutoPlacing, timeNumber}, times);
}

TEST(Placer, AdjustedPlacesAreCheckedKeptAndOfferedAgain) {
  RaceDesk desk(RoadRace(), Runners({10, 20, 20, 20, 30}));
  // Bib 3 is missing from the arrivals, so it comes last in the tie for places 2 to 4, after bibs
  // 4 and 2.
  desk.PutArrivals({1, 4, 2, 5});
  desk.Run(kAdjusted);
  EXPECT_THAT(desk.Row(2), HasSubstr("    1/3                   PLACING ADJUSTMENT SCREEN"));
  EXPECT_THAT(desk.Row(9), HasSubstr("│    2 │    2 │    4 │ RUNNER 4                │       20    │"));
  EXPECT_THAT(desk.Row(11), HasSubstr("RUNNER 3"));

  // The letter is refused as it is typed, without F7. The others are a zero, a blank and two
  // malformed numbers, and each must ring exactly one bell.
  for (const char* refused : {"x", "0<F7>", "    <F7>", "1.5<F7>", "1 2<F7>"}) {
    const int bells = desk.Bells;
    desk.Type(std::string("<Ctrl+PgUp>") + refused);
    EXPECT_EQ(desk.Bells, bells + 1) << refused;
  }
  desk.Type("4<Esc><Esc><Enter>2<Tab><Enter><Down>2<F7>");
  // Bib 4 was given place 4, and bibs 2 and 3 share place 2. Nobody takes place 3, because a
  // shared place uses up the ones it covers.
  const std::string places = "1:1 2:2 2:3 4:4 5:5 ";
  EXPECT_EQ(desk.Listed(), places);
  EXPECT_EQ(desk.File(".sor"), "   1   2   23      24      45      5   6");

  // The result file is emptied, so the second listing can come only from the run that accepts the
  // sort file.
  desk.Files().Put("/races/EV1.TXT", "");
  desk.Type("<Enter><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Use sort file for placing?"));
  desk.Type("<Enter>");
  EXPECT_EQ(desk.Listed(), places);
}

TEST(Placer, ALongTieScrollsAndOneAtTheEndKeepsNoSortFile) {
  RaceDesk desk(RoadRace(), Runners(std::vector(20, 30)));
  desk.Run(kAdjusted);
  desk.Type("<PgDn><PgDn><Enter><Shift+Tab>");
  // The tie is longer than the screen, so the nineteenth of its twenty runners can be reached only
  // by scrolling.
  EXPECT_THAT(desk.Row(2), HasSubstr("19/20"));
  EXPECT_EQ(desk.Cursor().At, (Position{23, 19}));
  desk.Type("<Esc><Tab><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr(kFirstDialog));
  // Leaving the adjustment screen goes back to the first dialog before a result file is made.
  EXPECT_EQ(desk.File(".TXT"), "none");

  desk.Type("<Enter><F7>");
  EXPECT_THAT(desk.Listed(), HasSubstr(" 20:"));
  EXPECT_EQ(desk.File(".sor"), "none");
}

TEST(Placer, ASortFileIsOfferedOnlyWhileItListsExactlyThoseWhoHaveATime) {
  // Only the first case matches the finishers, and its sort file puts bib 2 ahead although bib 1
  // is faster. In the fourth the number of finishers is still two, but bib 3 has replaced bib 1,
  // so comparing counts would not be enough. In the cases that are not offered, the places follow
  // the times.
  const struct {
    std::string Bytes;
    std::vector<int> Seconds;
    std::string Listed;
  } cases[] = {
      {"   1   3   2   2", {10, 20}, "1:2 2:1 "},
      {"   1   3   2   2", {10, 20, 30}, "1:1 2:2 3:3 "},     // A new finisher.
      {"   1   3   2   2   3   4", {10, 20, 0}, "1:1 2:2 "},  // One who has lost his time.
      {"   1   3   2   2", {0, 20, 30}, "1:2 2:3 "},
      {"", {10, 20}, "1:1 2:2 "},
      {"   1   9", {10, 20}, "1:1 2:2 "},
      {"   1   3   2   3", {10, 20}, "1:1 2:2 "},
      {"   1   3   2", {10, 20}, "1:1 2:2 "},
  };
  for (const auto& [bytes, seconds, listed] : cases) {
    RaceDesk desk(RoadRace(), Runners(seconds));
    desk.Files().Put("/races/EV1.sor", bytes);
    desk.Run(kToFile);
    const bool offered = desk.Text().find("Use sort file") != std::string::npos;
    // The binding is a reference into the array, so comparing addresses identifies the first case.
    // With a copied element this would be false for all of them.
    EXPECT_EQ(offered, &bytes == &cases[0].Bytes) << bytes;
    if (offered) desk.Type("<Enter>");
    EXPECT_EQ(desk.Listed(), listed) << bytes;
    // A sort file that does not fit is passed over, not deleted or rewritten.
    EXPECT_EQ(desk.File(".sor"), bytes);
  }
}

TEST(Placer, AFailedSortFileKeepsTheAdjustedPlacesForTheResults) {
  for (const FileCode code : {FileCode::Short, FileCode::WriteProtected}) {
    RaceDesk desk(RoadRace(), Runners({10, 10, 20, 20}));
    desk.PutArrivals({1, 2, 3, 4});
    desk.Files().Put("/races/EV1.sor", "earlier");
    desk.Run(kAdjusted);
    desk.Type("<Down>1<F7>");
    // The fault is set after the first tie is settled, so it meets the F7 that settles the last
    // tie and starts the writing of the sort file.
    desk.Files().Inject({.Only = FileCall::Write, .Code = code, .Lasting = true});
    desk.Type("<F7>");
    const std::string message = code == FileCode::Short ? "Disk Full" : "Disk is write protected";
    EXPECT_THAT(desk.Text(), AllOf(HasSubstr(message), HasSubstr("Try Again")));
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), AllOf(HasSubstr(message), HasSubstr("Try Again")));
    // The disk works again before the operator gives up, which shows that declining to try again
    // really skips the sort file: none is left afterwards, not even the earlier one.
    desk.Files().Heal();
    desk.Type("<Tab><Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr("order was not kept"));
    // The results wait until the operator has acknowledged that the order was not kept.
    EXPECT_EQ(desk.File(".TXT"), "none");
    desk.Type("<Enter>");
    EXPECT_EQ(desk.Listed(), "1:1 1:2 3:3 4:4 ");
    EXPECT_EQ(desk.File(".sor"), "none");
  }
}

// The order of an earlier run is kept, then settled otherwise on a disk that takes no sort file.
TEST(Placer, AnOrderThatCouldNotBeKeptLeavesNoOlderOneToBeOffered) {
  // The first two faults strike only a write or a rename, so the older sort file can still be
  // removed. The third strikes whatever call is made on the .sor path, removal included, so the
  // older file stays and the message must tell the operator to answer NO when it is offered.
  const struct {
    FileFault Fault;
    std::string Told;
    bool OlderLeft;
  } cases[] = {
      {{.Only = FileCall::Write, .Code = FileCode::Short, .Lasting = true}, "settling again", false},
      {{.Only = FileCall::Rename, .Code = FileCode::DeviceFault}, "settling again", false},
      {{.PathEnd = ".sor", .Code = FileCode::WriteProtected, .Lasting = true}, "answer NO", true},
  };
  for (const auto& [fault, told, olderLeft] : cases) {
    RaceDesk desk(RoadRace(), Runners({10, 10, 20, 20}));
    desk.PutArrivals({1, 2, 3, 4});
    desk.Run(kAdjusted);
    desk.Type("<Down>1<F7><F7>");
    const std::string older = desk.File(".sor");
    ASSERT_EQ(desk.Listed(), "1:1 1:2 3:3 4:4 ");

    // The second run is offered the order kept by the first. Tab and Enter decline it, which
    // brings the ties up to be settled again.
    desk.Type("<Enter><Enter><Tab><Enter>");
    desk.Files().Inject(fault);
    desk.Type("<F7><F7>");
    EXPECT_THAT(desk.Text(), HasSubstr("Try Again")) << told;
    desk.Type("<Tab><Enter>");
    EXPECT_THAT(desk.Text(), AllOf(HasSubstr("order was not kept"), HasSubstr(told))) << told;
    desk.Files().Heal();
    desk.Type("<Enter>");
    // Both ties were accepted as they stood, so the results show places 1 to 4 in order of
    // arrival, although the sort file could not be written.
    EXPECT_EQ(desk.Listed(), "1:1 2:2 3:3 4:4 ") << told;
    EXPECT_EQ(desk.File(".sor"), olderLeft ? older : "none") << told;

    // A third run shows what the disk still holds: either the older order is offered, or the ties
    // must be settled again.
    desk.Type("<Enter><Enter>");
    EXPECT_EQ(desk.Text().find("Use sort file") != std::string::npos, olderLeft) << told;
    EXPECT_EQ(desk.Text().find("PLACING ADJUSTMENT SCREEN") != std::string::npos, !olderLeft) << told;
  }
}

// Bibs 2 and 3 tie for places 2 and 3.
TEST(Placer, ANewPlaceMustBeOneOfItsTiesAndItsFirstDigitReplacesTheCell) {
  RaceDesk desk(RoadRace(), Runners({10, 20, 20, 30}));
  desk.PutArrivals({1, 2, 3, 4});
  desk.Run(kAdjusted);
  // These enter 1, 4, 12 and 0 in the first cell, all outside the tie's range of 2 to 3. The
  // second cell gets a valid 2, so that F7 has just one place to refuse.
  for (const char* refused : {"1", "4", "<Right>12", "<Right><Right>0"}) {
    const int bells = desk.Bells;
    desk.Type(std::string("<Ctrl+PgUp>") + refused + "<Down>2<F7>");
    EXPECT_EQ(desk.Bells, bells + 1) << refused;
    EXPECT_THAT(desk.Row(25), HasSubstr("new places in this tie are 2 to 3")) << refused;
    // The cursor goes back to the refused cell, and the entry in the row below is kept.
    EXPECT_EQ(desk.Cursor().At, (Position{9, 19})) << refused;
    EXPECT_THAT(desk.Row(10), HasSubstr("│    3 │    2 │")) << refused;
  }
  // The 3 replaces the whole cell even though the cursor has moved to the right. With the 2 still
  // standing in the second row, bibs 2 and 3 change places.
  desk.Type("<Right><Right>3<F7>");
  EXPECT_EQ(desk.Listed(), "1:1 2:3 3:2 4:4 ");
}

// Keys that leave the number as it stands, such as a Del or a Backspace over the blanks before it, do not stop the
// first digit from replacing it.
TEST(Placer, TheFirstDigitReplacesAPlaceThatTheKeysBeforeItLeftAsItWas) {
  for (const char* before : {"", "<Backspace>", "<Del>", "<Ins>", "<Right><Del><Backspace>", "<Right><Right><Left>"}) {
    RaceDesk desk(RoadRace(), Runners({10, 20, 20, 30}));
    desk.PutArrivals({1, 2, 3, 4});
    desk.Run(kAdjusted);
    // The same keys go before both digits. If the cell were taken as edited, the digit would be
    // added to the old number instead of replacing it, and the two runners would not change
    // places.
    desk.Type(std::string(before) + "3<Down>" + before + "2<F7>");
    EXPECT_EQ(desk.Listed(), "1:1 2:3 3:2 4:4 ") << before << desk.Text();
  }
}

TEST(Placer, ABibThatStandsTwiceInTheAutoPlacingFileIsPlacedOnceWhereItsTimeIs) {
  // Four blanks and five columns for the seconds make up the time part of a row.
  const auto time = [](const char* seconds) { return FitLeft("", 4) + FitLeft(seconds, 5); };
  // Bib 1 has a time of 10 in the entry file. The row with that time counts, whether it is the
  // later one, as in the first case, or the earlier one, as in the second. In the third neither 15
  // nor 16 matches and the later row counts, although 15 is nearer. Places left empty are not
  // closed up, so 2 and 3 can stand without a 1.
  const struct {
    std::vector<TimeRow> Rows;
    std::string Listed;
  } cases[] = {
      {{{"   1", "   1", time("15")}, {"   2", "   2", time("20")}, {"   3", "   1", time("10")}}, "2:2 3:1 "},
      {{{"   1", "   1", time("10")}, {"   2", "   2", time("20")}, {"   3", "   1", time("15")}}, "1:1 2:2 "},
      {{{"   1", "   1", time("15")}, {"   2", "   2", time("20")}, {"   3", "   1", time("16")}}, "2:2 3:1 "},
  };
  for (const auto& [rows, listed] : cases) {
    RaceDesk desk(RoadRace(), Runners({10, 20}));
    WriteTimeFile(desk.Disks(), "EV1", {TimeFileKind::AutoPlacing, 1}, {1, rows});
    desk.Run(kToFile);
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr("stand twice"));
    EXPECT_THAT(desk.Text(), HasSubstr(" 1 "));
    desk.Type("<Enter>");
    EXPECT_EQ(desk.Listed(), listed);
  }
}

TEST(Placer, AnEntrantWithoutAnAgeIsPlacedInNoAgeGroup) {
  RaceDesk desk(RoadRace(), {{"1", "ANN", "", "", "10", "W", ""}, {"2", "BEA", "", "", "20", "W", "30"}});
  desk.Run({Destination::FullResultsFile, Results::Both});
  desk.Type("<Enter>");
  const std::string results = desk.File(".ASC");
  const std::size_t open = results.find("WOMEN'S OPEN\r\n");
  // Ann is listed under a heading that has the sex but no group name. It must come after the open
  // group, because the text between the two headings is taken as that group's list.
  const std::size_t noGroup = results.find("WOMEN'S \r\n");
  ASSERT_NE(noGroup, std::string::npos) << results;
  // Bea is first in her group and second overall, since Ann still counts in the overall places.
  EXPECT_THAT(results.substr(open, noGroup - open), AllOf(HasSubstr("\t1\t2\tBEA"), Not(HasSubstr("ANN"))));
  EXPECT_THAT(results.substr(noGroup), HasSubstr("\t1\t1\tANN"));
}

TEST(Placer, TheAutoPlacingFileDecidesOnlyWhenAccepted) {
  RaceDesk desk(RoadRace(), Runners({10, 20, 0}));
  // The rows include bib 99, who is not entered, a blank bib, a shared place 3, and bib 3, who has
  // no time.
  PutAutoFile(desk, {{"1", "3"}, {"2", "99"}, {"3", "2"}, {"3", "1"}, {"4", ""}});
  desk.Run({Destination::BibPlaceFile, Results::Both});
  desk.Type("<Enter><Enter>");
  // The overall list keeps the file's places as they are, with bib 3 placed without a time and
  // place 2 left empty. Places within a category are numbered afresh, so the men get 1 and 2.
  EXPECT_EQ(desk.Listed(), "1:3 3:2 3:1 1:3 2:1 1:2 ");
  desk.Type("<Enter><Enter><Tab><Enter><Enter>");
  // Once the file is declined the times decide, and bib 3 drops out for want of one.
  EXPECT_EQ(desk.Listed(), "1:1 2:2 1:1 1:2 ");
}

TEST(Placer, AnIndexThatCardEntryLeftUnfinishedIsMadeAgain) {
  RaceDesk desk(RoadRace(), Runners({10, 20}));
  PutAutoFile(desk, {{"1", "2"}, {"2", "1"}});
  // Placing by the file looks up entrants through the bib index, so the expected order appears
  // only if the index was rebuilt first.
  LeaveIndexUnfinished(desk.Disks(), "EV1");
  desk.Run({Destination::BibPlaceFile, Results::Both});
  desk.Type("<Enter><Enter>");
  EXPECT_EQ(desk.Listed(), "1:2 2:1 1:1 1:2 ");
}

// The entry file anew, and the index as it was: as a copy taken in the middle of a save, or an older program, left
// them.
void PutEntrantsOnly(RaceDesk& desk, const Event& event, const std::vector<Fields>& entrants) {
  std::vector<std::string> records;
  for (const Fields& fields : entrants) {
    records.push_back(MakeRecord(event.Layout, fields));
    TimeColumns(records.back(), event);
  }
  // Only the entry file is replaced. The .dx1 index that the desk made beforehand still describes
  // the old records.
  desk.Files().Put("/races/EV1", EntryFileBytes(event.Layout, records));
}

// Bib 3 is gone and bib 4 has taken its record, which the index does not know.
TEST(Placer, AnIndexOutOfDateWithTheEntrantsIsMadeAgainBeforeTheAutoPlacingFileIsPlaced) {
  const std::vector<Fields> runners = Runners({10, 20, 30, 40});
  RaceDesk desk(RoadRace(), runners);
  PutAutoFile(desk, {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}});
  // With the old index, the row for bib 3 would lead to the record that now holds bib 4. Place 3
  // must stay empty, and bib 4 must keep place 4.
  PutEntrantsOnly(desk, RoadRace(), {runners[0], runners[1], runners[3]});
  desk.Run({Destination::BibPlaceFile, Results::OverallOnly});
  desk.Type("<Enter>");
  EXPECT_EQ(desk.Listed(), "1:1 2:2 4:4 ");
}

TEST(Placer, RelaysFollowTheBibsThatTheTimesWereTypedFor) {
  // The first leg has bibs 1 to 3 and the second 11 to 13. At the second leg teams 1 and 2 are
  // level on 20, and team 3 has no time.
  const Event relay = MakeEvent({.NumLegs = 2, .BlanksCode = {.Name = true, .Bib = true}});
  RaceDesk desk(relay, {{"1", "A1", "", "5", "", "11", "A2", "", "20", ""},
                        {"2", "B1", "", "6", "", "12", "B2", "", "20", ""},
                        {"3", "C1", "", "4", "", "13", "C2", "", "", ""}});
  // The arrivals and the auto placing file both use second-leg bibs, while the listing names a
  // team by its first bib: 13 in the file comes out as 3.
  desk.PutArrivals({12, 11}, 2, 2);
  PutAutoFile(desk, {{"1", "13"}, {"2", "11"}}, 2, 2);
  desk.Run(kAdjusted);
  desk.Type("<Enter>");
  EXPECT_EQ(desk.Listed(), "1:3 2:1 ");

  desk.Type("<Enter><Enter><Tab><Enter>");
  // Bib 12 stands first in the tie because it arrived before 11, so team 2 gets place 1 once the
  // order is accepted.
  EXPECT_THAT(desk.Row(9), HasSubstr("12 │ B2"));
  desk.Type("<F7>");
  EXPECT_EQ(desk.Listed(), "1:2 2:1 ");

  // By the first leg, without and with the team that did not finish. The auto placing file is not offered.
  desk.Type("<Enter><Tab><Tab><Tab><Tab><Down><Enter><Enter>");
  // Team 3 has the fastest first leg, 4 against 5 and 6, but is left out because it has no time at
  // the second. The next run includes it, and it takes first place.
  EXPECT_EQ(desk.Listed(), "1:1 2:2 ");
  desk.Type("<Enter><Enter><Tab><Down><Enter>");
  EXPECT_EQ(desk.Listed(), "1:3 2:1 3:2 ");
}

// Another placing of the event makes the same index, at any moment of this one's rebuild.
TEST(Placer, TwoPlacingsCanMakeALaterLegsIndexAtOnce) {
  const Event relay = MakeEvent({.NumLegs = 2, .BlanksCode = {.Name = true, .Bib = true}});
  for (const FileCall call : {FileCall::Open, FileCall::Write, FileCall::Close, FileCall::Rename}) {
    RaceDesk desk(relay, {{"1", "A1", "", "5", "", "11", "A2", "", "20", ""},
                          {"2", "B1", "", "6", "", "12", "B2", "", "20", ""},
                          {"3", "C1", "", "4", "", "13", "C2", "", "", ""}});
    PutAutoFile(desk, {{"1", "13"}, {"2", "11"}}, 2, 2);
    Disks other = desk.Disks();
    // The second rebuild needs a tag of its own, so that the two write to separate work files and
    // meet only at the finished index.
    other.WorkTag = "2";
    std::optional<RebuildResult> second;
    // The other rebuild runs from start to end inside one file call of this one, so the four
    // values of call place it at four stages of the work.
    desk.Files().Meanwhile(call, WorkFileName(desk.Disks(), "EV1.dx2"),
                           [&] { second = RebuildBibIndex(other, "EV1", relay.Layout, 2); });
    desk.Run(kAdjusted);
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), Not(HasSubstr("problem"))) << static_cast<int>(call);
    EXPECT_EQ(desk.Listed(), "1:3 2:1 ") << static_cast<int>(call);
    // This proves that the chosen file call took place. Without it, the case could pass with no
    // second rebuild at all.
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->Failed()) << static_cast<int>(call);
  }
}

TEST(Placer, ListsSelectedCategoriesInTheOrderOfChoiceAndForgetsThemWhenAsked) {
  RaceDesk desk(RoadRace(), Runners({10, 20, 30}));
  desk.Run({.Output = Destination::BibPlaceFile, .Selected = true});
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("No categories were selected."));
  // Space marks a category. The marks go from the end of the list upwards and then to its top, so
  // the women's list comes before the men's.
  desk.Type("<Enter><End> <Up> <Home> <Enter>");
  EXPECT_EQ(desk.Listed(), "1:2 1:1 2:3 ");
  desk.Type("<Enter><Enter><Esc><Up><Enter>");
  // Once the choice has been forgotten, the men come first again.
  EXPECT_EQ(desk.Listed(), "1:1 2:3 1:2 ");
}

TEST(Placer, PagesThroughTheScreenAndLeaves) {
  RaceDesk desk(RoadRace(), FiftyRunners());
  desk.Run({.Results = Results::Both});
  // Each page holds 20 places, so the pages begin at 1, 21 and 41. PgUp on the first page and PgDn
  // on the last stay where they are, and a second Esc returns to the page that the first one left.
  for (const auto& [keys, first] :
       {std::pair{"<PgUp>", 1}, {" ", 21}, {"<Esc><Esc>", 21}, {"<PgDn><PgDn>", 41}, {"<PgUp>", 21}}) {
    desk.Type(keys);
    EXPECT_EQ(StrToInt(desk.Row(4)), first) << keys;
  }
  desk.Type("<PgDn><Enter><PgDn>");
  EXPECT_THAT(desk.Row(4), HasSubstr("  MEN'S OPEN"));
  // The category heading is repeated on the second page and takes up a row, so 19 places fit on a
  // page and this one begins with the twentieth.
  EXPECT_EQ(StrToInt(desk.Row(5)), 20);
  desk.Type("<Esc><Enter>");
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  // The code tells the program started next which one the operator has come from.
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromPlacer);
}

TEST(Placer, PrintsEachCopyAlikeOnPagesOfTheAskedLength) {
  // A length of 0 prints without dividing the results into pages, so neither the page length nor a
  // second page can be expected.
  for (const int lines : {30, 0}) {
    RaceDesk desk(RoadRace(), FiftyRunners());
    desk.Run({Destination::Printer, Results::Both});
    desk.Type("2<Tab>" + std::to_string(lines) + "<Enter>");
    ASSERT_THAT(desk.Printer.Jobs, SizeIs(1));
    std::vector<std::string> printed;
    for (const PrintedPage& page : desk.Printer.Jobs[0].Pages) {
      EXPECT_TRUE(lines == 0 || std::ssize(page) == lines);
      printed.insert(printed.end(), page.begin(), page.end());
    }
    // The pages of the single job are joined end to end, and its two copies must then be equal
    // halves.
    const auto half = printed.begin() + std::ssize(printed) / 2;
    EXPECT_TRUE(std::equal(printed.begin(), half, half, printed.end()));
    const auto count = [&](const char* text) {
      return std::ranges::count_if(printed,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // Each runner is printed once overall and once in a category, in two copies: 50 x 2 x 2 = 200.
    EXPECT_EQ(count("RUNNER"), 200);
    EXPECT_EQ(count("Page  2"), lines == 0 ? 0 : 4);
  }
}

TEST(Placer, PrintingPausesForPaperAndStopsAtEsc) {
  RaceDesk desk(RoadRace(), FiftyRunners());
  desk.Run(kToPrinter);
  desk.Type("<Tab>30<Tab><Down><Enter>");
  EXPECT_THAT(desk.Row(12), HasSubstr("CHANGE PAPER"));
  // Each sheet is a job of its own when the operator changes the paper, so the first is already
  // printed while the program waits.
  EXPECT_THAT(desk.Printer.Jobs, SizeIs(1));
  desk.Type("<Enter>");
  desk.Type("<Esc>");
  EXPECT_THAT(desk.Printer.Jobs, SizeIs(2));
  EXPECT_THAT(desk.Text(), HasSubstr(kFirstDialog));

  desk.Type("<Enter><Enter><Esc>");
  EXPECT_THAT(desk.Text(), HasSubstr(kFirstDialog));
  // Esc stops this printing before the first runner's line, so the last job has a page with no
  // runner on it.
  EXPECT_THAT(desk.Printer.Jobs.back().Pages.at(0), Not(testing::Contains(HasSubstr("RUNNER"))));
}

TEST(Placer, APrinterThatIsNotReadyOrFailsCanBeTriedAgain) {
  RaceDesk desk(RoadRace(), Runners({10}));
  desk.Printer.Ready = false;
  desk.Printer.Fails = true;
  desk.Run(kToPrinter);
  // The first attempt meets a printer that is not ready. The second meets one that is ready but
  // fails while printing, and must show the same box.
  for (int attempt = 0; attempt < 2; ++attempt) {
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), AllOf(HasSubstr("Printer Not Ready"), Not(HasSubstr("COMPLETED"))));
    desk.Printer.Ready = true;
  }
  desk.Printer.Fails = false;
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("PRINTING COMPLETED"));
  // Neither failed attempt leaves a job behind, so the results are not printed twice.
  EXPECT_THAT(desk.Printer.Jobs, SizeIs(1));
}

TEST(Placer, APrintFileThatFailsIsShownAsADiskFault) {
  RaceDesk desk(RoadRace(), Runners({10}));
  // Output goes to a print file here, so the message must speak of the disk and not send the
  // operator to the printer.
  desk.Printer.File = desk.Printer.Fails = true;
  desk.Run(kToPrinter);
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr("Unable to write to the print file"), Not(HasSubstr("Printer Not Ready"))));
  desk.Printer.Fails = false;
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("PRINTING COMPLETED"));
}

TEST(Placer, EachDamagedFileGetsItsBox) {
  // Missing bytes mean that the file is absent, which differs from an empty one.
  const struct {
    std::string Extension;
    std::optional<std::string> Bytes;
    std::string Message;
  } cases[] = {
      {".PRE", std::nullopt, "File not found"},
      {".PRE", "0,\"\",\"\",1,0,0,0,0\r\n\"\"\r\n0,0", "Preliminary Information file corrupted"},
      {"", "", "Can't find any records"},
      {"", std::string(200, 'x'), "missing or corrupted"},
      {".TP1", "", "Auto Placing file empty or corrupted."},
      {".TP1", FitLeft(" 0", 34), "Auto Placing file empty or corrupted."},
      {".TP1", FitLeft(" 2", 34), "Auto Placing file empty or corrupted."},
      {".dx1", std::nullopt, "Index file corrupted or non existent."},
      {".dx1", "rubbish", "Index file corrupted or non existent."},
  };
  for (const auto& [extension, bytes, message] : cases) {
    RaceDesk desk(RoadRace(), Runners({10}));
    // The auto placing file is there so that accepting it makes the program read both that file
    // and the index.
    PutAutoFile(desk, {{"1", "1"}});
    // The removal must succeed, which proves that the desk had made the file under this name and
    // that the case replaces a real one.
    ASSERT_EQ(desk.Files().Remove("/races/EV1" + extension), FileCode::Ok);
    if (bytes) desk.Files().Put("/races/EV1" + extension, *bytes);
    desk.Run(kToFile);
    // Damage to the .PRE file is reported as soon as the event is opened. The other cases need one
    // more answer before their file is read.
    if (extension != ".PRE") desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr(message));
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr(kFirstDialog));
    EXPECT_EQ(desk.File(".TXT"), "none");
  }
}

TEST(Placer, AnAbandonedResultFileOrAFullDiskLeavesTheEarlierOne) {
  RaceDesk desk(RoadRace(), Runners({10}));
  desk.Files().Put("/races/EV1.ASC", "earlier");
  desk.Run({Destination::FullResultsFile, Results::Both});
  desk.Type("<Esc><Tab><Enter>");
  // The fault strikes once, so the retry below can succeed with nothing repaired.
  desk.Files().Inject({.Only = FileCall::Write, .Code = FileCode::Short});
  desk.Type("<Enter><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Disk Full"));
  // This covers both the run left with Esc and the one that met the full disk: neither touched the
  // earlier results.
  EXPECT_EQ(desk.File(".ASC"), "earlier");
  desk.Type("<Enter><Enter>");
  EXPECT_THAT(desk.File(".ASC"), HasSubstr("RUNNER 1"));
}

// The file is replaced under its own spelling, and so named; a long folder keeps the end, which names the file.
TEST(Placer, TheOutputScreenNamesTheResultFileAsTheDiskSpellsIt) {
  const std::string folder = "/races/" + std::string(60, 'x');
  // In the last case the full name has 71 characters and is cut to 50: three dots, 39 letters of
  // the folder and the 8 of "\ev1.txt". With the 29 before it the line comes to 79, and it starts
  // at the left edge to fit the screen.
  const struct {
    std::string Existing;
    Destination Output;
    std::string Shown;
    std::string Path = "EV1";
  } cases[] = {
      {"", Destination::FullResultsFile, "SENDING RESULTS TO THE FILE: EV1.ASC\n"},
      {"/races/ev1.asc", Destination::FullResultsFile, "SENDING RESULTS TO THE FILE: ev1.asc\n"},
      {"/races/Ev1.Txt", Destination::BibPlaceFile, "SENDING RESULTS TO THE FILE: Ev1.Txt\n"},
      {folder + "/ev1.txt", Destination::BibPlaceFile,
       "\nSENDING RESULTS TO THE FILE: ..." + std::string(39, 'X') + "\\ev1.txt\n",
       "C:\\" + std::string(60, 'X') + "\\EV1"},
  };
  for (const auto& [existing, output, shown, path] : cases) {
    SCOPED_TRACE(existing);
    RaceDesk desk(RoadRace(), Runners({10}));
    // The event is copied into the long folder for the last case. The path is given in capitals,
    // while the folder on the disk is in small letters.
    for (const std::string end : {"", ".PRE", ".dx1"}) desk.Files().Put(folder + "/EV1" + end, desk.File(end));
    if (!existing.empty()) desk.Files().Put(existing, "earlier");
    desk.Shared.FileName = path;
    desk.Run({output, Results::OverallOnly});
    EXPECT_THAT(desk.Text(), HasSubstr(shown));
    if (!existing.empty()) {
      // The existing file itself must have new contents. Writing a second file under another
      // spelling would leave this one as it was.
      EXPECT_NE(desk.Files().Get(existing), "earlier");
    }
  }
}

TEST(Placer, WhateverFileCallFailsTheOperatorIsToldAndEachFileIsWhole) {
  // With an auto placing file the order comes from its rows and no sort file is written. Without
  // one the tie is settled on screen, which adds the writing of the sort file to the calls that
  // can fail.
  for (const bool autoFile : {false, true}) {
    ForEachFileFault([&](const FileFault& fault) {
      RaceDesk desk(RoadRace(), Runners({10, 10, 20}));
      desk.PutArrivals({1, 2, 3});
      if (autoFile) PutAutoFile(desk, {{"1", "1"}, {"2", "2"}, {"3", "3"}});
      desk.Files().Put("/races/EV1.TXT", "earlier");
      desk.Files().Put("/races/EV1.sor", "earlier");
      desk.Files().Inject(fault);
      desk.Run(kAdjusted);
      // A bell means that an error box is already open, and further keys would answer that box
      // instead of the placing dialogs.
      if (desk.Bells == 0) desk.Type(autoFile ? "<Enter>" : "<Tab><Enter><F7>");
      const bool told = desk.Bells > 0;
      const bool struck = desk.Files().FaultStruck();
      // Cutting the power first means that the checks see what has reached the disk, not what a
      // program still held.
      desk.Files().Stop(Crash::PowerCut);
      // Earlier results may remain only if the operator was told. A partly written file fails in
      // either case.
      EXPECT_TRUE(desk.Listed() == "1:1 2:2 3:3 " || (told && desk.Listed() == "earlier")) << desk.Text();
      // The earlier sort file may also remain when the auto placing file decided, since that run
      // does not replace it. It may be missing only after a message.
      EXPECT_TRUE(desk.File(".sor") == "   12      23      3   4" ||
                  ((told || autoFile) && desk.File(".sor") == "earlier") || (told && desk.File(".sor") == "none"));
      // The result reports whether the run got as far as the call that was to fail.
      return struck;
    });
  }
}

// Whatever the operator chose in the dialog before going to the chooser, whichever way the chooser comes back.
TEST(Placer, TheDestinationSurvivesAVisitToTheChooser) {
  const std::pair<int, std::string> cases[] = {
      {1, "Printer"}, {3, "File (All Information)"}, {2, "File (Bib & Place Only)"}, {0, "Screen"}};
  for (const auto& [down, label] : cases) {
    // The destinations stand on consecutive rows starting at row 9, and three rows lower in the
    // team program.
    const int row = 9 + down;
    for (const bool scoresTeams : {false, true}) {
      // The chooser gives a caller its own code back when an error box there was answered with Continue.
      const ProgCode own = scoresTeams ? ProgCode::PickForCrewRank : ProgCode::PickForPlacer;
      for (const ProgCode reply : {ProgCode::PickedFile, ProgCode::PickCancelled, own}) {
        RaceDesk desk(scoresTeams ? TeamMeet(TeamScoreBy::Places, 2) : RoadRace(), Runners({10}));
        desk.Open();
        std::string keys = Choose(down);
        for (int tab = 0; tab < (scoresTeams ? 6 : 7); ++tab) keys += "<Tab>";
        // The destination is marked but not confirmed with Enter, so it has to be saved when the
        // chooser starts.
        desk.Type(keys + "<Enter>");
        ASSERT_EQ(desk.StartedProgram, "PathPick");
        EXPECT_EQ(desk.Shared.ProgCode, own);
        desk.Shared.ProgCode = reply;
        desk.Open();
        EXPECT_THAT(desk.Row(scoresTeams ? row + 3 : row), HasSubstr("(•) " + label));
      }
    }
  }
}

TEST(CrewRank, CancelGoesBackThroughTheDialogs) {
  RaceDesk desk(TeamMeet(TeamScoreBy::Places, 2, 2), {});
  desk.Run({.Output = Destination::Printer, .Split = true, .MoreOptions = true});
  // The steps build on each other: each starts from the dialog that the previous one reached, so a
  // step cannot be moved or removed alone.
  const std::pair<const char*, std::string_view> walk[] = {
      {"<Down><Enter>", "PACING"},
      {"<Esc>", "MORE OPTIONS"},
      {"<Enter>K<Tab>5<Enter>", "BY SPLIT"},
      {"<Enter><Enter>", "PRINTER INFORMATION"},
      {"<Esc>", "TEAM SCORING OPTIONS"},
      {"<Esc>", "BY SPLIT"},
      {"<Esc><Enter>", "PACING"},
      {"<Esc>", kFirstDialog},
  };
  for (const auto& [keys, shown] : walk) {
    desk.Type(keys);
    EXPECT_THAT(desk.Text(), HasSubstr(shown));
  }
  desk.Type("<Esc><Enter>");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromCrewRank);
}

TEST(CrewRank, EachProgramRefusesTheOthersEvents) {
  // There are no entrants, so the refusal has to come from the kind of event and not from its
  // records.
  RaceDesk teams(TeamMeet(TeamScoreBy::Places, 2), {});
  teams.Start(RunPlacer, ProgramName::Placer);
  teams.Type("<Enter>");
  EXPECT_THAT(teams.Text(), HasSubstr("Team Scoring Event"));

  RaceDesk race(RoadRace(), {});
  race.Start(RunCrewRank, ProgramName::CrewRank);
  race.Type("<Enter>");
  EXPECT_THAT(race.Text(), HasSubstr("Normal Placing Event"));
}

TEST(CrewRank, EliminationCountsThoseWhoArePlacedTimedOrNot) {
  // Team 7 has times for both its runners, but the file places only bib 1. Team 1 has both placed,
  // although bib 3 has no time. Two are needed, so team 7 is the short one.
  RaceDesk desk(TeamMeet(TeamScoreBy::Places, 2), {{"1", "", "", "", "10", "7"},
                                                   {"2", "", "", "", "11", "7"},
                                                   {"3", "", "", "", "", "1"},
                                                   {"4", "", "", "", "13", "1"}});
  PutAutoFile(desk, {{"1", "1"}, {"2", "3"}, {"3", "4"}});
  desk.Run({Destination::BibPlaceFile});
  desk.Type("<Down><Tab><Down><Enter><Enter>");
  EXPECT_EQ(STRIP(desk.Row(5)), "[ 7 ]");
  desk.Type("<Enter>");
  // Bib 1 goes out with its team and the others move up, so bibs 3 and 4 get places 1 and 2.
  EXPECT_EQ(desk.Listed(), "1:1:3 2:2:4 ");
}

TEST(CrewRank, ABibThatStandsTwiceInTheAutoPlacingFileCountsOnceForItsTeam) {
  RaceDesk desk(TeamMeet(TeamScoreBy::Places, 2),
                {{"1", "", "", "", "10", "7"}, {"2", "", "", "", "11", "1"}, {"3", "", "", "", "12", "1"}});
  // Bib 1 fills two rows. Counted twice, it would give team 7 the two members it needs and keep it
  // off the list of short teams.
  PutAutoFile(desk, {{"1", "1"}, {"2", "1"}, {"3", "2"}, {"4", "3"}});
  desk.Run({Destination::BibPlaceFile});
  desk.Type("<Down><Tab><Down><Enter><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("stand twice"));
  desk.Type("<Enter>");
  EXPECT_EQ(STRIP(desk.Row(5)), "[ 7 ]");
}

TEST(CrewRank, AnIndexOutOfDateWithTheEntrantsIsMadeAgainBeforeTheAutoPlacingFileIsScored) {
  const Event meet = TeamMeet(TeamScoreBy::Places, 2);
  const std::vector<Fields> runners = {{"1", "", "", "", "10", "7"},
                                       {"2", "", "", "", "11", "1"},
                                       {"3", "", "", "", "12", "0"},
                                       {"4", "", "", "", "13", "7"},
                                       {"5", "", "", "", "14", "1"}};
  RaceDesk desk(meet, runners);
  PutAutoFile(desk, {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}});
  // Without bib 3, the records of bibs 4 and 5 move up by one, so the old index would lead their
  // rows to the wrong runners and teams.
  PutEntrantsOnly(desk, meet, {runners[0], runners[1], runners[3], runners[4]});
  desk.Run({Destination::FullResultsFile, Results::CategoryOnly});
  desk.Type("<Enter><Enter>");
  const std::string results = desk.File(".ASC");
  // The places stay as the file gives them: bibs 1 and 4 score 1 + 4 = 5, and bibs 2 and 5 score 2
  // + 5 = 7.
  EXPECT_THAT(results, HasSubstr("LAKES  TEAM PLACE: 1     SCORE: 5"));
  EXPECT_THAT(results, HasSubstr("HILLTOP  TEAM PLACE: 2     SCORE: 7"));
  EXPECT_THAT(results, Not(HasSubstr("Not enough team members finished")));
}

TEST(CrewRank, OnlyTheFirstTwoHundredShortTeamsAreListedAndLeftOut) {
  std::vector<Fields> runners;
  // Each runner is alone in a team that needs two, so all 201 teams are short.
  for (int n = 1; n <= 201; ++n) runners.push_back({std::to_string(n), "", "", "", "10", std::to_string(n)});
  RaceDesk desk(MakeEvent({.TeamType = TeamType::TeamsScored, .TeamMembers = 2}), runners);
  desk.Run(kToFile);
  desk.Type("<Down><Tab><Down><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Over 200 teams"));
  desk.Type("<Enter>");
  std::string listed;
  for (int screen = 0; screen < 3; ++screen) {
    // The text is collected before Enter moves on, since the 200 teams fill three screens.
    listed += desk.Text();
    desk.Type("<Enter>");
  }
  for (int team = 1; team <= 200; ++team) EXPECT_THAT(listed, HasSubstr("[ " + std::to_string(team) + " ]"));
  // Team 201 is past the limit, so it is not eliminated, and its runner moves up to first place.
  EXPECT_EQ(desk.Listed(), "1:1:201 ");
}

TEST(CrewRank, AsksAboutEachRunnerOfATeamThatIsNotListed) {
  RaceDesk desk(TeamMeet(TeamScoreBy::Places, 1),
                {{"1", "", "", "", "10", "7"}, {"2", "", "", "", "11", "9"}, {"3", "", "", "", "12", "9"}});
  desk.Run({Destination::BibPlaceFile, Results::Both});
  desk.Type("<Enter><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Bib #    2 is not any of those"));
  // Two Esc keys open a box and close it again, leaving the question about bib 2 in place. Enter
  // answers it, and the same question follows for bib 3.
  desk.Type("<Esc><Esc><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Bib #    3 is not any of those"));
  desk.Type("<Enter>");
  // The first three lines are the overall results, which keep the runners of team 9. The team
  // results after them have only team 7.
  EXPECT_EQ(desk.Listed(), "1:1:1 2:1:2 3:2:3 1:1:1 ");
}

TEST(CrewRank, ATeamThatIsNotListedTakesNoTeamPlace) {
  RaceDesk desk(TeamMeet(TeamScoreBy::Places, 1),
                {{"1", "", "", "", "10", "1"}, {"2", "", "", "", "11", "9"}, {"3", "", "", "", "12", "2"}});
  desk.Run({Destination::FullResultsFile, Results::Both});
  desk.Type("<Enter><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Bib #    2 is not any of those"));
  desk.Type("<Enter>");
  const std::string results = desk.File(".ASC");
  EXPECT_THAT(results, HasSubstr("HILLTOP  TEAM PLACE: 1 "));
  // Team 9's runner came in second, but the team is passed over, so the next one gets place 2 and
  // not 3.
  EXPECT_THAT(results, HasSubstr("RIVERSIDE  TEAM PLACE: 2 "));
}

TEST(CrewRank, APrintedTeamBeginsAPageWithFewerThanEightLinesLeftAndAMemberWithFive) {
  // At 20 lines a page has seven left for the second team, which moves to the next sheet. At 21 it
  // has eight, so the team begins, but its heading leaves four and the member moves. At 22 five
  // are left, and everything fits on one page.
  for (const auto& [lines, firstOnNextSheet] : {std::pair{"20", "RIVERSIDE"}, {"21", "TEAM  ALL"}, {"22", ""}}) {
    RaceDesk desk(TeamMeet(TeamScoreBy::Times, 1), {{"1", "", "", "", "10", "7"}, {"2", "", "", "", "11", "2"}});
    desk.Run({Destination::Printer});
    desk.Type(std::string("<Tab>") + lines + "<Enter>");
    const std::vector<PrintedPage>& pages = desk.Printer.Jobs.at(0).Pages;
    ASSERT_THAT(pages, SizeIs(IsBlank(firstOnNextSheet) ? 1 : 2)) << lines;
    // The first lines of a sheet are its own heading, so what was moved begins at index 6. The
    // empty string matches whatever stands there.
    EXPECT_THAT(pages.back().at(6), HasSubstr(firstOnNextSheet)) << lines;
  }
}

TEST(CrewRank, ASplitTimeScoreSumsTheChosenLeg) {
  RaceDesk desk(TeamMeet(TeamScoreBy::Times, 2, 2),
                {{"1", "", "", "1", "", "61", "", "", "7"}, {"2", "", "", "2", "", "60", "", "00.5", "7"}});
  desk.Run({.Split = true});
  desk.Type("<Down><Enter>");
  EXPECT_THAT(desk.Row(1), HasSubstr("**** TEAM PLACING IF BASED ON THE FOLLOWING LEG:  2nd Leg ****"));
  EXPECT_THAT(desk.Row(4), HasSubstr("SCORE: 435420.50 (120:57:00.50)"));
}

}  // namespace
}  // namespace lapwell::placing
