/*
 * Plays an operator at a simulated desk, typing keys into the program that adds up several races,
 * and checks the screen, the files, the printer and the program started next. Many tests store the
 * same three races with PutSeries, answer the file dialog through OpenOptions, and then pick the
 * output and the placing rules by further keys. The expected places of that series recur as one
 * string read back by PlacesInTxt, so a change to a time or bib there changes expectations
 * throughout. Faults and damaged files go in around these steps, and their order decides which
 * part of the program meets them.
 */
#include "series/ev_merge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "event/time_columns.h"
#include "event/time_file.h"
#include "kit/desk.h"
#include "kit/sample_events.h"
#include "kit/screen_text.h"
#include "toolkit/text.h"

namespace lapwell::series {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kMenu = "Create stage race files.";
constexpr const char* kFileDialog = "Name of File 8:";
constexpr const char* kLeaveBox = "Start Placing Over";

// Keys for the options dialog, which opens on its first group.
const std::string kToPrinter = "<Down>";
// Counted from the first choice of the group, so a choice added or moved in the dialog sends these
// tests to another output.
const std::string kToTxt = "<Down><Down>";
const std::string kToAsc = "<Down><Down><Down>";

// Builds the record from the typed fields and then has TimeColumns work on it, so that the stored
// entrant carries a computed time, as the scoring expects, and not just the typed minutes and
// seconds. The fields must follow the order of the event's layout.
std::string Timed(const Event& event, const std::vector<std::string>& fields) {
  std::string record = MakeRecord(event.Layout, fields);
  TimeColumns(record, event);
  return record;
}

// The empty third field lies between the name and the time. Empty minutes and seconds make an
// entrant without a time.
std::string Runner(const std::string& bib, const std::string& name, const std::string& minutes,
                   const std::string& seconds, const std::string& sex = "M", const std::string& age = "30") {
  return Timed(RoadRace(), {bib, name, "", minutes, seconds, sex, age});
}

// KIM and ANN tie behind LEE. The others would win, but each misses an event in a different way.
void PutSeries(Desk& desk) {
  // LEE has 19:59.99 + 20:00.1 + 20:00.19 = 1:00:00.28. KIM has 20:00.01 + 20:00.08 + 20:00.2 and
  // ANN 20:00.02 + 20:00.07 + 20:00.2, both 1:00:00.29. The tie is thus reached by different
  // parts, and holds only if the hundredths are added without rounding error. EVA follows with
  // 1:10:00.2.
  PutEvent(desk.Disks(), "EV1", RoadRace(),
           {Runner("12", "KIM", "20", "0.01", "W"), Runner("7", "LEE", "19", "59.99", "M", "51"),
            Runner("3", "ANN", "20", "0.02", "W"), Runner("4", "EVA", "25", "0", "W"), Runner("20", "ABSENT", "1", "0"),
            Runner("21", "UNTIMED", "1", "0"), Runner("22", "LATECOMER", "", ""), Runner("", "NO BIB", "1", "0")});
  // Names are blank here, so the results must take them from the first race. Bib 20 is absent, 21
  // has no time, and the blank bib must not be matched with the blank one of the first race. The
  // order differs from the first race, so entrants have to be found by bib.
  PutEvent(desk.Disks(), "EV2", RoadRace(),
           {Runner("22", "", "1", "0"), Runner("21", "", "", ""), Runner("3", "", "20", "0.07"),
            Runner("7", "", "20", "0.1"), Runner("12", "", "20", "0.08"), Runner("4", "", "25", "0"),
            Runner("", "", "1", "0")});
  // With an interval start the time is finish less start: 10:10:00.2 less 9:50:00 gives 20:00.2.
  const Event timeTrial = MakeEvent({.IntervalStart = true});
  std::vector<std::string> third;
  for (const char* bib : {"20", "21", "22", "3", "4", "12"}) {
    third.push_back(Timed(timeTrial, {"9", "50", "0", bib, "", "10", "10", "0.2"}));
  }
  // LEE's finish is a hundredth earlier than the others', which is the whole margin of the win:
  // 1:00:00.28 against 1:00:00.29.
  third.push_back(Timed(timeTrial, {"9", "50", "0", "7", "", "10", "10", "0.19"}));
  PutEvent(desk.Disks(), "EV3", timeTrial, third);
}

// Clears StartedProgram first, so that a test which starts the program twice sees what this run
// started and not what an earlier one did.
void Start(Desk& desk, ProgCode code = ProgCode::FromMenu) {
  desk.Shared.ProgCode = code;
  desk.StartedProgram.reset();
  desk.Start(RunEvMerge, ProgramName::EvMerge);
}

// The series must already be on the disk. The second race is typed in lower case with its
// extension, and a field is left empty before EV3, which still counts as race #3. The last key
// leaves the options dialog open on its output group.
void OpenOptions(Desk& desk, const std::string& files = "EV1<Tab>ev2.pre<Tab><Tab>EV3") {
  Start(desk);
  desk.Type("<Enter>Tour<Tab>2026<Tab>" + files + "<Enter>");
}

// Cuts trailing blanks so that expected rows can be written without padding to the screen's width.
std::string Row(const Desk& desk, int row) { return std::string(TrimCtl(desk.Row(row), Trim::Right)); }

TEST(EvMerge, TotalsAreExactAndWhoeverMissesAnEventIsLeftOut) {
  Desk desk;
  PutSeries(desk);
  OpenOptions(desk);
  // Leaves the output at its first choice, the screen, and changes the fourth group alone.
  desk.Type("<Tab><Tab><Tab><Down><Down><Enter>");
  EXPECT_EQ(STRIP(desk.Row(1)), "Tour   2026");
  EXPECT_THAT(
      (std::vector{Row(desk, 3), Row(desk, 4), Row(desk, 5), Row(desk, 6), Row(desk, 7)}),
      ElementsAre(" PLACE  BIB#        NAME               EVENT     TIME      TOTAL TIME",
                  "  1        7  LEE                        1      19:59.99",
                  "                                         2      20:00.1",
                  "                                         3      20:00.19   1:00:00.28", std::string(79, '-')));
  // An entrant takes four rows, one for each race and a rule, so the second one's total is on row
  // 4 + 4 + 2 = 10 and EVA, the fourth, begins on row 4 + 3 * 4 = 16. The empty row 20 shows that
  // nobody follows her.
  EXPECT_THAT(desk.Row(10), HasSubstr("1:00:00.29"));
  EXPECT_THAT(desk.Row(16), HasSubstr("4        4  EVA"));
  EXPECT_EQ(Row(desk, 20), "");
  // Seven records of 71 bytes, with 11 for each of the three times: the eight entrants of the
  // first race less the one without a bib. KIM comes first although LEE won, so this file is in
  // the order of entry, not of place.
  EXPECT_THAT(desk.Files().Get("/races/EV1.STG").value(),
              AllOf(testing::SizeIs(7 * (11 * 3 + 38)),
                    testing::StartsWith("  12KIM                       20:00.01   20:00.08   20:00.2  1:00:00.29")));

  desk.Type("<Enter>");
  EXPECT_THAT(desk.Text(),
              AllOf(HasSubstr("PLACING BY CATEGORIES"), HasSubstr("MEN'S MASTERS"), HasSubstr("WOMEN'S OPEN")));
  // Back in the file dialog the answers are still filled in, while the combined file, which served
  // the results just shown, is gone.
  desk.Type("<Enter><Tab><Enter>");
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr(kFileDialog), HasSubstr("Tour"), HasSubstr("EV3")));
  EXPECT_FALSE(desk.Files().Get("/races/EV1.STG"));
  desk.Type("<Esc><Esc><Enter>");
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromSeries);
  // The last race named is handed on as the current file.
  EXPECT_EQ(desk.Shared.FileName, "EV3");
}

