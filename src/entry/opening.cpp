// From the start of the program, or from File > Open, to an event's first card.

#include <algorithm>

#include "entry/card_dialogs.h"
#include "entry/card_screen.h"
#include "entry/card_store.h"
#include "entry/steps.h"
#include "event/event_file.h"
#include "event/event_hold.h"
#include "event/open_event.h"
#include "event/times_owed.h"
#include "forms/entry_messages.h"
#include "forms/filing.h"
#include "forms/questions.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/paths.h"

namespace lapwell::entry {
namespace {

// The focus for a file dialog that opens with a name already filled in; without one the focus is
// 1.
constexpr int kModeFocus = 3;

// The blank card after the last entrant or, in a full file, that entrant.
RecordNumber OpeningRecord(RecordNumber entryCount) { return std::min(entryCount + 1, kRecordLimit); }

}  // namespace

// StartOver runs even when a file has been picked, because it copies the shared file name into
// WorkingName, which LoadEvent then opens.
CardStep Begin(CardEntry& entry) {
  const CardStep toDialog = StartOver(entry);
  return entry.Program.Shared.ProgCode == ProgCode::PickedFile ? LoadEvent : toDialog;
}

// Dropping the event changes what follows: a cancelled AskFile then asks about the main menu
// instead of going back to a card.
CardStep StartOver(CardEntry& entry) {
  ClearScreen(entry.Program.Console);
  entry.Event.reset();
  entry.WorkingName = entry.Program.Shared.FileName;
  entry.FileDialogFocus = entry.WorkingName.empty() ? 1 : kModeFocus;
  return AskFile;
}

CardStep AskFile(CardEntry& entry) {
  Console& console = entry.Program.Console;
  SharedBlock& shared = entry.Program.Shared;
  if (entry.Event) entry.FileDialogFocus = 1;
  FilingNames names{BaseName(entry.WorkingName, shared.DirName), shared.DirName};
  const DialogResult result = CardFileDialog(console, names, entry.EntryMode, entry.FileDialogFocus,
                                             entry.Event ? Afterwards::RestoreScreen : Afterwards::StayOnScreen);
  if (result == DialogResult::Ok) {
    RequireFileName(names);
    // DirName is set first, as WorkingName is built from it.
    shared.DirName = AsDirName(names.Directory);
    entry.WorkingName = shared.DirName + WithoutExtension(names.Name);
    return LoadEvent;
  }
  if (result == kViewDirectory) {
    WaitWindow(console, 14);
    return StartProgram{ProgramName::PathPick, ProgCode::PickForEntryForm};
  }
  if (entry.Event) return BackToEvent;
  return ReturnToMainDialog(console, ReturnQuestion::Card) ? CardStep(kToMainMenu) : AskFile;
}

// The new event is built in a local and replaces entry.Event only once its first card has been
// read. An error raised before that leaves the earlier event in place, so that a cancelled AskFile
// can return to it through BackToEvent. An index that does not open leads to StartOver, which
// drops it.
CardStep LoadEvent(CardEntry& entry) {
  Program& program = entry.Program;
  const Event described =
      OpenEvent(entry.Hold, program.Disks, entry.WorkingName, EventUse::Change, kErrDescriptionCorrupt);
  program.Shared.FileName = entry.WorkingName;
  OpenedEntryFile file = OpenEntryFile(program.Disks, entry.WorkingName, described.Layout.TotalWidth());
  file.Pages.WatchTimes(described);
  LoadedEvent event{described, entry.WorkingName, program.Shared.DirName, LayOutCard(described), std::move(file.Pages)};
  if (!OpenCardIndex(program, event, file.IsNew)) return StartOver;
  // With 0 entrants this is record 1, with 12 the blank record 13, and in a full file the last
  // entrant.
  event.Card = ReadCard(event, OpeningRecord(event.Pages.EntryCount()));

  entry.Event = std::move(event);
  DrawForm(program.Console, *entry.Event, entry.EntryMode);
  // Called here and not returned as a step, so that the card is shown before the search dialog or
  // the limit box comes up.
  const CardStep edit = ShowCardAgain(entry);
  if (entry.EntryMode == EntryMode::Update) return AskSearch;
  // The card shown is an entrant's, and must not be taken for a new one.
  if (entry.Event->Pages.EntryCount() == kRecordLimit) LimitReachedBox(program.Reporter);
  return edit;
}

// A load that failed meanwhile may have left its own names behind.
CardStep BackToEvent(CardEntry& entry) {
  Program& program = entry.Program;
  LoadedEvent& event = *entry.Event;
  program.Shared.FileName = entry.WorkingName = event.FileName;
  program.Shared.DirName = event.DirName;
  // A load tried meanwhile may have used the same Hold for another event, so this one is held
  // again before its files are used.
  HoldEvent(entry.Hold, program.Disks, event.FileName, EventUse::Change);
  PayWhatIsOwed(entry.Hold, program.Disks, event.FileName, event);
  if (!OpenCardIndex(program, event, false)) return StartOver;
  DrawForm(program.Console, event, entry.EntryMode);
  return ShowCardAgain;
}

}  // namespace lapwell::entry
