/*
 * Runs the grid as a chain of steps that share one Run, each returning the step to follow. Start
 * goes to the opening dialog, or straight to ReadEvent when an open grid is to come back; then
 * follow the time setup, for times only, OpenGrid, and Edit, which repeats for each command until
 * a save lets the operator leave. A failure ends its step midway, and HandleError picks the step
 * to resume at by whether an Editor is loaded.
 */
#include "grid/time_grid.h"

#include <optional>
#include <utility>

#include "event/event_file.h"
#include "event/event_hold.h"
#include "event/open_event.h"
#include "event/times_owed.h"
#include "forms/owed_marks.h"
#include "grid/commands.h"
#include "grid/entry_grid.h"
#include "grid/grid_screen.h"
#include "grid/opening_dialogs.h"
#include "grid/working_file.h"
#include "handover/flow.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/paths.h"

namespace lapwell::grid {
namespace {

struct Run {
  lapwell::Program& Program;
  GridChoice Choice;
  LastPicked Picked;
  grid::Habits Habits;
  lapwell::Event Event;
  EventHold Hold;
  // Empty until a grid has been loaded, and emptied before its event is left. HandleError and the
  // last write at a hang-up both go by this.
  std::optional<grid::Editor> Editor;
  bool FirstDialog = false;  // Nothing lies behind the opening dialog that is worth putting back.
  bool LoadFailed = false;   // The name may be at fault, so the opening dialog starts there.
};

using Next = Step<Run>;

// Declared ahead because the steps return one another in a circle.
Next Start(Run& run);
Next AskEvent(Run& run);
Next ReadEvent(Run& run);
Next AskTimeSetup(Run& run);
Next OpenGrid(Run& run);
Next Edit(Run& run);

// The code that brings the program back from the chooser in the same mode.
ProgCode CodeOf(const GridChoice& choice) {
  // Must be asked before EditsTimes: ParkedChoice pairs automatic placing with TimeMode, so the
  // plain time code would lose it.
  if (choice.AutoPlacing) return ProgCode::PickForGridAutoPlace;
  if (choice.EditsTimes()) return ProgCode::PickForGridTime;
  return choice.Mode == GridMode::AllMode ? ProgCode::PickForGridAll : ProgCode::PickForGridNames;
}

// Relies on the four grid codes being consecutive, 20 to 23. The chooser sends the same code back
// when a visit from an open grid is cancelled, while a file picked there comes back as
// PickedForGrid, 25, outside the range.
bool ReopensGrid(ProgCode code) { return code >= ProgCode::PickForGridNames && code <= ProgCode::PickForGridAutoPlace; }

// Reads back what OpenAnother parked: the bib column in SavedSetting1 and the time number in
// SavedSetting2. A time number of 0 cannot mean time entry, so it gives names mode, and the bib
// column is raised to at least 1.
GridChoice ParkedChoice(const SharedBlock& shared) {
  if (shared.ProgCode == ProgCode::PickForGridAll) return {GridMode::AllMode};
  if (shared.ProgCode == ProgCode::PickForGridNames || shared.SavedSetting2 == 0) return {GridMode::NamesMode};
  return {GridMode::TimeMode, std::max(shared.SavedSetting1, 1), shared.SavedSetting2,
          shared.ProgCode == ProgCode::PickForGridAutoPlace};
}

Next ToChooser(Run& run, ProgCode code) {
  // Whatever needs saving must be saved before this call, since the rows go with the editor.
  run.Editor.reset();
  WaitWindow(run.Program.Console, kWaitWindowTop);
  return StartProgram{ProgramName::PathPick, code};
}

Next ToMainMenu(Run& run) {
  run.Editor.reset();
  // The parked bib column and time number end here, so that they are not taken for a later grid's.
  run.Program.Shared.SavedSetting1 = run.Program.Shared.SavedSetting2 = 0;
  return StartProgram{ProgramName::Lapwell, ProgCode::BackFromTimeGrid};
}

Next Start(Run& run) {
  SharedBlock& shared = run.Program.Shared;
  const ProgCode code = shared.ProgCode;
  shared.Screen.MouseOn = false;
  run.Habits = {};
  ClearScreen(run.Program.Console);
  // After a cancelled visit the parked choice reopens the old grid without a dialog. After a pick
  // it only fills in the dialog, which is still shown.
  if (ReopensGrid(code) || code == ProgCode::PickedForGrid) run.Choice = ParkedChoice(shared);
  if (ReopensGrid(code)) return ReadEvent;
  run.FirstDialog = code != ProgCode::PickedFile && code != ProgCode::PickCancelled && code != ProgCode::PickedForGrid;
  return AskEvent;
}

Next AskEvent(Run& run) {
  Console& console = run.Program.Console;
  SharedBlock& shared = run.Program.Shared;
  // The exchange stands first so that it runs every time. Behind the other test it would be
  // skipped for an empty name, and the flag would linger until a later dialog.
  const bool nameFirst = std::exchange(run.LoadFailed, false) || shared.FileName.empty();
  // Also replaces a grid code left by a reopening that failed. ReadEvent would otherwise take the
  // event chosen now for a reopened one and skip the time setup.
  shared.ProgCode = ProgCode::PickForTimeGrid;
  FilingNames names = CurrentFiling(shared);
  const DialogResult result =
      EntryModeDialog(console, names, run.Choice, nameFirst ? OpeningFocus::FileName : OpeningFocus::Mode,
                      std::exchange(run.FirstDialog, false) ? Afterwards::StayOnScreen : Afterwards::RestoreScreen);
  if (result == kViewDirectory) return ToChooser(run, ProgCode::PickForTimeGrid);
  if (result != DialogResult::Ok) return YesNoBox(console, Question::ReturnToMain) ? ToMainMenu(run) : AskEvent;
  RequireFileName(names);
  TakeFiling(shared, names, Extension::Cut);
  return ReadEvent;
}

Next ReadEvent(Run& run) {
  SharedBlock& shared = run.Program.Shared;
  shared.FileName = WithoutExtension(shared.FileName);
  run.Event = OpenEvent(run.Hold, run.Program.Disks, shared.FileName, EventUse::Change);
  if (!ReopensGrid(shared.ProgCode)) return run.Choice.EditsTimes() ? AskTimeSetup : OpenGrid;
  // Cleared only once the event is open, so a failed opening that is tried again still counts as a
  // reopening, and the next event read does not.
  shared.ProgCode = ProgCode::ColdStart;
  return OpenGrid;
}

Next AskTimeSetup(Run& run) {
  return TimeEntrySetupDialog(run.Program.Console, run.Event.Settings, run.Choice, run.Picked) ? OpenGrid : AskEvent;
}

Next OpenGrid(Run& run) {
  if (run.Choice.AutoPlacing && run.Event.Settings.IntervalStart && !ConfirmAutoPlacing(run.Program.Reporter)) {
    // ReadEvent leads on to the time setup, where automatic placing can be chosen anew, because
    // the code no longer asks for a reopening.
    return ReadEvent;
  }
  if (run.Choice.EditsTimes() && !FitsTimeFile(run.Program, run.Event, run.Choice)) return AskTimeSetup;
  // Loaded into a local first: if this raises, run.Editor is still empty and HandleError goes to
  // the dialog instead of to Edit.
  std::optional<Editor> loaded = LoadGrid(run.Program, run.Habits, run.Event, run.Choice);
  run.LoadFailed = !loaded;
  if (!loaded) return AskEvent;
  SetUpScreen(run.Editor.emplace(std::move(*loaded)));
  return Edit;
}

// Nothing of the open event is given up until it has been saved.
Next OpenAnother(Run& run) {
  Console& console = run.Program.Console;
  SharedBlock& shared = run.Program.Shared;
  // The dialog works on copies of the names and the choice, so a cancel or an incomplete save
  // returns to a grid whose own settings are untouched.
  FilingNames names = CurrentFiling(shared);
  GridChoice choice = run.Choice;
  const DialogResult result = EntryModeDialog(console, names, choice, OpeningFocus::FileName);
  if (result == DialogResult::Ok) RequireFileName(names);
  if (result == DialogResult::Cancel || !SaveGrid(*run.Editor)) return Edit;
  if (result == kViewDirectory) {
    // Parks the open grid's choice, not the one just made in the dialog, because a cancelled visit
    // must bring back the grid as it was.
    shared.SavedSetting1 = run.Choice.BibColumn;
    shared.SavedSetting2 = run.Choice.TimeNumber;
    return ToChooser(run, CodeOf(run.Choice));
  }
  // From here a failure leads to the opening dialog, as there is no grid to return to.
  run.Editor.reset();
  run.Choice = choice;
  TakeFiling(shared, names, Extension::Cut);
  ClearScreen(console, 2);
  return ReadEvent;
}

Next Edit(Run& run) {
  Editor& editor = *run.Editor;
  const Command command = EntryGrid(editor);
  if (command == Command::OpenFile) return OpenAnother(run);
  if (command == Command::Exit ||
      (command == Command::AskExit && YesNoBox(run.Program.Console, Question::ReturnToMain))) {
    // When the save leaves something undone, the grid stays open with its rows.
    return SaveGrid(editor) ? ToMainMenu(run) : Edit;
  }
  RunCommand(editor, command);
  return Edit;
}

Next HandleError(Run& run, const Fault<Run>& fault) {
  // A corrupt file met while reading the event is reported as a corrupt event file, under its own
  // number.
  const bool inDescription = fault.FailedStep == ReadEvent && fault.Number == kErrFileCorrupt;
  const RetryChoice choice = ShowFailure(run.Program, inDescription ? kErrEventFileCorrupt : fault.Number, fault.File);
  // An open grid comes before the operator's answer: the failed step is not repeated, and the rows
  // stay on hand for another save.
  if (run.Editor) return Edit;
  // Only a mark that was in the way, and has been set aside, is tried again.
  if (choice == RetryChoice::TryAgain) return fault.FailedStep;
  run.LoadFailed = true;
  return AskEvent;
}

}  // namespace

void RunTimeGrid(Program& program) {
  // Declared before keepTimes, whose callback refers to it. Destruction runs in reverse, so the
  // callback is withdrawn while the Run still exists.
  Run run{program};
  // A hang-up must not take the times typed since the last save with it.
  const LastWrite keepTimes(program, [&run] {
    if (run.Editor) KeepTypedTimes(*run.Editor);
  });
  RunFlow(program, run, {.First = Start, .OnError = HandleError, .AfterMissingProgram = Start});
}

}  // namespace lapwell::grid