// The places of the file's lines, and the bib of each line that is not one of the tied pair's.
std::string PlacesInTxt(const Desk& desk) {
  // For the default options this gives "1#7 2 3 4#4 " for the overall list, then "1#7 " for LEE's
  // category and "1 2 3#4 " for the women's. Bibs 12 and 3 are left out because the tests do not
  // settle which of the tied pair is listed first. The file must exist, and its lines must have at
  // least eight characters, or value() or substr() throws.
  std::string places;
  std::istringstream lines(desk.Files().Get("/races/EV1.TXT").value());
  for (std::string line; std::getline(lines, line);) {
    const std::string bib = STRIP(line.substr(8, 4));
    places += STRIP(line.substr(1, 4)) + (bib == "12" || bib == "3" ? " " : "#" + bib + " ");
  }
  return places;
}

TEST(EvMerge, TheOptionsDecideThePlacesOverallAndByCategory) {
  // By default the tied pair get places 2 and 3. Sharing a place gives 2 2 and then 4, or 2 2 3
  // when the last group says that no place is skipped. Places typed on the adjustment screen carry
  // over to the category, where 2 2 4 becomes 1 1 3. The last case marks the lower category before
  // the one above it, and the women are then listed ahead of LEE: the order of marking counts.
  const std::pair<const char*, const char*> cases[] = {
      {"<Enter>", "1#7 2 3 4#4 1#7 1 2 3#4 "},
      {"<Tab><Tab><Tab><Up><Enter>", "1#7 2 2 4#4 1#7 1 1 3#4 "},
      {"<Tab><Tab><Tab><Up><Tab><Tab><Down><Enter>", "1#7 2 2 3#4 1#7 1 1 2#4 "},
      {"<Tab><Tab><Tab><Down><Enter><Down>2<F7>", "1#7 2 2 4#4 1#7 1 1 3#4 "},
      {"<Tab><Tab><Tab><Down><Enter>1<F7>2<Down>2<F7>", "1#7 2 2 4#4 1#7 1 1 3#4 "},  // The tie has places 2 and 3.
      {"<Tab><Up><Tab><Down><Enter>", "1#7 2 3 4#4 "},
      {"<Tab><Down><Tab><Down><Enter><Down><Down> <Up> <Enter>", "1 2 3#4 1#7 "},
  };
  for (const auto& [keys, places] : cases) {
    Desk desk;
    PutSeries(desk);
    OpenOptions(desk);
    desk.Type(kToTxt + keys);
    EXPECT_EQ(PlacesInTxt(desk), places) << keys;
  }
}

