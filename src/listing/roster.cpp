#include "listing/roster.h"

#include "errors/error_boxes.h"
#include "event/entry_check.h"
#include "event/event_file.h"
#include "event/event_hold.h"
#include "event/index_owed.h"
#include "event/open_event.h"
#include "forms/entry_messages.h"
#include "forms/filing.h"
#include "forms/owed_marks.h"
#include "forms/printer_dialogs.h"
#include "forms/status.h"
#include "handover/flow.h"
#include "listing/dialogs.h"
#include "listing/permanent_sort.h"
#include "listing/printed_list.h"
#include "listing/screen_list.h"
#include "toolkit/screen/display.h"

namespace lapwell::listing {
namespace {

constexpr ErrorNumber kErrPrinterNotReady{155};
constexpr int kNoticeRow = 8;

struct Roster {
  lapwell::Program& Program;

  // The operator's answers, which the dialogs show again.
  ListOptions Options;
  PrintOptions Print;
  listing::SortKeys SortKeys{};
  SortRule Rule;
  bool AfterError = false;  // The event's name is then the likeliest thing to want changing.

  // The listing in hand.
  EventHold Hold;  // Alone for a permanent sort, which rewrites the entrants.
  lapwell::Event Event;
  EntryList List;
  int CopiesPrinted = 0;
};

using Next = Step<Roster>;

// In the order in which they follow each other.
Next Restart(Roster& roster);
Next AskOptions(Roster& roster);
Next ReadEvent(Roster& roster);
Next AskPrinter(Roster& roster);
Next AskKeys(Roster& roster);
Next Sort(Roster& roster);
Next SaveSorted(Roster& roster);
Next FinishSorted(Roster& roster);
Next ListEntries(Roster& roster);
Next PrintCopy(Roster& roster);

Next Leave(LeaveChoice choice) {
  if (choice == LeaveChoice::StartOver) return Restart;
  return StartProgram{ProgramName::Lapwell, ProgCode::BackFromRoster};
}

void ReadEntries(Roster& roster) {
  roster.List = ReadEntryList(roster.Program.Disks, roster.Program.Shared.FileName, roster.Event.Layout);
}

Next Restart(Roster& roster) {
  ClearScreen(roster.Program.Console);
  return AskOptions;
}

Next AskOptions(Roster& roster) {
  Program& program = roster.Program;
  roster.Print.Copies = 1;
  roster.CopiesPrinted = 0;
  const bool needsName = std::exchange(roster.AfterError, false) || program.Shared.FileName.empty();
  const DialogResult result =
      ListOptionsDialog(program, roster.Options, needsName ? OptionsFocus::FileName : OptionsFocus::DisplayOptions);
  if (result == kViewDirectory) {
    WaitWindow(program.Console, 14);
    return StartProgram{ProgramName::PathPick, ProgCode::PickForRoster};
  }
  if (result == DialogResult::Cancel) {
    return ReturnToMainDialog(program.Console, ReturnQuestion::Listing) ? Leave(LeaveChoice::ToMain) : AskOptions;
  }
  if (!roster.Options.SortFirst) roster.Options.TemporarySort = false;
  return ReadEvent;
}

Next ReadEvent(Roster& roster) {
  const bool sortsForGood = roster.Options.SortFirst && !roster.Options.TemporarySort;
  roster.Event = OpenEvent(roster.Hold, roster.Program.Disks, roster.Program.Shared.FileName,
                           sortsForGood ? EventUse::Change : EventUse::Read);
  ClearScreen(roster.Program.Console);
  return AskPrinter;
}

Next AskPrinter(Roster& roster) {
  if (roster.Options.DisplayOption != Output::Printer) return AskKeys;
  const DialogResult result = PrinterSetupDialog(roster.Program, Window1(roster.Program.Console), roster.Print);
  return result == DialogResult::Cancel ? Restart : AskKeys;
}

Next AskKeys(Roster& roster) {
  if (!roster.Options.SortFirst) return ListEntries;
  Console& console = roster.Program.Console;
  ClearScreen(console);
  if (!SortKeysDialog(roster.Program, roster.Event, roster.SortKeys)) return Restart;

  roster.Rule.KeyColumns = KeyColumnsOf(roster.SortKeys, roster.Event.Layout);
  for (const Column& column : roster.Rule.KeyColumns) {
    if (column.Kind != ColumnKind::Name) continue;
    if (NameSortDialog(console, roster.Rule.ReverseNames) == DialogResult::Cancel) return AskKeys;
  }
  return Sort;
}

Next Sort(Roster& roster) {
  Console& console = roster.Program.Console;
  ClearScreen(console);
  ShowNotice(console, " SORTING ENTRIES ", kNoticeRow);
  ReadEntries(roster);
  if (!FitsKeyBuffer(roster.Rule, roster.List.Entries.EntryCount)) {
    ClearScreen(console);
    KeysTooWideBox(roster.Program.Reporter);
    return AskKeys;
  }
  roster.List.Order =
      SortKeyBuffer(BuildSortKeys(roster.List.Entries, roster.Rule, StartProgress(console, "LOADING: ")));
  return roster.Options.TemporarySort ? ListEntries : SaveSorted;
}

// A damaged file is refused before anything says that it is being written.
Next SaveSorted(Roster& roster) {
  Program& program = roster.Program;
  const std::string& fileName = program.Shared.FileName;
  if (CheckEntryFile(roster.List.Entries) == EntryFinding::Damaged) Raise(kErrFileCorrupt);
  ShowNotice(program.Console, " CREATING NEW FILE ", kNoticeRow);
  WriteSortedFile(program.Disks, fileName, roster.Event.Layout, roster.List,
                  StartProgress(program.Console, "Saving: "));
  return FinishSorted;
}

// A step of its own: the entry file is the new one now, so trying again must not write it anew. An index that could not
// be made stays owed, for whichever program opens the event next.
Next FinishSorted(Roster& roster) {
  Program& program = roster.Program;
  const std::string& fileName = program.Shared.FileName;
  FinishPermanentSort(program.Disks, fileName, roster.Event.Layout);
  if (!RebuildIndexOrExplain(program, fileName, roster.Event.Layout, 1)) return Restart;
  IndexNoLongerOwed(program.Disks, fileName);
  return ListEntries;
}

Next ListEntries(Roster& roster) {
  Console& console = roster.Program.Console;
  const ListOptions& options = roster.Options;
  ClearScreen(console);
  if (options.DisplayOption == Output::None) return Leave(AskUntilLeft(console));

  const bool sortedInMemory = options.SortFirst && options.TemporarySort;
  if (!sortedInMemory) ReadEntries(roster);
  if (options.DisplayOption == Output::Printer) return PrintCopy;
  return Leave(ShowList(console, roster.Event, roster.List));
}

Next PrintCopy(Roster& roster) {
  Program& program = roster.Program;
  ClearScreen(program.Console);
  if (!PrinterReady(program.Printer)) Raise(kErrPrinterNotReady);
  const std::optional<LeaveChoice> left = PrintList(program, roster.Event, roster.List, roster.Print.PausePerPage);
  if (left) return Leave(*left);
  if (++roster.CopiesPrinted < roster.Print.Copies) return PrintCopy;
  return Leave(ShowPrintingCompleted(program.Console, roster.List.Count()));
}

Next RestartAfterError(Roster& roster) {
  roster.AfterError = true;
  return Restart;
}

Next RosterErrorHandler(Roster& roster, const Fault<Roster>& fault) {
  const Reporter& reporter = roster.Program.Reporter;
  roster.AfterError = true;
  // A job that the printer did not take was not printed, and a print file gave back what it added, so the copy can be
  // printed again.
  if (fault.Number == kErrPrinterNotReady || fault.Number == kErrPrinterFault) {
    return PrinterNotReadyBox(reporter, roster.Program.Printer) == RetryChoice::TryAgain ? fault.FailedStep : Restart;
  }
  if (fault.Number == kErrDiskFull) {
    // Room can be made on the disk meanwhile, and a failed step leaves nothing half done.
    Bell(reporter.Console);
    const bool again = RetryBox(reporter, LookUpError(reporter.Variant, kErrDiskFull).Lines) == RetryChoice::TryAgain;
    return again ? fault.FailedStep : Restart;
  }
  // Only a mark that was in the way, and has been set aside, is tried again.
  if (ShowFailure(roster.Program, fault.Number, fault.File) == RetryChoice::TryAgain) return fault.FailedStep;
  return fault.FailedStep == ReadEvent ? AskOptions : Restart;
}

}  // namespace

void RunRoster(Program& program) {
  Roster roster{program};
  RunFlow(program, roster, {.First = Restart, .OnError = RosterErrorHandler, .AfterMissingProgram = RestartAfterError});
}

}  // namespace lapwell::listing
