// A typist who hits keys at random, in every program, on good and on damaged events, now and then on a failing disk,
// until the power is cut. For a longer run: LAPWELL_TYPIST_SHIFTS=2000 lapwell_tests --gtest_filter='*Typist*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "entry/entry_form.h"
#include "event/bib_index.h"
#include "event/event_file.h"
#include "event/time_columns.h"
#include "event/time_file.h"
#include "grid/time_grid.h"
#include "kit/desk.h"
#include "kit/key_script.h"
#include "kit/raised.h"
#include "kit/sample_events.h"
#include "listing/roster.h"
#include "placing/crew_rank.h"
#include "placing/placer.h"
#include "series/cloner.h"
#include "series/ev_merge.h"
#include "setup/ev_setup.h"
#include "shell/defaults_file.h"
#include "shell/lapwell.h"
#include "shell/path_pick.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

constexpr int kKeysPerShift = 250;

// In the order of ProgramName.
constexpr std::array kPrograms{shell::RunLapwell,  shell::RunPathPick, setup::RunEvSetup,  entry::RunEntryForm,
                               grid::RunTimeGrid,  listing::RunRoster, placing::RunPlacer, placing::RunCrewRank,
                               series::RunEvMerge, series::RunCloner};

// Chance alone would seldom get past a program's first dialogs, so each shift begins with keys that do.
struct Opening {
  // It also names the test, so it may hold only letters and digits. Its first letter and its
  // length set the seeds in BreaksNothing, so a renamed opening works other shifts.
  std::string Name;
  // Alternatives, of which a shift types one.
  std::vector<std::string> Keys;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.Name; }

// RACE and NEXT are the events that WorkShift puts on the disk; NEW is one that it does not.
const Opening kOpenings[] = {
    {"Menu", {"", "d<Enter>", "d<Down><Enter>", "f"}},
    {"Chooser", {"n<Tab><Tab><Tab><Enter>", "n<Tab><Tab><Tab><Enter><Tab><Down>"}},
    {"Setup",
     {"p<Enter>NEW<Enter>", "p<Down><Enter><Enter>", "p<Down><Enter><Enter><F2>", "p<Down><Enter><Enter><F4>"}},
    {"Cards", {"c<Enter>", "c<Down><Enter>", "c<Enter><Ctrl+PgUp>"}},
    {"Entrants", {"s<Enter>", "s<Up><Enter>", "s<Up><Enter><Ctrl+PgDn>"}},
    {"Times", {"s<Down><Enter><Enter><Enter><Enter>", "s<Down><Enter><End><Enter><End><Enter><Down><Enter>"}},
    {"Listing",
     {"l<Enter>", "l<Down><Enter>", "l<Tab><Down><Enter>2<Enter>", "l<Tab><Down><Tab><Down><Enter>1<Enter>"}},
    {"Placing",
     {"f<Enter>", "f<Enter><Enter>", "f<Enter><Down><Enter>", "f<Enter><Up><Tab><Up><Enter>",
      "f<Enter><Tab><Up><Tab><Down><Tab><Down><Enter>", "f<Enter><Tab><Tab><Tab><Down><Tab><Down><Enter>"}},
    {"Series",
     {"m<Enter><Tab><Tab>RACE<Tab>NEXT<Enter>", "m<Enter><Tab><Tab>RACE<Tab>NEXT<Enter><Tab><Tab><Tab><Down><Enter>",
      "m<Down><Enter>RACE<Tab>NEW<Tab>NEXT<Enter>"}},
};

// One generator serves a whole shift, so the order of the draws is part of what a seed means: a
// draw added or moved changes those after it. It is passed by reference, since a copy would deal
// the same numbers again.
class Dice {
 public:
  explicit Dice(unsigned seed) : random_(seed) {}