TEST(EvMerge, TheLastEventNamesTheCategoriesIfTheyAreThoseOfTheFirst) {
  // LEE is 51 and so falls in the group whether it begins at 40 or 45. Only the heading can
  // differ: equal limits take the last race's name, and changed limits keep the first race's.
  for (const auto& [ageFrom, heading] : {std::pair{"40", "  MEN'S VETERANS"}, {"45", "  MEN'S MASTERS"}}) {
    Desk desk;
    PutSeries(desk);
    Event last = RoadRace();
    last.Settings.CatList.Ages[1] = {ageFrom, "99", "VETERANS"};
    PutEvent(desk.Disks(), "EV2", last, {Runner("7", "", "20", "0")});
    OpenOptions(desk, "EV1<Tab>EV2");
    desk.Type("<Tab><Down><Enter>");
    EXPECT_EQ(Row(desk, 4), heading);
  }
}

TEST(EvMerge, TheFullFileHasTheFirstLegsExtraColumns) {
  const Event relay =
      MakeEvent({.NumLegs = 2, .NumExtraCols = 2, .BlanksCode = {.ExtraCols = true}, .ColLabel = {"CLUB", "NAT"}});
  Desk desk;
  for (const char* name : {"EV1", "EV2"}) {
    // The clock at the end of the second leg, 21:00.5, is the time for the race, and the 10:00 of
    // the first leg is not added to it. Two such races make 42:01. AC and NOR belong to the first
    // leg, X and Y to the second, and the latter must not appear in the file.
    PutEvent(desk.Disks(), name, relay,
             {Timed(relay, {"5", "OWLS", "AC", "NOR", "", "10", "0", "X", "Y", "", "21", "0.5"})});
  }
  OpenOptions(desk, "EV1<Tab>EV2");
  desk.Type(kToAsc + "<Enter>");
  EXPECT_THAT(desk.Files().Get("/races/EV1.ASC").value(),
              testing::EndsWith("\t PLACE  BIB#        NAME              CLUB NAT   EVENT     TIME      TOTAL TIME\r\n"
                                "\t1\t   5\tOWLS\tAC\tNOR\t1\t   21:00.5\r\n"
                                "\t\t\t\t\t\t2\t   21:00.5\t   42:01\r\n\r\n\r\n"));
  EXPECT_THAT(desk.Row(25), HasSubstr("End . . . To continue:  <ENTER>"));

  // There are no categories, so there is nothing to list.
  desk.Type("<Enter><Tab><Enter><Enter><Tab><Down><Enter>");
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr(kLeaveBox), Not(HasSubstr("SENDING"))));
}

