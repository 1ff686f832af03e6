// The steps of a scoring run, from its options to its report. They are written last to first.

#include "event/entry_check.h"
#include "event/event_file.h"
#include "event/open_event.h"
#include "event/times_owed.h"
#include "forms/entry_messages.h"
#include "forms/file_names.h"
#include "forms/status.h"
#include "placing/adjustment_screen.h"
#include "placing/select_categories.h"
#include "placing/send_report.h"
#include "placing/underway.h"
#include "series/merge_steps.h"
#include "series/stage_report.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/file_search.h"

namespace lapwell::series {
namespace {

using placing::Leave;

Step<Merge> SendResults(Merge& merge) {
  const placing::Report& report = merge.Scoring.Report.value();
  merge.Scoring.Underway = false;
  ClearScreen(merge.Program.Console);
  const std::optional<Leave> leave = report.Parts.empty()
                                         ? placing::LeavePlacingDialog(merge.Program.Console)
                                         : SendReport(merge.Program, report, merge.Options, merge.Paths.front());
  if (!leave) return SendResults;
  if (leave == Leave::ToMain) return kToMain;
  return OpenFileDialog;
}

std::string FileLabel(int number) { return "FILE #" + std::to_string(number) + ": "; }

std::vector<placing::PlacedCategory> PlaceStageCategories(const Merge& merge, const placing::PlacedList& placed) {
  if (!ListsCategories(merge.Scoring.First, merge.Options)) return {};
  Console& console = merge.Program.Console;
  const Stage& stage = merge.Scoring.Stage;
  placing::ShowActivity(console, " SORTING ");
  std::vector<placing::CategoryEntry> entries;
  for (const placing::PlacedEntry& entry : placed) entries.push_back({entry, stage.Entry(entry.Record).Category});
  std::vector<placing::PlacedCategory> categories =
      ListedCategories(entries, merge.Options, StartProgress(console, FileLabel(stage.NumEvents)));
  ClearStatusLine(console);
  return categories;
}

Step<Merge> RankStageEntries(Merge& merge) {
  Console& console = merge.Program.Console;
  Scoring& scoring = merge.Scoring;
  placing::ShowActivity(console, " SORTING ");
  std::vector<placing::SortEntry> totals;
  RecordNumber number;
  for (const StageEntry& entry : scoring.Stage.Entries) totals.push_back({++number, entry.Total});

  std::optional<Leave> leave;
  const auto describe = [&](RecordNumber tied) {
    const StageRecord& record = scoring.Stage.Record(tied);
    return placing::TiedRacer{record.Bib, record.Name, record.TotalTime};
  };
  const auto adjust = [&](placing::TieGroup& group) {
    leave = PlacingAdjustmentScreen(console, group, describe);
    return !leave;
  };
  placing::ShowActivity(console, " PLACING ");
  std::optional<placing::PlacedList> placed =
      PlaceFinishers(std::move(totals), {merge.Options.EqualTimes, merge.Options.TieRule}, adjust);
  if (leave == Leave::ToMain) return kToMain;
  if (!placed) return ShowMenu;

  // An adjustment may have changed the order within its group.
  SortByPlace(*placed);
  const std::string title = merge.Answers.EventName + "   " + merge.Answers.EventDate;
  scoring.Report =
      StageReport({title, scoring.First, scoring.Last, scoring.Stage, *placed, PlaceStageCategories(merge, *placed)},
                  merge.Options);
  return SendResults;
}

std::optional<LaterEventProblem> ProblemOf(EntryFinding finding) {
  switch (finding) {
    case EntryFinding::Sound: return std::nullopt;
    case EntryFinding::NoEntrants: return LaterEventProblem::NoEntrants;
    case EntryFinding::Damaged: return LaterEventProblem::Damaged;
  }
  return std::nullopt;
}

// A box about the combining stands on a screen of its own, not over the window that says the placing is underway; that
// comes back if the scoring goes on.
void PutAwayUnderway(Console& console) { ClearScreen(console); }
void ShowUnderway(Console& console) { placing::UnderwayWindow(console, "Stage"); }

bool GoesOnWithoutTimes(Program& program, int number, const std::string& path, std::span<const std::string> bibs) {
  PutAwayUnderway(program.Console);
  if (!ScoresWithoutTimes(program.Reporter, number, SpeltAsOnDisk(program.Disks, path), bibs)) return false;
  ShowUnderway(program.Console);
  return true;
}

// Opened as it was left; an index that cannot be opened at all may be tried again, as any failed call of scoring may.
// CannotOpen once the operator has given up, after the box.
IndexStatus OpenLaterIndex(Program& program, IndexBlock& index, int number, const std::string& path,
                           const ColumnLayout& layout) {
  for (;;) {
    const IndexStatus status = OpenIndexAsLeft(program, index, path, layout, 1);
    if (status != IndexStatus::CannotOpen) return status;
    PutAwayUnderway(program.Console);
    if (IndexNotOpenedBox(program.Reporter, number, SpeltAsOnDisk(program.Disks, BibIndexName(path, 1))) !=
        RetryChoice::TryAgain) {
      return status;
    }
    ShowUnderway(program.Console);
  }
}

// A later race's file whose reading fails is named with its race, as one that is missing or damaged is, and may be read
// again. Nothing when the operator gives up; damage is raised, for the caller to explain as such.
template <class Reading>
auto ReadLaterFile(Program& program, int number, LaterFile file, const std::string& fileName, const Reading& reading)
    -> std::optional<decltype(reading())> {
  for (;;) {
    try {
      return reading();
    } catch (const Failure& failure) {
      if (MeansDamage(failure.Number)) throw;
      PutAwayUnderway(program.Console);
      const std::string spelt = SpeltAsOnDisk(program.Disks, fileName);
      if (LaterFileFailedBox(program.Reporter, number, spelt, file, failure.Number) != RetryChoice::TryAgain) {
        return std::nullopt;
      }
      ShowUnderway(program.Console);
    }
  }
}

// Each finisher of the first event is looked for in every later one, so a later event that cannot be searched whole
// would take finishers out of the series without a word. False, after the box that names the event and the file, when
// it cannot be added, or the operator goes back rather than score without some of its typed times.
bool AddEventFromDisk(Program& program, Scoring& scoring, int number, const std::string& path) {
  using enum LaterEventProblem;
  const Disks& disks = program.Disks;
  const auto refuse = [&](LaterEventProblem problem, const std::string& fileName) {
    PutAwayUnderway(program.Console);
    LaterEventBox(program.Reporter, number, SpeltAsOnDisk(disks, fileName), problem);
    return false;
  };
  program.Shared.FileName = path;
  const std::string description = EventFileName(path);
  if (!Check(FileExists(disks, description))) return refuse(NoDescription, description);
  try {
    std::optional<Event> event =
        ReadLaterFile(program, number, LaterFile::Description, description, [&] { return ReadEventFile(disks, path); });
    if (!event) return false;
    scoring.Last = std::move(*event);
  } catch (const Failure& failure) {
    if (!MeansDamage(failure.Number)) throw;
    return refuse(DamagedDescription, description);
  }
  const ColumnLayout& layout = scoring.Last.Layout;
  if (!Check(FileExists(disks, path))) return refuse(NoEntryFile, path);
  const std::optional<EntryFile> read = ReadLaterFile(program, number, LaterFile::Entries, path,
                                                      [&] { return ReadEntryFile(disks, path, layout.TotalWidth()); });
  if (!read) return false;
  const EntryFile& entries = *read;
  if (const auto problem = ProblemOf(CheckEntryFile(entries))) return refuse(*problem, path);
  const std::vector<std::string> unmerged = UnmergedBibs(disks, path, scoring.Last, entries);
  if (!unmerged.empty() && !GoesOnWithoutTimes(program, number, path, unmerged)) return false;
  if (!AnyFinalTime(entries, layout)) return refuse(NoTimes, path);

  // Opening would make an empty index, in which nobody is found.
  const std::string indexName = BibIndexName(path, 1);
  if (!Check(FileExists(disks, indexName))) return refuse(NoIndex, indexName);
  IndexBlock index;
  const IndexStatus opened = OpenLaterIndex(program, index, number, path, layout);
  if (opened == IndexStatus::CannotOpen) return false;  // The operator has been told, and has given up.
  if (opened != IndexStatus::Ok) return refuse(NoIndex, indexName);
  if (!IndexHoldsEveryBib(index, entries, layout)) return refuse(BibsNotIndexed, indexName);
  AddLaterEvent(scoring.Stage, number, layout, entries, index, StartProgress(program.Console, FileLabel(number)));
  return true;
}

Step<Merge> CombineEvents(Merge& merge) {
  Program& program = merge.Program;
  const Event& first = merge.Scoring.First;
  Stage& stage = merge.Scoring.Stage;
  const int numEvents = static_cast<int>(merge.Paths.size());
  ShowUnderway(program.Console);
  merge.Scoring.Underway = true;

  const EntryFile entries = OpenFirstEntryFile(program.Disks, merge.Paths.front(), first);
  const std::vector<std::string> unmerged = UnmergedBibs(program.Disks, merge.Paths.front(), first, entries);
  if (!unmerged.empty() && !GoesOnWithoutTimes(program, 1, merge.Paths.front(), unmerged)) return OpenFileDialog;
  File stageFile = CreateStageFile(program.Disks, merge.Paths.front());
  stage = CombineFirstEvent(first, entries, numEvents, StartProgress(program.Console, "COMBINING: "));
  WriteStageRecords(stageFile, stage.Records);
  for (int number = 2; number <= numEvents; ++number) {
    const std::string& path = merge.Paths[number - 1];
    if (!AddEventFromDisk(program, merge.Scoring, number, path)) return OpenFileDialog;
    WriteStageRecords(stageFile, stage.Records);
  }
  Check(FileClose(stageFile));
  return RankStageEntries;
}

bool SelectsCategories(const Merge& merge) {
  return merge.Options.SelectedCategories && ListsCategories(merge.Scoring.First, merge.Options);
}

Step<Merge> AskOptions(Merge& merge) {
  const int focus = std::exchange(merge.Scoring.OptionsFocus, kOutputGroup);
  const DialogResult result = StageOptionsDialog(merge.Program.Console, focus, merge.Options);
  return result == DialogResult::Ok ? AskCategories : OpenFileDialog;
}

Step<Merge> AskPrinter(Merge& merge) {
  if (merge.Options.Output != placing::Destination::Printer) return CombineEvents;
  Program& program = merge.Program;
  if (PrinterSetupDialog(program, Window2(program.Console), merge.Options.Print) == DialogResult::Ok) {
    return TestPrinter;
  }
  return SelectsCategories(merge) ? AskCategories : AskOptions;
}

}  // namespace

Step<Merge> TestPrinter(Merge& merge) {
  if (!AwaitPrinter(merge.Program)) return ShowMenu;
  return merge.Scoring.Report ? SendResults : CombineEvents;
}

Step<Merge> AskCategories(Merge& merge) {
  if (!SelectsCategories(merge)) return AskPrinter;
  const placing::CategoryScheme scheme(merge.Scoring.First);
  if (SelectCategoriesDialog(merge.Program.Console, scheme, merge.Options.SelectedCodes) == DialogResult::Ok) {
    return AskPrinter;
  }
  merge.Scoring.OptionsFocus = kCategoryDisplayGroup;
  return AskOptions;
}

Step<Merge> StartScoring(Merge& merge) {
  merge.Holds.resize(merge.Paths.size());
  merge.Scoring = {.First = OpenEvent(merge.Holds.front(), merge.Program.Disks, merge.Paths.front(), EventUse::Read)};
  for (std::size_t i = 1; i < merge.Paths.size(); ++i) {
    // Its boxes name its files as the disk spells them, or else as they were typed.
    std::string path = merge.Paths[i];
    try {
      std::ignore = OpenEvent(merge.Holds[i], merge.Program.Disks, path, EventUse::Read);
    } catch (const Failure& failure) {
      // A later race without a description that can be read stays held, and is explained as it is added.
      if (!MeansDamage(failure.Number) && failure.Number != kErrFileNotFound) throw;
    }
  }
  merge.Program.Shared.FileName = merge.Paths.front();
  return AskOptions;
}

}  // namespace lapwell::series
