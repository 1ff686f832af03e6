// The steps from the choice of where the places come from to the report. They are small, so that Try Again repeats only
// what failed and never costs the operator an adjustment.

#include "event/entry_check.h"
#include "forms/entry_messages.h"
#include "forms/status.h"
#include "forms/unmerged_times.h"
#include "placing/adjustment_screen.h"
#include "placing/final_placing.h"
#include "placing/order_notices.h"
#include "placing/send_report.h"
#include "placing/sort_file.h"
#include "placing/team_dialogs.h"
#include "placing/underway.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/file_search.h"

namespace lapwell::placing {
namespace {

const std::string& FileNameOf(const Placing& placing) { return placing.Program.Shared.FileName; }

bool NeedsPlacingPass(const PlacingRun& run) { return !run.UseAutoFile && !run.UseSortFile; }

Next ShowResults(Placing& placing) {
  const Report report = placing.Variant.MakeReport(placing);
  return GoTo(placing, SendReport(placing.Program, report, placing.Options, FileNameOf(placing)));
}

// The sort file only saves adjusting again later, so the operator who cannot have it still gets the results. An older
// one goes before the new one is written, so that a kill or a failed write never leaves an order that the operator has
// just changed; after a failed write it is tried again, and the box tells whether it went.
Next KeepSortFile(Placing& placing) {
  const Disks& disks = placing.Program.Disks;
  const Reporter& reporter = placing.Program.Reporter;
  ClearScreen(placing.Program.Console);
  try {
    RemoveSortFile(disks, FileNameOf(placing));
    WriteSortFile(disks, FileNameOf(placing), placing.Run.Placed, placing.Run.Tied);
  } catch (const Failure& failure) {
    if (SortFileFailedBox(reporter, failure.Number) == RetryChoice::TryAgain) return KeepSortFile;
    SortFileNotKeptBox(reporter, !RemoveSortFile(disks, FileNameOf(placing)));
  }
  return ShowResults;
}

// By the bib that the times were entered for, and the name that goes with that bib.
TiedRacer Describe(const PlacingRun& run, int bibIndex, RecordNumber record) {
  const ColumnLayout& layout = run.Event.Layout;
  const auto field = [&](const Column& column) { return std::string(FieldOf(run.Entries.Record(record), column)); };
  const Column& next = layout.Columns[bibIndex + 1];
  return {field(layout.Columns[bibIndex]),
          field(next.Kind == ColumnKind::Name ? next : layout.Nth(ColumnKind::Name, 1)),
          field(TimeColumnOf(layout, run.By))};
}

Next PlacingPass(Placing& placing) {
  Console& console = placing.Program.Console;
  PlacingRun& run = placing.Run;
  if (!NeedsPlacingPass(run)) return ShowResults;

  ShowActivity(console, " SORTING ");
  const ColumnLayout& layout = run.Event.Layout;
  const std::optional<TimeFile> times = ReadTimeFile(placing.Program.Disks, FileNameOf(placing),
                                                     TimeFileOf(TimeFileKind::Regular, run.Event.Settings, run.By));
  const int firstBib = layout.Find(ColumnKind::Bib).value();
  const int bibIndex = times ? layout.Find(ColumnKind::Bib, times->BibColumn).value_or(firstBib) : firstBib;
  PlacingRules rules{placing.Options.EqualTimes, placing.Options.TieRule};
  if (times) rules.Arrival = ArrivalOrder(*times, run.Entries, layout.Columns[bibIndex]);

  std::optional<Leave> leave;
  bool sortFileWanted = false;
  const Adjuster adjust = [&](TieGroup& group) {
    leave =
        PlacingAdjustmentScreen(console, group, [&](RecordNumber record) { return Describe(run, bibIndex, record); });
    ClearScreen(console);
    if (leave) return false;
    for (const TieRow& row : group.TieRows) run.Tied.insert(row.Record);
    if (group.EndsAtLastFinisher) return true;
    sortFileWanted = !run.By.SplitLeg;
    if (placing.Variant.AnnouncesMoreTies) ShowActivity(console, " CHECKING FOR MORE TIES ");
    return true;
  };
  ShowActivity(console, " PLACING ");
  std::optional<PlacedList> placed = PlaceFinishers(run.Finishers, rules, adjust);
  if (!placed) return GoTo(placing, leave.value());
  run.Placed = std::move(*placed);
  return sortFileWanted ? KeepSortFile : ShowResults;
}

// The team number of everyone who has a place or is about to get one.
std::vector<int> FinishersTeams(const PlacingRun& run, const Progress& progress) {
  std::vector<int> teams;
  const auto add = [&](RecordNumber record) {
    teams.push_back(TeamOf(run, record));
    ReportProgress(progress, static_cast<int>(teams.size()));
  };
  if (NeedsPlacingPass(run)) {
    for (const SortEntry& finisher : run.Finishers) add(finisher.Record);
  } else {
    for (const PlacedEntry& entry : run.Placed) add(entry.Record);
  }
  return teams;
}

Next EliminateTeams(Placing& placing) {
  const TeamExclusion exclusion = placing.Options.TeamExclusion;
  if (exclusion < TeamExclusion::ShortTeams) return PlacingPass;

  Console& console = placing.Program.Console;
  const int teamMembers = placing.Run.Event.Settings.TeamMembers;
  std::vector<int>& teams = placing.Run.EliminatedTeams;
  teams = TeamElimination(FinishersTeams(placing.Run, StartProgress(console, " LOADING: ")), teamMembers);
  if (teams.size() >= kEliminatedTeamLimit) {
    if (!TooManyEliminatedBox(console, teamMembers)) return Restart;
    teams.resize(kEliminatedTeamLimit);
  }
  if (exclusion == TeamExclusion::ShortTeamsListed && !ListEliminatedTeams(console, teams, teamMembers)) return Restart;
  return PlacingPass;
}

Next LoadTimes(Placing& placing) {
  PlacingRun& run = placing.Run;
  run.Finishers =
      LoadFinishers(run.Entries, run.Event.Layout, run.By, StartProgress(placing.Program.Console, "LOADING: "));
  return EliminateTeams;
}

// A sort file that no longer fits gives way to a placing pass.
Next LoadSortFile(Placing& placing) {
  PlacingRun& run = placing.Run;
  std::optional<PlacedList> placed =
      ReadSortFile(placing.Program.Disks, FileNameOf(placing), LoadFinishers(run.Entries, run.Event.Layout, run.By));
  run.UseSortFile = placed.has_value();
  if (!placed) return LoadTimes;
  run.Placed = std::move(*placed);
  return EliminateTeams;
}

bool ReindexForPlacing(Placing& placing, int bibColumn) {
  Program& program = placing.Program;
  ClearScreen(program.Console, 3);
  ShowNotice(program.Console, "Reindexing file for placing preparation.", 8);
  return RebuildIndexOrExplain(program, FileNameOf(placing), placing.Run.Event.Layout, bibColumn);
}

Next LoadAutoFile(Placing& placing) {
  Program& program = placing.Program;
  PlacingRun& run = placing.Run;
  const std::string& fileName = FileNameOf(placing);
  const ColumnLayout& layout = run.Event.Layout;
  const TimeFile times = ReadAutoFile(program.Disks, fileName, run.Event);
  // Only the index of the first bibs is kept up to date as entrants are typed.
  if (times.BibColumn != 1 && !ReindexForPlacing(placing, times.BibColumn)) return Restart;
  if (!Check(FileExists(program.Disks, BibIndexName(fileName, times.BibColumn)))) Raise(kErrIndexCorrupt);
  IndexBlock index;
  if (!OpenIndexOrExplain(program, index, fileName, layout, times.BibColumn)) return Restart;
  // One that is out of date would leave out finishers whom it leads elsewhere, or to nobody.
  if (!IndexMatches(index, run.Entries, layout.Nth(ColumnKind::Bib, times.BibColumn))) {
    index = {};
    if (!ReindexForPlacing(placing, times.BibColumn)) return Restart;
    if (!OpenIndexOrExplain(program, index, fileName, layout, times.BibColumn)) return Restart;
  }
  AutoPlaced placed = PlaceFromAutoFile(times, index, run.Entries, run.Event);
  run.Placed = std::move(placed.Placed);
  if (!placed.RepeatedBibs.empty()) RepeatedBibsBox(program.Reporter, placed.RepeatedBibs);
  return EliminateTeams;
}

Next LoadEntrants(Placing& placing) {
  PlacingRun& run = placing.Run;
  Console& console = placing.Program.Console;
  UnderwayWindow(console, "Final");
  const Disks& disks = placing.Program.Disks;
  run.Entries = ReadEntryFile(disks, FileNameOf(placing), run.Event.Layout.TotalWidth());
  RaiseUnlessSound(CheckEntryFile(run.Entries));
  const std::vector<std::string> unmerged = UnmergedBibs(disks, FileNameOf(placing), run.Event, run.Entries);
  if (!unmerged.empty()) {
    // The question stands on a screen of its own, not over the window that says the placing is underway; that comes
    // back if the placing goes on.
    ClearScreen(console);
    if (!PlacesWithoutTimes(placing.Program.Reporter, UnmergedTimesLines(unmerged))) return Restart;
    UnderwayWindow(console, "Final");
  }
  return run.UseAutoFile ? LoadAutoFile : run.UseSortFile ? LoadSortFile : LoadTimes;
}

// Both files hold final places, so split placing has no use for them.
YesNo Offer(const Placing& placing, SavedOrder kind, const std::string& name) {
  if (placing.Run.By.SplitLeg || !Check(FileExists(placing.Program.Disks, name))) return YesNo::No;
  return SavedOrderDialog(placing.Program.Console, kind);
}

// Whether the sort file still lists exactly those who now have a time. An old one would leave out new finishers.
bool SortFileFits(const Placing& placing) {
  const Disks& disks = placing.Program.Disks;
  const std::string& fileName = FileNameOf(placing);
  const ColumnLayout& layout = placing.Run.Event.Layout;
  if (!Check(FileExists(disks, SortFileName(fileName)))) return false;
  const EntryFile entries = ReadEntryFile(disks, fileName, layout.TotalWidth());
  return ReadSortFile(disks, fileName, LoadFinishers(entries, layout, placing.Run.By)).has_value();
}

Next OfferSortFile(Placing& placing) {
  const bool fits = !placing.Run.By.SplitLeg && SortFileFits(placing);
  const YesNo answer = fits ? SavedOrderDialog(placing.Program.Console, SavedOrder::SortFile) : YesNo::No;
  placing.Run.UseSortFile = answer == YesNo::Yes;
  return answer == YesNo::Cancel ? AskOptions : LoadEntrants;
}

}  // namespace

Next OfferAutoFile(Placing& placing) {
  PlacingRun& run = placing.Run;
  ClearScreen(placing.Program.Console);
  const TimeFileId id = TimeFileOf(TimeFileKind::AutoPlacing, run.Event.Settings, {});
  const YesNo answer = Offer(placing, SavedOrder::AutoFile, TimeFileName(FileNameOf(placing), id));
  run.UseAutoFile = answer == YesNo::Yes;
  return answer == YesNo::Cancel ? Restart : run.UseAutoFile ? LoadEntrants : OfferSortFile;
}

}  // namespace lapwell::placing