TEST(EvMerge, APrinterFaultCostsNoAdjustment) {
  Desk desk;
  // Short pages spread the four entrants over two, so that the retry has to deliver more than one
  // page.
  desk.Shared.LinesPerPage = 20;
  desk.Printer.Ready = false;
  desk.Printer.Fails = true;
  PutSeries(desk);
  OpenOptions(desk);
  desk.Type(kToPrinter + "<Tab><Up><Tab><Tab><Down><Enter><Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("Printer Not Ready"));
  desk.Printer.Ready = true;
  // The printer is ready again but still fails while printing, so this second fault comes after
  // the adjustment has been typed. The next Enter goes straight on to the printing, without asking
  // for the places again.
  desk.Type("<Enter><Down>2<F7>");
  EXPECT_THAT(desk.Text(), HasSubstr("Printer Not Ready"));
  desk.Printer.Fails = false;
  desk.Type("<Enter>");
  EXPECT_THAT(desk.Row(9), HasSubstr("PRINTING COMPLETED"));

  // A single job with both pages: the failed attempts left none of their own.
  ASSERT_EQ(desk.Printer.Jobs.size(), 1U);
  const std::vector<PrintedPage>& pages = desk.Printer.Jobs[0].Pages;
  ASSERT_EQ(pages.size(), 2U);
  EXPECT_EQ(pages[1][2], "Page  2");
  EXPECT_THAT(pages[1][7], testing::StartsWith("  2  "));
}

TEST(EvMerge, BackingOutOfAScoringRunLeadsWhereItShould) {
  // Chooses to pick the categories by hand, which puts the selection screen between the options
  // and the output.
  const std::string selecting = "<Tab><Tab><Down><Enter>";
  // Escape goes back one stage where there is one, and elsewhere brings up a box whose first
  // choice stays and whose second leads to the menu. Leaving the selection with nothing marked
  // brings such a box too.
  const std::pair<std::string, const char*> cases[] = {
      {"<Esc>", kFileDialog},
      {selecting + "<Esc><Up><Enter>", "OVERALL PLACING"},
      {selecting + "<Enter><Enter>", "SELECT CATEGORIES"},
      {selecting + "<Enter><Tab><Enter>", kMenu},
      {kToPrinter + selecting + " <Enter><Esc>", "SELECT CATEGORIES"},
      {kToPrinter + "<Tab><Up><Tab><Down><Enter><Esc><Esc>", kFileDialog},
      {"<Tab><Tab><Tab><Down><Enter><Esc><Esc>", "PLACING ADJUSTMENT SCREEN"},
      {"<Tab><Tab><Tab><Down><Enter><Esc><Tab><Enter>", kMenu},
  };
  for (const auto& [keys, shown] : cases) {
    Desk desk;
    PutSeries(desk);
    OpenOptions(desk);
    desk.Type(keys);
    EXPECT_THAT(desk.Text(), HasSubstr(shown)) << keys;
  }
}

TEST(EvMerge, AnIndexThatCardEntryLeftUnfinishedIsMadeAgain) {
  Desk desk;
  PutSeries(desk);
  LeaveIndexUnfinished(desk.Disks(), "EV3");
  OpenOptions(desk);
  desk.Type(kToTxt + "<Enter>");
  // The same places as with a sound index, and no box to answer on the way, since a box would have
  // held up the file that is read here.
  EXPECT_EQ(PlacesInTxt(desk), "1#7 2 3 4#4 1#7 1 2 3#4 ");
}

// A later race whose entrants were renumbered, with the old index still beside them: as a save in the spreadsheet or a
// permanent sort left it when it stopped. Opening the race makes the index anew before anyone is looked up.
TEST(EvMerge, ALaterRaceThatOwesItsIndexOrASortIsPaidBeforeItIsScored) {
  for (const char* owed : {"/races/.EV2.index", "/races/EV2.$$S"}) {
    Desk desk;
    PutSeries(desk);
    // The same entrants in reverse, but for the blank bib. By the old order bib 12 is the fifth
    // entrant, where 21, who has no time, now stands, so a lookup by the old index would change
    // the results.
    std::vector<std::string> renumbered = {Runner("4", "", "25", "0"),   Runner("12", "", "20", "0.08"),
                                           Runner("7", "", "20", "0.1"), Runner("3", "", "20", "0.07"),
                                           Runner("21", "", "", ""),     Runner("22", "", "1", "0"),
                                           Runner("", "", "1", "0")};
    desk.Files().Put("/races/EV2", EntryFileBytes(RoadRace().Layout, renumbered));
    desk.Files().Put(owed, std::string(owed).ends_with(".index") ? "1\r\n" : "");
    OpenOptions(desk);
    desk.Type(kToTxt + "<Enter>");
    EXPECT_EQ(PlacesInTxt(desk), "1#7 2 3 4#4 1#7 1 2 3#4 ") << owed << desk.Text();
    // The mark must go once the debt is paid, or the next opening would take the index or sort as
    // still owed.
    EXPECT_FALSE(desk.Files().Get(owed)) << owed;
  }
}

// The series' file with another count in its header, and what is left of it after so many records.
std::string Spoilt(const std::string& file, int count, double records) {
  // Works on a desk of its own and returns only bytes, so the caller's files are untouched. The
  // count includes the header: 9 fits the first race's eight entrants, and 1 means none.
  // Fractional records cut the file in the middle of one. The width is that of the road race, so
  // this suits EV1 and EV2 but not the time trial EV3.
  Desk desk;
  PutSeries(desk);
  const int width = RoadRace().Layout.TotalWidth();
  std::string bytes = desk.Files().Get("/races/" + file).value();
  bytes.replace(0, width, EntryHeader({count}, width));
  return bytes.substr(0, static_cast<std::size_t>(width * records));
}

// A time for the untimed entrant of that bib, as a save writes it before merging it.
std::string UnmergedTime(int bib) {
  // The scratch event is called EV, but the bytes are stored by the tests under EV1 or EV2. The
  // bib must be that of an entrant without a time there: 22 in the first race, 21 in the second.
  Desk desk;
  WriteTimeFile(desk.Disks(), "EV", {TimeFileKind::Regular, 1}, {1, {{"", FitRight(bib, 4), " 0 030.00"}}});
  return desk.Files().Get("/races/EV.TM1").value();
}

// An index that knows only the first two of the second event's entrants.
std::string IndexOfTwo() {
  // These two stand first in the real second race as well, so the index agrees with that file as
  // far as it goes and is merely short.
  Desk desk;
  PutEvent(desk.Disks(), "EV", RoadRace(), {Runner("22", "", "1", "0"), Runner("21", "", "", "")});
  return desk.Files().Get("/races/EV.dx1").value();
}

// The second event with its entrants, none of whom has a time yet.
std::string Untimed() {
  Desk desk;
  PutEvent(desk.Disks(), "EV", RoadRace(), {Runner("22", "", "", ""), Runner("3", "", "", "")});
  return desk.Files().Get("/races/EV").value();
}

// What the screen shows outside the columns of the message boxes, which is nothing when a box stands alone.
std::string BesideTheBox(const Desk& desk) {
  // Boxes take columns 19 to 61. This joins what stands in columns 1 to 18 and 62 to 80 of each
  // row, so leftovers of an earlier screen or a line that overruns its frame make the result
  // non-empty.
  std::string beside;
  for (int row = 1; row <= kScreenRows; ++row) {
    beside += STRIP(TextAt(desk.Cells(), {row, 1}, 18)) + STRIP(TextAt(desk.Cells(), {row, 62}, 19));
  }
  return beside;
}

// Each line of the box ends at its frame.
void ExpectWithinTheFrame(const Desk& desk, int firstLine) {
  // Checks four rows for the frame in columns 19 and 61 and for a blank in column 60. A line that
  // is one character too long fills that blank before it damages the frame.
  for (int row = firstLine; row < firstLine + 4; ++row) {
    EXPECT_EQ(TextAt(desk.Cells(), {row, 19}, 1), "│") << desk.Text();
    EXPECT_EQ(TextAt(desk.Cells(), {row, 60}, 2), " │") << desk.Text();
  }
}

TEST(EvMerge, AnEventThatCannotBeScoredIsExplainedAndNoFileChanges) {
  // No bytes means that the file is absent, and an empty string that it is there but empty, which
  // the program reports differently. A file that cannot be found is named as typed, ev2, since the
  // disk has no spelling to offer; one that is found is named EV2.
  const struct {
    std::string File;
    std::optional<std::string> Bytes;
    std::vector<std::string> Shown;
  } cases[] = {
      {"EV1", "", {"Can't find any records"}},
      {"EV1", Spoilt("EV1", 1, 1), {"Can't find any records"}},
      {"EV1", " 9", {"missing or corrupted"}},
      {"EV1", Spoilt("EV1", 9, 5.5), {"missing or corrupted"}},
      {"EV1", Spoilt("EV1", 9, 8), {"missing or corrupted"}},
      {"EV1.TM1", UnmergedTime(22), {"Typed times of race #1 have not", "  22  ", "File: EV1", "Go Back"}},
      {"EV2", "", {"Data File of race #2.", "File: EV2"}},
      {"EV2", Spoilt("EV2", 1, 1), {"Data File of race #2."}},
      {"EV2", Spoilt("EV2", 8, 4.5), {"Main Data File of race #2", "missing or corrupted"}},
      {"EV2", std::nullopt, {"Main Data File of race #2", "can't be found.", "File: ev2"}},
      {"EV2", Untimed(), {"Nobody in race #2 has a final", "File: EV2"}},
      {"EV2.TM1", UnmergedTime(21), {"Typed times of race #2 have not", "  21  ", "File: EV2", "Go Back"}},
      {"EV2.dx1", IndexOfTwo(), {"index file of race #2 lacks"}},
      {"EV1", std::nullopt, {"File not found"}},
      {"EV2.PRE", std::nullopt, {"Information file of", "race #2 can't be found.", "File: ev2.PRE"}},
      {"EV3.PRE", "1,", {"Information file of", "race #3 is corrupted.", "File: EV3.PRE"}},
      {"EV3.dx1", std::nullopt, {"index file of race #3 is", "re-indexing.", "File: EV3.dx1"}},
  };
  for (const auto& [file, bytes, shown] : cases) {
    Desk desk;
    PutSeries(desk);
    // The result is ignored because some cases add a file, such as a time file, that the series
    // does not have. Without bytes to put back, the removal is itself the damage.
    std::ignore = desk.Files().Remove("/races/" + file);
    if (bytes) desk.Files().Put("/races/" + file, *bytes);
    // Taken after the damage and before the program runs, so that any repair, deletion or
    // half-written result shows up as a difference.
    const auto before = desk.Files().AllFiles();
    OpenOptions(desk);
    desk.Type(kToTxt + "<Enter>");
    for (const std::string& text : shown) EXPECT_THAT(desk.Text(), HasSubstr(text)) << file;
    EXPECT_EQ(BesideTheBox(desk), "") << file;
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr(kFileDialog));
    EXPECT_EQ(desk.Cursor().At.Row, 8);
    auto after = desk.Files().AllFiles();
    // The combined file may already have been begun when a later race turns out to be unusable, so
    // it alone is left out of the comparison.
    after.erase("/races/EV1.STG");
    EXPECT_EQ(after, before);
  }
}

