/*
 * Leads the operator through EvMerge as a chain of steps, each of which returns the next step or
 * the program to start. Begin picks the first step by the code with which the program was entered.
 * From the menu the way goes through OpenFileDialog and AskFiles either to StartScoring or to
 * StartCreation, AskNamesAndDates and StartCloner. RunEvMerge builds a new Merge on each run, so
 * answers outlive a switch of program only through the two handover files.
 */
#include "series/ev_merge.h"

#include <algorithm>
#include <tuple>

#include "forms/filing.h"
#include "forms/owed_marks.h"
#include "placing/leave.h"
#include "placing/select_categories.h"
#include "series/event_copy.h"
#include "series/merge_steps.h"
#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::series {
namespace {

Step<Merge> StartCloner(Merge& merge) {
  WriteCopyListFile(merge.Program.Disks, merge.ToCreate);
  ProcessingFilesBox(merge.Program.Console);
  return StartProgram{ProgramName::Cloner};
}

Step<Merge> AskNamesAndDates(Merge& merge) {
  // Entry 0 is the source and is not asked about. Any result but Ok goes back one event: from
  // event 3 to event 2, and from event 1 to the file dialog, as the index then reaches 0.
  for (std::size_t event = 1; event < merge.ToCreate.size();) {
    if (EventNameDateDialog(merge.Program, merge.ToCreate[event]) == DialogResult::Ok) {
      ++event;
    } else if (--event == 0) {
      return OpenFileDialog;
    }
  }
  return StartCloner;
}

Step<Merge> StartCreation(Merge& merge) {
  Program& program = merge.Program;
  merge.ToCreate.clear();
  for (const std::string& path : merge.Paths) merge.ToCreate.push_back({path});
  // This comes before any question about replacing, since a second spelling of the first path
  // would make the source one of the events to be replaced.
  if (NamesOneEventTwice(program.Disks, merge.ToCreate)) {
    SameEventTwiceBox(program.Reporter);
    return OpenFileDialog;
  }
  for (const std::string& path : std::span(merge.Paths).subspan(1)) {
    if (EventExists(program.Disks, path) && !MayReplaceEvent(program, path)) return OpenFileDialog;
  }
  return AskNamesAndDates;
}

Step<Merge> VisitChooser(Merge& merge) {
  WriteStageStateFile(merge.Program.Disks, merge.Answers);
  ClearScreen(merge.Program.Console);
  // The state file does not hold the Mode. Begin sets it again from the code with which the
  // program is entered after the chooser.
  return StartProgram{ProgramName::PathPick,
                      merge.Mode == Mode::Scoring ? ProgCode::PickForStageScoring : ProgCode::PickForStageCreation};
}

Step<Merge> AskFiles(Merge& merge) {
  ClearScreen(merge.Program.Console);
  const DialogResult result = StageFileDialog(merge.Program, merge.Mode, merge.Answers);
  if (result == DialogResult::Cancel) return ShowMenu;
  if (result == kViewDirectory) return VisitChooser;

  merge.Paths = NamedEvents(merge.Answers);
  if (merge.Paths.size() < kMinStageFiles) {
    TooFewEventsBox(merge.Program.Reporter);
    return OpenFileDialog;
  }
  return merge.Mode == Mode::Scoring ? StartScoring : StartCreation;
}

Step<Merge> BackFromChooser(Merge& merge) {
  ReadStageStateFile(merge.Program.Disks, merge.Answers);
  Check(FileKill(merge.Program.Disks, kStageStateFile));
  return AskFiles;
}

// A list that is missing or damaged costs only the names that cannot be read.
Step<Merge> BackFromCloner(Merge& merge) {
  try {
    ReadCopyListFile(merge.Program.Disks, merge.ToCreate);
    Check(FileKill(merge.Program.Disks, kCopyListFile));
  } catch (const Failure&) {
  }
  // The reader takes at most kMaxStageFiles events, so the paths fit into Files. After a failed
  // read, those that were read before it are still filled in.
  std::ranges::transform(merge.ToCreate, merge.Answers.Files.begin(), &ListedEvent::Path);
  return OpenFileDialog;
}

Step<Merge> Begin(Merge& merge) {
  switch (merge.Program.Shared.ProgCode) {
    case ProgCode::BackFromSeries: merge.Mode = Mode::Creation; return BackFromCloner;
    case ProgCode::PickedFileAlt:
    case ProgCode::PickCancelledAlt: merge.Mode = Mode::Creation; return BackFromChooser;
    case ProgCode::PickedFile:
    case ProgCode::PickCancelled: return BackFromChooser;
    default: return ShowMenu;
  }
}

Step<Merge> HandleError(Merge& merge, const Fault<Merge>& fault) {
  const Reporter& reporter = merge.Program.Reporter;
  const Step<Merge>& step = fault.FailedStep;
  // The way out at the end of this function is AskFiles, so a failure in AskFiles itself has to
  // lead elsewhere.
  if (step == BackFromChooser || step == ShowMenu || step == AskFiles) return ShowMenu;
  if (fault.Number == kErrPrinterFault) {
    // Trying again goes to TestPrinter and not to the failed step. From there a finished report is
    // sent as it is, and the events are combined only if there is none yet.
    return PrinterNotReadyBox(reporter, merge.Program.Printer) == RetryChoice::TryAgain ? TestPrinter : ShowMenu;
  }
  if (fault.Number == placing::kErrNoCategoriesSelected) {
    return placing::NoCategoriesSelectedBox(reporter, 1) == RetryChoice::TryAgain ? AskCategories : ShowMenu;
  }
  // The flag is taken down together with the window, so the failure box stands on a clear screen;
  // a repeated CombineEvents sets both up again.
  if (std::exchange(merge.Scoring.Underway, false)) ClearScreen(merge.Program.Console);
  if (ShowFailure(merge.Program, fault.Number, fault.File) == RetryChoice::TryAgain) return step;
  if (merge.Mode == Mode::Scoring) merge.Answers.Focus = kFirstFileField;
  return AskFiles;
}

}  // namespace

Step<Merge> ShowMenu(Merge& merge) {
  Console& console = merge.Program.Console;
  ClearScreen(console);
  if (StageMenu(console, merge.Mode) == DialogResult::Cancel) {
    if (placing::LeavePlacingDialog(console) != placing::Leave::ToMain) return ShowMenu;
    return kToMain;
  }
  if (merge.Mode == Mode::Leave) return kToMain;
  return OpenFileDialog;
}

Step<Merge> OpenFileDialog(Merge& merge) {
  // A work file that cannot be deleted must not bar the one dialog in which its name can be changed.
  if (const std::vector<std::string> named = NamedEvents(merge.Answers); !named.empty()) {
    std::ignore = FileKill(merge.Program.Disks, StageFileName(named.front()));
  }
  merge.Answers.Focus = IsBlank(merge.Answers.EventName) ? kNameField : kFirstFileField;
  return AskFiles;
}

void RunEvMerge(Program& program) {
  Merge merge{program};
  RunFlow(program, merge, {.First = Begin, .OnError = HandleError, .AfterMissingProgram = ShowMenu});
}

}  // namespace lapwell::series
