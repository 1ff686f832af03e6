#include "setup/ev_setup.h"

#include "event/data_files.h"
#include "event/event_file.h"
#include "event/event_hold.h"
#include "event/open_event.h"
#include "event/replacement.h"
#include "forms/filing.h"
#include "forms/owed_marks.h"
#include "forms/printer_dialogs.h"
#include "forms/replacement_boxes.h"
#include "handover/flow.h"
#include "setup/answer_checks.h"
#include "setup/flow_dialogs.h"
#include "setup/kept_settings.h"
#include "setup/list_editor.h"
#include "setup/overwriting.h"
#include "setup/question_screens.h"
#include "setup/summary_page.h"
#include "toolkit/screen/display.h"

namespace lapwell::setup {
namespace {

constexpr StartProgram kSetupReturnToMenu{ProgramName::Lapwell, ProgCode::BackFromEvSetup};

// The settings live only here until they are saved.
struct SetupWizard {
  lapwell::Program& Program;
  lapwell::Console& Console;
  EventSettings Settings;
  EventHold Hold;  // Of the event that the settings will be saved as.
  bool NewEvent = true;
  bool TeamsAsked = false;
  AutoNumbering Numbering;
  PrintOptions Print;
  std::optional<ExitChoice> Exit;  // What follows the save. Without one, the completion box asks.
  std::string Replaced;            // The event whose files the operator agreed to lose by saving this one in its place.
  PendingFile NewDescription;      // Written, while the replaced event's files go.
  bool OldDataErased = false;
};

using Next = Step<SetupWizard>;

Next NewEventReset(SetupWizard& setup);
Next AskTask(SetupWizard& setup);
Next AskFile(SetupWizard& setup);
Next SetupStartChooser(SetupWizard& setup);
Next FileChosen(SetupWizard& setup);
Next AskBasics(SetupWizard& setup);
Next AskLegNames(SetupWizard& setup);
Next AskBlanks(SetupWizard& setup);
Next AskCategories(SetupWizard& setup);
Next EditCategories(SetupWizard& setup);
Next AskTeamScoring(SetupWizard& setup);
Next EditTeams(SetupWizard& setup);
Next ShowSummary(SetupWizard& setup);
Next AskExit(SetupWizard& setup);
Next CheckLayout(SetupWizard& setup);
Next PutEntrantsAside(SetupWizard& setup);
Next WriteReplacement(SetupWizard& setup);
Next EraseReplaced(SetupWizard& setup);
Next PlaceReplacement(SetupWizard& setup);
Next Save(SetupWizard& setup);
Next Complete(SetupWizard& setup);

bool ScoresTeams(const SetupWizard& setup) { return setup.Settings.TeamType == TeamType::TeamsScored; }
bool HasNamesToAsk(const SetupWizard& setup) { return setup.Settings.LegsNamed || setup.Settings.NumExtraCols > 0; }
Next BackToNames(const SetupWizard& setup) { return HasNamesToAsk(setup) ? AskLegNames : AskBasics; }
Next Leave(ExitChoice choice) { return choice == ExitChoice::ReturnToMain ? Next{kSetupReturnToMenu} : NewEventReset; }

// Where each way out of a screen leads.
struct Ways {
  Next Back;
  Next Same;  // When the operator decides not to return to the main menu after all.
  Next On;
};

Next Follow(SetupWizard& setup, DialogResult result, const Ways& ways) {
  if (result == kReturnToMain) return AskReturnToMain(setup.Console) ? kSetupReturnToMenu : ways.Same;
  return result == DialogResult::Ok ? ways.On : ways.Back;
}

Next NewEventReset(SetupWizard& setup) {
  setup.Settings = {};
  setup.Numbering = {};
  setup.NewEvent = true;
  setup.TeamsAsked = false;
  setup.Replaced.clear();
  setup.OldDataErased = false;
  ClearScreen(setup.Console);
  AttrBox(setup.Console, {kScreenRows, 1, kScreenRows, kScreenCols}, kGreyOnBlack);
  return AskTask;
}

Next AskTask(SetupWizard& setup) {
  if (TaskChoiceDialog(setup.Console, setup.NewEvent) == DialogResult::Ok) return AskFile;
  return AskReturnToMain(setup.Console) ? Next{kSetupReturnToMenu} : AskTask;
}

Next AskFile(SetupWizard& setup) {
  FilingNames names = CurrentFiling(setup.Program.Shared);
  const DialogResult result =
      SetupFilingDialog(setup.Console, names, setup.NewEvent ? FilingForm::NewEvent : FilingForm::ExistingEvent);
  if (result == kViewDirectory) return SetupStartChooser;
  if (result != DialogResult::Ok) return AskTask;
  RequireFileName(names);
  TakeFiling(setup.Program.Shared, names, Extension::Keep);
  return FileChosen;
}

Next SetupStartChooser(SetupWizard& setup) {
  WaitWindow(setup.Console, 14);
  return StartProgram{ProgramName::PathPick,
                      setup.NewEvent ? ProgCode::PickForEvSetupNew : ProgCode::PickForEvSetupOpen};
}

Next FileChosen(SetupWizard& setup) {
  Program& program = setup.Program;
  if (!setup.NewEvent) {
    setup.Replaced.clear();
    setup.Settings = OpenEvent(setup.Hold, program.Disks, program.Shared.FileName, EventUse::Change).Settings;
    return ShowSummary;
  }
  const bool taken = Check(NameIsTaken(program.Disks, program.Shared.FileName));
  program.Shared.FileName = EventSpelling(program.Disks, program.Shared.FileName);
  HoldEvent(setup.Hold, program.Disks, program.Shared.FileName, EventUse::Change);
  // What is left of an event whose replacement failed after its description had gone is still to be erased.
  if (!IsSameEvent(program.Disks, setup.Replaced, program.Shared.FileName)) {
    setup.Replaced.clear();
    setup.OldDataErased = false;
  }
  if (!taken) return AskBasics;
  if (!MayReplaceExistingFile(program.Reporter)) return AskFile;
  setup.Replaced = ReplacedEvent(program.Disks, program.Shared.FileName);
  return AskBasics;
}

Next AskBasics(SetupWizard& setup) {
  const DialogResult result = AskCheckedBasics(setup.Program.Reporter, setup.Settings);
  return Follow(setup, result, {AskFile, AskBasics, AskLegNames});
}

Next AskLegNames(SetupWizard& setup) {
  if (!HasNamesToAsk(setup)) return AskBlanks;
  return Follow(setup, LegNamesDialog(setup.Console, setup.Settings), {AskBasics, AskLegNames, AskBlanks});
}

Next AskBlanks(SetupWizard& setup) {
  if (ScoresTeams(setup) && setup.Settings.NumLegs == 1) return AskTeamScoring;
  const DialogResult result = EntryBlanksDialog(setup.Console, setup.Settings);
  return Follow(setup, result, {BackToNames(setup), AskBlanks, ScoresTeams(setup) ? AskTeamScoring : AskCategories});
}

Next AskCategories(SetupWizard& setup) {
  if (!setup.Settings.AnyCategories) return EditCategories;
  const DialogResult result = AskCheckedCategories(setup.Program.Reporter, setup.Settings);
  return Follow(setup, result, {AskBlanks, AskCategories, EditCategories});
}

Next EditCategories(SetupWizard& setup) {
  EventSettings& settings = setup.Settings;
  const bool hasList = settings.AnyCategories && (settings.AgeCat || settings.DesignOwn);
  if (!hasList || settings.NumCat > kCategoryLimit) return ShowSummary;
  settings.TeamsNamed = false;
  const DialogResult result = CategoryListEditor(setup.Console, settings, setup.Numbering);
  return Follow(setup, result, {AskCategories, EditCategories, ShowSummary});
}

Next AskTeamScoring(SetupWizard& setup) {
  if (!std::exchange(setup.TeamsAsked, true)) setup.Settings.TeamsNamed = true;
  const DialogResult result = TeamScoringDialog(setup.Console, setup.Settings, setup.Numbering);
  return Follow(setup, result, {BackToNames(setup), AskTeamScoring, EditTeams});
}

Next EditTeams(SetupWizard& setup) {
  EventSettings& settings = setup.Settings;
  if (!settings.TeamsNamed || settings.NumCat > kCategoryLimit) return ShowSummary;
  settings.AgeCat = settings.DesignOwn = false;
  const DialogResult result = CategoryListEditor(setup.Console, settings, setup.Numbering);
  return Follow(setup, result, {AskTeamScoring, EditTeams, ShowSummary});
}

// A list too long to keep keeps its count, so that the page can say why it is dropped; the save counts it as empty.
Next ShowSummary(SetupWizard& setup) {
  setup.Exit.reset();
  setup.Print.Copies = 1;
  const SummaryEnd end = SetupSummary(setup.Program, setup.Settings, setup.Print, setup.Replaced);
  return end == SummaryEnd::Save ? CheckLayout : AskExit;
}

Next AskExit(SetupWizard& setup) {
  setup.Exit = SummaryExitDialog(setup.Console);
  if (!setup.Exit) return ShowSummary;
  const YesNo saveFirst = ExitQuestionDialog(setup.Console, ExitQuestion::SaveFirst);
  if (saveFirst == YesNo::Cancel) return ShowSummary;
  return saveFirst == YesNo::Yes ? CheckLayout : Leave(*setup.Exit);
}

bool ReplacesAnother(const SetupWizard& setup) {
  const Program& program = setup.Program;
  return !setup.Replaced.empty() && IsSameEvent(program.Disks, setup.Replaced, program.Shared.FileName);
}

// Every save passes here, with the name under which it will be made.
Next CheckLayout(SetupWizard& setup) {
  Program& program = setup.Program;
  program.Shared.FileName = EventSpelling(program.Disks, program.Shared.FileName);
  HoldEvent(setup.Hold, program.Disks, program.Shared.FileName, EventUse::Change);
  if (ReplacesAnother(setup) || ReplacementWasCut(program.Disks, program.Shared.FileName)) return WriteReplacement;
  if (!StrandsEntrants(program.Disks, program.Shared.FileName, setup.Settings)) return Save;
  return MayChangeLayout(program.Reporter) ? PutEntrantsAside : ShowSummary;
}

// Before the new columns are described, so that wherever the two steps stop, no program reads the old entrants in them.
Next PutEntrantsAside(SetupWizard& setup) {
  SetEntrantsAside(setup.Program.Disks, setup.Program.Shared.FileName);
  return Save;
}

Next AfterSave(SetupWizard& setup) {
  setup.Replaced.clear();
  ForgetCutReplacement(setup.Program.Disks, setup.Program.Shared.FileName);
  if (std::exchange(setup.OldDataErased, false)) OldEventErasedMessage(setup.Program.Reporter);
  return setup.Exit ? Leave(*setup.Exit) : Complete;
}

// A new event takes an old one's place in three steps, each of which can be tried again, so that wherever they stop the
// old event is whole, the new one stands alone, or there is no description that a program could open. The new
// description is written first, beside the old one.
Next WriteReplacement(SetupWizard& setup) {
  const Program& program = setup.Program;
  // One written before is left in wait if the old description has gone, as the new one is written beside it.
  GiveUpReplacement(program.Disks, program.Shared.FileName, setup.NewDescription);
  setup.NewDescription = WritePendingEventFile(program.Disks, program.Shared.FileName, AsSaved(setup.Settings));
  return EraseReplaced;
}

Next EraseReplaced(SetupWizard& setup) {
  const Program& program = setup.Program;
  const std::vector<std::string> data = DataFilesToErase(program.Disks, program.Shared.FileName);
  // Said at the end, also when the erase was tried again after some of the files had gone.
  if (!data.empty()) setup.OldDataErased = true;
  EraseEventData(program.Disks, program.Shared.FileName, data);
  return PlaceReplacement;
}

Next PlaceReplacement(SetupWizard& setup) {
  PlaceEventFile(setup.NewDescription);
  setup.NewDescription = {};
  return AfterSave(setup);
}

Next Save(SetupWizard& setup) {
  const Program& program = setup.Program;
  WriteEventFile(program.Disks, program.Shared.FileName, AsSaved(setup.Settings));
  return AfterSave(setup);
}

Next Complete(SetupWizard& setup) {
  ClearScreen(setup.Console);
  const Program& program = setup.Program;
  const std::string saved = SavedDescriptionName(program.Disks, program.Shared.FileName, program.Shared.DirName);
  return Leave(CompletionDialog(setup.Console, saved));
}

Next SetupErrorHandler(SetupWizard& setup, const Fault<SetupWizard>& fault) {
  const Program& program = setup.Program;
  const ErrorNumber shown = MeansDamage(fault.Number) ? kErrDescriptionCorrupt : fault.Number;
  const bool diskFault = fault.Number == kErrPrinterFault && program.Printer.IsFile();
  const RetryChoice choice =
      diskFault ? PrinterNotReadyBox(program.Reporter, program.Printer) : ShowFailure(program, shown, fault.File);
  if (choice == RetryChoice::TryAgain) return fault.FailedStep;
  const GivenUp left = GiveUpReplacement(program.Disks, program.Shared.FileName, setup.NewDescription);
  if (fault.Number == kErrEventInUse && fault.FailedStep == CheckLayout) return ShowSummary;  // Nothing typed is lost.
  if (fault.Number == kErrPrinterFault) return ShowSummary;
  // The old event opens nowhere now, and the operator is to know what brings the name back.
  if (left == GivenUp::PartlyErased) OldEventPartlyErasedMessage(program.Reporter);
  // Only a sync failed after the new description took the name: the replacement is done, and says so as a save would.
  if (left == GivenUp::Replaced) {
    setup.Replaced.clear();
    ForgetCutReplacement(program.Disks, program.Shared.FileName);
    if (std::exchange(setup.OldDataErased, false)) OldEventErasedMessage(program.Reporter);
  }
  return AskFile;
}

// After a visit to the chooser, goes on where the filing dialog was left.
Next SetupMain(SetupWizard& setup) {
  using enum ProgCode;
  const ProgCode code = setup.Program.Shared.ProgCode;
  setup.NewEvent = code == PickedFile || code == PickCancelled;
  if (code == PickedFile || code == PickedFileAlt) return FileChosen;
  return code == PickCancelled || code == PickCancelledAlt ? AskFile : NewEventReset;
}

}  // namespace

void RunEvSetup(Program& program) {
  // Only the reset proposes one leg.
  SetupWizard setup{.Program = program, .Console = program.Console, .Settings = {.NumLegs = 0}};
  RunFlow(program, setup, {.First = SetupMain, .OnError = SetupErrorHandler, .AfterMissingProgram = NewEventReset});
}

}  // namespace lapwell::setup