// The second event is typed as ev2.pre, and is EV2 on the disk.
TEST(EvMerge, ABoxAboutALaterEventNamesItsFileAsTheDiskSpellsItWithinTheFrame) {
  const std::string longName = "LongEventName_abcdefghijklmnopqrstuvwxyz";
  const struct {
    std::string File;
    std::optional<std::string> Bytes;
    std::vector<std::string> Shown;
    std::string Files = "EV1<Tab>ev2.pre<Tab><Tab>EV3";
  } cases[] = {
      {"EV2.PRE", "1,", {"race #2 is corrupted.", "File: EV2.PRE"}},
      {"EV2.dx1", "damaged", {"index file of race #2 is", "File: EV2.dx1"}},
      {longName + ".PRE", "1,", {"race #2", "File: ..." + longName.substr(16) + ".PRE"}, "EV1<Tab>" + longName},
  };
  for (const auto& [file, bytes, shown, files] : cases) {
    SCOPED_TRACE(file);
    Desk desk;
    PutSeries(desk);
    std::ignore = desk.Files().Remove("/races/" + file);
    if (bytes) desk.Files().Put("/races/" + file, *bytes);
    OpenOptions(desk, files);
    desk.Type(kToTxt + "<Enter>");
    for (const std::string& text : shown) EXPECT_THAT(desk.Text(), HasSubstr(text));
    EXPECT_EQ(BesideTheBox(desk), "");
    ExpectWithinTheFrame(desk, 17);
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr(kFileDialog)) << "in one box";
  }
}

