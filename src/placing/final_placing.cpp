/*
 * Runs the flow of steps and chooses where it resumes after a failure. RunPlacing keeps one
 * Placing for the whole flow, so the options outlast each run of questions. HandleError shows a
 * box and returns the next step, and the other functions are helpers that the question and placing
 * steps share.
 */
#include "placing/final_placing.h"

#include "forms/owed_marks.h"
#include "placing/select_categories.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

void OwnErrorBox(const Reporter& reporter, const MessageLines& lines) {
  Bell(reporter.Console);
  ErrorBox(reporter, lines, HelpPage{5});
}

Next HandleError(Placing& placing, const Fault<Placing>& fault) {
  const Reporter& reporter = placing.Program.Reporter;
  if (fault.Number == kErrWrongProgram) {
    OwnErrorBox(reporter, placing.Variant.WrongProgram);
    return AskOptions;
  }
  if (fault.Number == kErrAutoFileCorrupt) {
    OwnErrorBox(reporter, {"", "Auto Placing file empty or corrupted.", "Start over and don't use Auto Placing."});
    return Restart;
  }
  if (fault.Number == kErrPrinterFault) {
    // Try Again resumes at the printer test, not at the step that failed, so the steps after that
    // test are repeated.
    return PrinterNotReadyBox(reporter, placing.Program.Printer) == RetryChoice::TryAgain ? TestPrinter : Restart;
  }
  if (fault.Number == kErrNoCategoriesSelected) {
    return NoCategoriesSelectedBox(reporter, 2) == RetryChoice::TryAgain ? fault.FailedStep : Restart;
  }
  // This matters when AskOptions follows; Restart sets the focus itself.
  placing.Focus = kFocusOnName;
  if (ShowFailure(placing.Program, fault.Number, fault.File) == RetryChoice::TryAgain) return fault.FailedStep;
  // InOptionDialogs holds until TestPrinter clears it.
  return placing.Run.InOptionDialogs ? AskOptions : Restart;
}

}  // namespace

Next Restart(Placing& placing) {
  placing.Focus = placing.Program.Shared.FileName.empty() ? kFocusOnName : kFocusOnOutput;
  return AskOptions;
}

Next GoTo(const Placing& placing, Leave leave) {
  if (leave == Leave::StartOver) return Restart;
  return StartProgram{ProgramName::Lapwell, placing.Variant.ToMenu};
}

ReportSource SourceOf(const Placing& placing) {
  const FinalOptions& options = placing.Options;
  const BlockExtras extras{options.Pacing ? std::optional(options.Pace) : std::nullopt, options.StartEnd};
  // The result refers into `placing`, so it must be used before AskOptions resets Run.
  return {placing.Run.Event, placing.Run.Entries, options, extras, placing.Run.By.SplitLeg};
}

int TeamOf(const PlacingRun& run, RecordNumber record) {
  return RoundedValue(FieldOf(run.Entries.Record(record), run.Event.Layout.Nth(ColumnKind::TeamNumber, 1)));
}

void RunPlacing(Program& program, const Variant& variant) {
  Placing placing{program, variant};
  RunFlow(program, placing, {.First = Begin, .OnError = HandleError, .AfterMissingProgram = Restart});
}

}  // namespace lapwell::placing
