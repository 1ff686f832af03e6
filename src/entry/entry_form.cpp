#include "entry/entry_form.h"

#include <algorithm>
#include <initializer_list>

#include "entry/steps.h"
#include "forms/owed_marks.h"
#include "forms/status.h"

namespace lapwell::entry {
namespace {

// No failure drops the card or the page that it lies on, so there is always something to go back to.
CardStep HandleError(CardEntry& entry, const Fault<CardEntry>& fault) {
  BlankStatusLine(entry.Program.Console);
  const bool again = ShowFailure(entry.Program, fault.Number, fault.File) == RetryChoice::TryAgain;
  const auto failedIn = [&](std::initializer_list<CardStep> steps) {
    return std::ranges::find(steps, fault.FailedStep) != steps.end();
  };
  if (failedIn({AskFile, LoadEvent, BackToEvent}) || !entry.Event) return again ? fault.FailedStep : AskFile;
  if (failedIn({OpenFile, SaveAndContinue, SaveAndExit, Reindex})) return again ? fault.FailedStep : ShowCardAgain;
  return failedIn({RepeatSearch}) ? ReportNotFound : EditField;
}

}  // namespace

void RunEntryForm(Program& program) {
  CardEntry entry{program};
  RunFlow(program, entry, {.First = Begin, .OnError = HandleError, .AfterMissingProgram = StartOver});
}

}  // namespace lapwell::entry