// Scoring only reads, so whatever call fails can be tried again, and the series is then scored as if it had not.
TEST(EvMerge, AFailedCallWhileCombiningIsToldOnItsOwnAndCanBeTriedAgain) {
  const std::pair<FileFault, std::vector<std::string>> cases[] = {
      {{.Only = FileCall::Open, .PathEnd = "EV2.dx1"}, {"Unable to open the index file", "race #2", "File: EV2.dx1"}},
      {{.Only = FileCall::Read, .PathEnd = "/EV2"},
       {"Device I/O Error", "reading the Main Data File", "of race #2.", "File: EV2"}},
      {{.Only = FileCall::Read, .PathEnd = "EV3.PRE", .Code = FileCode::NotReady},
       {"Disk not ready", "Information file of race #3", "File: EV3.PRE"}},
  };
  for (const auto& [fault, shown] : cases) {
    SCOPED_TRACE(fault.PathEnd);
    Desk desk;
    PutSeries(desk);
    OpenOptions(desk);
    // Injected once the options are open, so that it strikes the scoring and not the dialogs
    // before it. It is not lasting, so the Enter that chooses to try again succeeds.
    desk.Files().Inject(fault);
    desk.Type(kToTxt + "<Enter>");
    for (const std::string& text : shown) EXPECT_THAT(desk.Text(), HasSubstr(text));
    EXPECT_EQ(BesideTheBox(desk), "");
    ExpectWithinTheFrame(desk, 12);
    desk.Type("<Enter>");
    EXPECT_EQ(PlacesInTxt(desk), "1#7 2 3 4#4 1#7 1 2 3#4 ");
  }
}