  // Gives 0 to bound - 1. A bound of 0 would divide by zero, so a caller whose list or text may be
  // empty has to check first.
  int Below(std::size_t bound) { return static_cast<int>(random_() % bound); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  template <class Things>
  auto Any(const Things& things) {
    return things[Below(std::size(things))];
  }

 private:
  std::mt19937 random_;
};

// Of ten keys about four move or confirm, three are commands, two are digits or a point and one is
// another character. <Enter> stands three times among the twelve moving keys, which makes it 4/10
// * 3/12, a tenth of all keys.
std::string AnyKey(Dice& dice) {
  static const std::vector<std::string> moving{"<Enter>", "<Enter>", "<Enter>", "<Tab>",  "<Tab>",   "<Shift+Tab>",
                                               "<Down>",  "<Down>",  "<Up>",    "<Left>", "<Right>", " "};
  static const std::vector<std::string> commands{
      "Esc",      "Esc",       "F1",        "F2",       "F3",         "F4",          "F5",
      "F6",       "F7",        "F7",        "F8",       "F9",         "F10",         "Shift+F2",
      "Shift+F4", "Shift+F5",  "Shift+F6",  "Shift+F9", "Home",       "End",         "PgUp",
      "PgDn",     "PgDn",      "Ins",       "Del",      "Backspace",  "Ctrl+PgUp",   "Ctrl+PgDn",
      "Ctrl+Up",  "Ctrl+Down", "Ctrl+Left", "Ctrl+End", "Ctrl+Enter", "Shift+Enter", "Ctrl+a",
      "Ctrl+i",   "Ctrl+q",    "KP+",       "KP-",      "Ctrl+KP-",   "Alt",         "Alt+f",
      "Alt+e",    "Alt+j",     "Alt+s",     "Alt+t",    "Alt+u",      "Alt+c",       "Alt+d"};
  const int kind = dice.Below(10);
  if (kind < 4) return dice.Any(moving);
  if (kind < 7) return "<" + dice.Any(commands) + ">";
  if (kind < 9) return {dice.Any(std::string_view("01234567891."))};
  return dice.OneIn(20) ? "é" : std::string{dice.Any(std::string_view("abcdeflmnoprstuwx\"*:\\,-"))};
}

// Varies RoadRace's settings within what goes together. The order of the lines matters: the legs
// depend on the interval start, the blanks code on the legs, the categories on the team type.
Event AnyEvent(Dice& dice) {
  EventSettings settings = RoadRace().Settings;
  settings.IntervalStart = dice.OneIn(3);
  settings.NumLegs = dice.Any(std::array{1, 1, 2, 3, settings.IntervalStart ? 7 : 8});
  settings.NumExtraCols = dice.Below(4);
  if (settings.NumLegs > 1) settings.BlanksCode = {dice.OneIn(2), dice.OneIn(2), dice.OneIn(2)};
  settings.TeamType = static_cast<TeamType>(dice.Below(3));
  settings.AnyCategories = settings.TeamType != TeamType::TeamsScored && !dice.OneIn(4);
  settings.NumClasses = dice.Below(3);
  settings.ClassCode = {"M", "W"};
  settings.ClassName = {"MOUNTAIN", "WALK"};
  settings.TeamScoreBy = static_cast<TeamScoreBy>(dice.Below(2));
  settings.TeamMembers = dice.Below(4);
  if (settings.TeamType == TeamType::TeamsScored) {
    settings.AgeCat = false;
    settings.TeamsNamed = true;
    settings.CatList = {CatListType::Teams, {}, {{"1", "HARRIERS"}, {"2", "STRIDERS"}}};
  }
  return MakeEvent(settings);
}

// Few different times, so that there are ties.
void PutRace(Disks& disks, const std::string& name, const Event& event, Dice& dice) {
  // Ten sizes with equal chances, so the largest comes up once in 20 races. With 0 the loop below
  // does nothing.
  std::vector<std::string> records =
      ManyEntrants(event.Layout, dice.Any(std::array{0, 1, 5, 5, 12, 12, 30, 30, 90, dice.OneIn(2) ? 500 : 1609}));
  TimeFile times;
  for (std::string& record : records) {
    const std::string bib(FieldOf(record, event.Layout.Nth(ColumnKind::Bib, 1)));
    // A running total over the record's Minutes columns, each adding 4 to 6: draws of 0, 2 and 1
    // give 4, 10 and 15. The last total goes into the time file.
    int minutes = 0;
    for (const Column& column : event.Layout.Lead()) {
      if (column.Kind == ColumnKind::Bib) SetField(record, column, bib);
      if (column.Kind == ColumnKind::Minutes) SetField(record, column, FitRight(minutes += 4 + dice.Below(3), 2));
      // Rests on the order of ColumnKind: kinds from Age on get a number from 0 to 3. Sex is set
      // afterwards, so its column ends with M or W even if it is one of them.
      if (column.Kind >= ColumnKind::Age) SetField(record, column, FitRight(dice.Below(4), column.ColWidth));
      if (column.Kind == ColumnKind::Sex) SetField(record, column, dice.OneIn(2) ? "M" : "W");
    }
    TimeColumns(record, event);
    times.Rows.push_back({FitRight(static_cast<int>(times.Rows.size()) + 1, 4), bib, FitLeft(FitRight(minutes, 4), 9)});
  }
  PutEvent(disks, name, event, records);
  for (const TimeFileKind kind : {TimeFileKind::Regular, TimeFileKind::AutoPlacing}) {
    if (dice.OneIn(2)) WriteTimeFile(disks, name, {kind, event.Settings.TimeGroups()}, times);
  }
}

void Damage(Desk& desk, Dice& dice) {
  desk.Files().Put("/races/RACE.sor", "   1   2   23   ");
  std::vector<std::pair<HostPath, std::string>> files;
  for (const auto& file : desk.Files().AllFiles()) {
    if (file.first.starts_with("/races/")) files.emplace_back(file);
  }
  // A copy, so the disk sees the changes only through the Put at the end.
  auto [path, bytes] = dice.Any(files);
  // Cuts to any length from nothing to the whole. The + 1 also keeps the bound above 0 for an
  // empty file.
  if (dice.OneIn(3)) bytes.resize(dice.Below(bytes.size() + 1));
  for (int changes = 1 + dice.Below(40); changes > 0 && !bytes.empty(); --changes) {
    bytes[dice.Below(bytes.size())] =
        dice.OneIn(2) ? static_cast<char>(dice.Below(256)) : dice.Any(std::string_view("09 -."));
  }
  desk.Files().Put(path, bytes);
}

// What the programs' own readers make of the event's files. The index is left out, since it can always be made again.
std::set<std::string> Readable(Desk& desk, const std::string& name, const Event& event) {
  std::set<std::string> readable;
  const auto note = [&](const std::string& file, auto read) {
    if (!Raised(read)) readable.insert(file);
  };
  // A scratch block, so that the desk's own defaults are not overwritten.
  SharedBlock defaults;
  note("defaults", [&] { shell::ReadDefaults(desk.Disks(), defaults); });
  note("description", [&] { ReadEventFile(desk.Disks(), name); });
  note("entries", [&] {
    const EntryFile entries = ReadEntryFile(desk.Disks(), name, event.Layout.TotalWidth());
    // An entry count that disagrees with the records makes the file unreadable here, even if the
    // reader raised nothing.
    if (entries.LastRecord() != entries.EntryCount) Raise(kErrShortRead);
  });
  for (const TimeFileKind kind : {TimeFileKind::Regular, TimeFileKind::AutoPlacing}) {
    const TimeFileId id{kind, event.Settings.TimeGroups()};
    note(TimeFileName(name, id), [&] { ReadTimeFile(desk.Disks(), name, id); });
  }
  return readable;
}

void StartNextProgram(Desk& desk) {
  // With no program named yet the search ends at 0, which starts RunLapwell.
  std::size_t next = 0;
  while (desk.StartedProgram && ExecutableName(static_cast<ProgramName>(next)) != *desk.StartedProgram) ++next;
  desk.Start(kPrograms.at(next), static_cast<ProgramName>(next));
}

// One event at a time, with programs started until one stays running, so that the next key finds a
// program to take it.
void Press(Desk& desk, const InputEvent& key) {
  desk.Send({key});
  while (desk.Ended()) StartNextProgram(desk);
}

void WorkShift(const Opening& opening, unsigned seed) {
  Dice dice(seed);
  auto desk = std::make_unique<Desk>();
  const Event event = AnyEvent(dice);
  for (const char* name : {"RACE", "NEXT"}) PutRace(desk->Disks(), name, event, dice);
  shell::WriteDefaults(desk->Disks(), desk->Shared);
  if (!dice.OneIn(8)) desk->InstallHelp();
  desk->Printer.Ready = !dice.OneIn(6);
  if (dice.OneIn(3)) Damage(*desk, dice);
  // Taken after the damage, so that only files which were readable when the typing began are asked
  // for at the end.
  const std::set<std::string> before = Readable(*desk, "RACE", event);

  desk->Shared.FileName = "RACE";
  StartNextProgram(*desk);
  std::string typed = dice.Any(opening.Keys);
  for (const InputEvent& key : KeyEvents(typed)) Press(*desk, key);

  // Decided after the opening's keys, so those run without injected failures.
  const bool failing = dice.OneIn(4);
  if (failing)
    desk->Files().Inject({.After = dice.Below(60),
                          .Code = dice.OneIn(2) ? FileCode::Short : FileCode::DeviceFault,
                          .Lasting = dice.OneIn(2)});
  bool warned = false;  // The operator has been told that going on destroys an event.
  for (int count = 0; count < kKeysPerShift; ++count) {
    const std::string text = desk->Text();
    warned = warned || text.find("select CONTINUE") != std::string::npos;
    // Looked at before the next key can take the message away. ASSERT returns only from WorkShift;
    // HasFailure then ends the loop over the shifts.
    ASSERT_EQ(text.find("Internal Error"), std::string::npos) << typed << '\n' << text;
    const std::string key = AnyKey(dice);
    typed += key;
    for (const InputEvent& part : KeyEvents(key)) Press(*desk, part);
  }

  desk->Files().Stop(static_cast<Crash>(dice.Below(4)));
  if (warned) return;
  const std::set<std::string> after = Readable(*desk, "RACE", event);
  // Only readability counts; the contents are not compared. EXPECT goes on, so that each lost file
  // is named.
  for (const std::string& file : before) EXPECT_TRUE(after.contains(file)) << file << " is lost after " << typed;
}

class RandomTypist : public testing::TestWithParam<Opening> {};

TEST_P(RandomTypist, BreaksNothing) {
  const char* setting = std::getenv("LAPWELL_TYPIST_SHIFTS");
  const int shifts = setting != nullptr ? std::atoi(setting) : 12;
  // No clock is used, so a run can be repeated. Times begins with T, 84 in ASCII, and has 5
  // letters: its shift 3 gets the seed 84500003. Openings with the same first letter need names of
  // different lengths, as Cards and Chooser have, or they would share their seeds.
  const auto first = static_cast<unsigned>(GetParam().Name.front() * 1000000 + GetParam().Name.size() * 100000);
  for (int shift = 0; shift < shifts && !HasFailure(); ++shift) {
    SCOPED_TRACE("shift " + std::to_string(shift));
    WorkShift(GetParam(), first + shift);
  }
}

INSTANTIATE_TEST_SUITE_P(In, RandomTypist, testing::ValuesIn(kOpenings),
                         [](const testing::TestParamInfo<Opening>& test) { return test.param.Name; });

}  // namespace
}  // namespace lapwell