// The operator who gives up has been told why, and is told nothing more: the index is sound, and so is the entry file.
TEST(EvMerge, GivingUpAfterAFailedCallBringsNoOtherBox) {
  const FileFault faults[] = {
      {.Only = FileCall::Open, .PathEnd = "EV2.dx1", .Code = FileCode::AccessDenied, .Lasting = true},
      {.Only = FileCall::Read, .PathEnd = "/EV2", .Lasting = true},
  };
  for (const FileFault& fault : faults) {
    SCOPED_TRACE(fault.PathEnd);
    Desk desk;
    PutSeries(desk);
    OpenOptions(desk);
    desk.Files().Inject(fault);
    desk.Type(kToTxt + "<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr("race #2"));
    // A further message would ring the bell again, so an equal count shows that none came,
    // whatever its wording.
    const int bells = desk.Bells;
    desk.Type("<Tab><Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr(kFileDialog));
    EXPECT_THAT(desk.Text(), Not(HasSubstr("re-indexing")));
    EXPECT_EQ(desk.Bells, bells);
  }
}

// As a save leaves them when it stops between the time file and the entry file.
TEST(EvMerge, TimesThatNeverReachedTheEntrantsAreScoredWithoutOnceTheOperatorSaysSo) {
  for (const char* file : {"EV1.TM1", "EV2.TM1"}) {
    Desk desk;
    PutSeries(desk);
    // Character 2 of the name is the race's number. Had the loose time been counted, its owner
    // would have had a time in all three races and beaten LEE, so the unchanged places show that
    // it was not.
    desk.Files().Put(std::string("/races/") + file, UnmergedTime(file[2] == '1' ? 22 : 21));
    OpenOptions(desk);
    desk.Type(kToTxt + "<Enter><Tab><Enter>");
    EXPECT_EQ(PlacesInTxt(desk), "1#7 2 3 4#4 1#7 1 2 3#4 ") << file;
  }
}

TEST(EvMerge, AFailedFileCallIsToldAndNeverGivesOtherResults) {
  ForEachFileFault([](const FileFault& fault) {
    if (fault.Lasting) return false;  // The run stops at the first failure.
    Desk desk;
    PutSeries(desk);
    // An older result under the same name, by which a run that replaced the file can be told from
    // one that left it alone.
    desk.Files().Put("/races/EV1.TXT", "older");
    OpenOptions(desk);
    desk.Files().Inject(fault);
    desk.Type(kToTxt + "<Enter>");
    const bool struck = desk.Files().FaultStruck();
    // The bell must ring exactly when the fault affected the run. A fault in listing a folder is
    // exempt from this, though not from the check of the results below.
    if (!desk.Files().FaultStruckListing()) {
      EXPECT_EQ(desk.Bells > 0, desk.Files().FaultMattered()) << fault.After;
    }
    desk.Files().Stop(Crash::PowerCut);
    // A silent run must have left full results, even after the power cut. A run that reported a
    // failure may leave the older file, but if it replaced it, the new one must be complete and
    // right too.
    if (desk.Bells == 0 || desk.Files().Get("/races/EV1.TXT") != "older") {
      EXPECT_EQ(PlacesInTxt(desk), "1#7 2 3 4#4 1#7 1 2 3#4 ") << fault.After;
    }
    return struck;
  });
}

TEST(EvMerge, TheAnswersOutlastAVisitToTheChooser) {
  Desk desk;
  Start(desk);
  // The answers are parked in STAGE.TMP while the chooser runs. The extension of EV1.X is dropped
  // there, and the empty second name is written as an empty string, so that EV3 returns to its own
  // field.
  desk.Type("<Enter>Tour<Tab>2026<Tab>EV1.X<Tab><Tab>EV3<Tab><Tab><Tab><Tab><Tab><Tab>OLD<Tab><Tab><Enter>");
  EXPECT_EQ(desk.StartedProgram, "PathPick");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::PickForStageScoring);
  EXPECT_EQ(desk.Shared.DirName, "OLD\\");
  EXPECT_THAT(desk.Files().Get("/races/STAGE.TMP").value(),
              testing::StartsWith("\"Tour\",\"2026\",1\r\n\"EV1\"\r\n\"\"\r\n\"EV3\"\r\n"));

  // The chooser's folder replaces the one typed, while the other answers come back from the file,
  // which is then deleted.
  desk.Shared.DirName = "NEW\\";
  Start(desk, ProgCode::PickedFile);
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr("Tour"), HasSubstr("2026"), HasSubstr(" EV3 "), HasSubstr("NEW\\")));
  EXPECT_FALSE(desk.Files().Get("/races/STAGE.TMP"));
  desk.Type("<Esc><Esc><Enter>");

  // A file that breaks off after the first answer cannot restore the dialog, so the program falls
  // back to its menu.
  desk.Files().Put("/races/STAGE.TMP", "\"Tour\"");
  Start(desk, ProgCode::PickCancelledAlt);
  EXPECT_THAT(desk.Text(), HasSubstr(kMenu));
}

TEST(EvMerge, CreationAsksBeforeItReplacesAndHandsClonerItsList) {
  Desk desk;
  desk.Shared.DirName = "TOUR\\";
  // A time file alone, without entrants or a description, is enough for the name to count as
  // taken.
  desk.Files().Put("/races/tour/ev3.tm1", "times");
  Start(desk);
  desk.Type("<Down><Enter>EV1<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("at least 2 races"));
  // The names are compared as the files they lead to: ".\ev1" and "EV1" are the same one.
  desk.Type("<Enter><Tab>.\\ev1<Enter>");
  EXPECT_THAT(desk.Text(), HasSubstr("named twice"));
  desk.Type("<Enter><Tab>ev2<Tab><Tab>ev3<Enter>");
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr("existing file by the same"), HasSubstr("TOUR\\EV3")));
  desk.Type("<Esc>");
  EXPECT_THAT(desk.Text(), Not(HasSubstr("Type in the name and date")));

  // Escape on the third race drops "lost" and returns to the second, whose name and date are still
  // there. Going forward again asks for the third anew.
  desk.Type("<Enter><Tab><Enter>Two<Tab>05/02/26<Enter>lost<Esc>");
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr("following file:  EV2"), HasSubstr("05/02/26")));
  desk.Type("<Enter>Three<Enter>");
  EXPECT_EQ(desk.StartedProgram, "Cloner");
  // The count comes first, then the races. EV1 is the pattern to be copied, so it has no name or
  // date of its own.
  EXPECT_EQ(desk.Files().Get("/races/LWCOPY.TMP"),
            "3\r\n\"TOUR\\EV1\",\"\",\"\"\r\n\"TOUR\\ev2\",\"Two\",\"05/02/26\"\r\n\"TOUR\\ev3\",\"Three\",\"\"\r\n");

  Start(desk, ProgCode::BackFromSeries);
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr("FILE CREATION"), HasSubstr(" EV1 "), HasSubstr(" ev3 ")));
  EXPECT_FALSE(desk.Files().Get("/races/LWCOPY.TMP"));
  desk.Type("<Esc><Esc><Enter>");

  // Cut off within the second race: the dialog still opens, with the one name that was read whole.
  desk.Files().Put("/races/LWCOPY.TMP", "3\r\n\"TOUR\\EV1\",\"\",\"\"\r\n\"TOU");
  Start(desk, ProgCode::BackFromSeries);
  EXPECT_THAT(desk.Text(), AllOf(HasSubstr("FILE CREATION"), HasSubstr(" EV1 ")));
}

// A name must leave room for the files beside it, as typed: 231 bytes do, and 232 do not, an extension included. The
// box leads back to the field, which keeps the name to be shortened.
TEST(EvMerge, ANameTooLongForTheFilesBesideItIsRefusedAsItIsTyped) {
  // The limit holds in scoring as well as in creation. In the last case 228 letters and the four
  // of ".PRE" make 232, one too many.
  const struct {
    std::string Keys;
    std::string Name;
    bool Fits;
  } cases[] = {
      {"<Enter>Tour<Tab>2026<Tab>EV1<Tab>", std::string(232, 'N'), false},
      {"<Down><Enter>EV1<Tab>", std::string(232, 'N'), false},
      {"<Down><Enter>EV1<Tab>", std::string(231, 'N'), true},
      {"<Down><Enter>EV1<Tab>", std::string(228, 'N') + ".PRE", false},
  };
  for (const auto& [keys, name, fits] : cases) {
    SCOPED_TRACE(keys + std::to_string(name.size()));
    Desk desk;
    Start(desk);
    desk.Type(keys + name + "<Enter>");
    EXPECT_EQ(desk.Text().find("The file name is too long.") == std::string::npos, fits);
    if (fits) continue;
    desk.Type("<Enter>");
    EXPECT_THAT(desk.Text(), HasSubstr(kFileDialog));
    EXPECT_EQ(desk.Cursor().At.Row, 8);
    EXPECT_GE(desk.Cursor().At.Col, 59);
    EXPECT_EQ(TextAt(desk.Cells(), {8, 59}, 1), "◄") << "the name typed is kept";
    EXPECT_FALSE(desk.StartedProgram);
  }
}

// The name of the second event is cut at its start where it would run off the screen or over the frame of the box.
TEST(EvMerge, ALongNameOrFolderStaysWithinTheScreenAndTheBoxWhileEventsAreMade) {
  // The folder has 73 characters, so the path has 77 with EV2 and 97 with the longer name. The
  // prompt takes 19 columns with its dots, and the last 60 characters of the path bring the row to
  // 79.
  const std::string folder = "races of the " + std::string(60, 'x');
  for (const std::string name : {"EV2", "SpringRaceAtTheHill2026"}) {
    SCOPED_TRACE(name);
    Desk desk;
    desk.Shared.DirName = folder + "\\";
    desk.Files().Put("/races/" + folder + "/" + name + ".tm1", "times");
    Start(desk);
    desk.Type("<Down><Enter>EV1<Tab>" + name + "<Enter>");
    const std::string path = UpCase(folder + "\\" + name);
    EXPECT_EQ(desk.Row(25), " Existing file: ..." + path.substr(path.size() - 60));
    desk.Type("<Tab><Enter>");
    // Up to 15 characters are shown whole. The longer name has 23, so its last 12 follow three
    // dots: "...TTHEHILL2026", again 15.
    EXPECT_THAT(desk.Row(14),
                HasSubstr(name.size() > 15 ? "file:  ..." + UpCase(name).substr(name.size() - 12) : "file:  " + name));
    EXPECT_EQ(TextAt(desk.Cells(), {14, 74}, 2), " ║");
  }
}

}  // namespace
}  // namespace lapwell::series
