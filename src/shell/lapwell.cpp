/*
 * Runs the main menu as a chain of steps. Each step does one thing and returns the next: another
 * step, a program to start, or the end of the suite. MainMenu carries what has to last between
 * steps, while the shared block holds the file name, the colours and the code by which StartUp
 * learns what ran before. Work that can fail has steps of its own, because MainErrorHandler
 * decides how to go on by comparing the step that failed.
 */
#include "shell/lapwell.h"

#include "event/event_file.h"
#include "forms/filing.h"
#include "handover/flow.h"
#include "shell/built_in_colours.h"
#include "shell/colour_editor.h"
#include "shell/defaults_file.h"
#include "shell/menu_dialogs.h"
#include "shell/menu_screen.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/paths.h"

namespace lapwell::shell {
namespace {

struct MainMenu {
  lapwell::Program& Program;
  MenuState Menu;
  int FilingFocus = 1;
  ColourControls Colours;  // Kept while the colours are being saved, so that the editor can go on after a failure.
};

using Next = Step<MainMenu>;

Next StartUp(MainMenu& main);
Next ShowMenu(MainMenu& main);
Next PickFunction(MainMenu& main);

Next Start(ProgramName name) { return StartProgram{name, ProgCode::FromMenu}; }

// The code tells the chooser what the file is wanted for: FromMenu for a new file name,
// PickForMenuPlacing for the final placing.
Next MenuStartChooser(MainMenu& main, ProgCode code) {
  WaitWindow(main.Program.Console, 12);
  return StartProgram{ProgramName::PathPick, code};
}

Next PickPlacingProgram(MainMenu& main) {
  // Comes before the event file is read. If this step fails, the error is shown and
  // AskEventToPlace asks again.
  RequireFileName(CurrentFiling(main.Program.Shared));
  const TeamType teams = ReadTeamType(main.Program.Disks, main.Program.Shared.FileName);
  return Start(teams == TeamType::TeamsScored ? ProgramName::CrewRank : ProgramName::Placer);
}

Next AskEventToPlace(MainMenu& main) {
  const DialogResult result = FilingDialog(main.Program, main.FilingFocus);
  if (result == kViewDirectory) return MenuStartChooser(main, ProgCode::PickForMenuPlacing);
  if (result == DialogResult::Ok) return PickPlacingProgram;
  main.Menu.Highlight = MenuItem::FinalPlacing;
  return ShowMenu;
}

Next AskNewFileName(MainMenu& main) {
  if (FilingDialog(main.Program, main.FilingFocus) == kViewDirectory) return MenuStartChooser(main, ProgCode::FromMenu);
  main.Menu.Highlight = MenuItem::NewFileName;
  return ShowMenu;
}

Next LoadDefaults(MainMenu& main) {
  ReadDefaults(main.Program.Disks, main.Program.Shared);
  return ShowMenu;
}

// Kept apart from EditColours so that a failed write can be told from a failure in the editor, and
// be tried again without passing through it.
Next SaveColours(MainMenu& main) {
  WriteDefaults(main.Program.Disks, main.Program.Shared);
  main.Menu.Highlight = MenuItem::DefaultsAndColours;
  return ShowMenu;
}

Next EditColours(MainMenu& main) {
  Program& program = main.Program;
  const ColourEdit edit = ColourEditor(program.Console, program.Shared.Screen.ColourTable, main.Colours);
  // The editor has changed the shared table itself, so dropping the edits means reading the file
  // again.
  return edit == ColourEdit::Dropped ? LoadDefaults : SaveColours;
}

Next SaveDefaultValues(MainMenu& main) {
  WriteDefaults(main.Program.Disks, main.Program.Shared);
  return PickFunction;
}

Next EditDefaultValues(MainMenu& main) {
  return DefaultValuesDialog(main.Program) == DialogResult::Ok ? SaveDefaultValues : PickFunction;
}

Next EditDefaults(MainMenu& main) {
  const std::optional<DefaultsEditor> editor = DefaultsChooser(main.Program.Console);
  if (!editor) return PickFunction;
  // A visit from the menu starts at the first group. After a failed save the handler returns
  // EditColours directly, which skips this line and keeps the operator's place.
  main.Colours = {};
  return editor == DefaultsEditor::Colours ? EditColours : EditDefaultValues;
}

Next PickFunction(MainMenu& main) {
  Console& console = main.Program.Console;
  const std::optional<MenuItem> item = MenuPick(console, main.Menu);
  // Next is spelt out because the two branches have no common type otherwise. Leaving the menu
  // without an item asks first, while choosing Exit ends the suite at once.
  if (!item) return ConfirmDialog(console, Confirm::Quit) ? Next(EndSuite{}) : PickFunction;
  switch (*item) {
    case MenuItem::PreliminaryInformation: return Start(ProgramName::EvSetup);
    case MenuItem::CardEntry: return Start(ProgramName::EntryForm);
    case MenuItem::SpreadsheetEntry: return Start(ProgramName::TimeGrid);
    case MenuItem::ListEntries: return Start(ProgramName::Roster);
    case MenuItem::FinalPlacing: return AskEventToPlace;
    case MenuItem::NewFileName: return AskNewFileName;
    case MenuItem::DefaultsAndColours: return EditDefaults;
    case MenuItem::MultiEvents: return Start(ProgramName::EvMerge);
    case MenuItem::Exit: break;
  }
  return EndSuite{};
}

bool IsColourAdapter(const Console& console) { return VideoInit(console).IsColour; }

Next ShowMenu(MainMenu& main) {
  Program& program = main.Program;
  SharedBlock& shared = program.Shared;
  // None is what UseBuiltInValues leaves when the defaults file could not be read. The table has
  // to be filled before DrawMenuScreen, which draws in it.
  const bool firstStart = shared.ColourSet == ColourSet::None;
  if (firstStart) {
    const bool colour = IsColourAdapter(program.Console);
    shared.Screen.ColourTable = colour ? ColourDefaults() : MonoDefaults();
    shared.ColourSet = colour ? ColourSet::Colour : ColourSet::BlackAndWhite;
  }
  DrawMenuScreen(program.Console, main.Menu);
  // ColourSet is set by now, so a folder that cannot be written to is reported only once.
  if (firstStart) WriteDefaults(program.Disks, shared);
  return PickFunction;
}

// The item that led to the program which has sent the code.
std::optional<MenuItem> ItemJustUsed(ProgCode code) {
  using enum ProgCode;
  switch (code) {
    case BackFromEvSetup: return MenuItem::PreliminaryInformation;
    case BackFromEntryForm: return MenuItem::CardEntry;
    case BackFromTimeGrid: return MenuItem::SpreadsheetEntry;
    case BackFromRoster: return MenuItem::ListEntries;
    case BackFromPlacer:
    case BackFromCrewRank:
    case PickCancelledAlt: return MenuItem::FinalPlacing;
    case PickedFile:
    case PickCancelled: return MenuItem::NewFileName;
    case BackFromSeries: return MenuItem::MultiEvents;
    default: return std::nullopt;
  }
}

Next StartUp(MainMenu& main) {
  SharedBlock& shared = main.Program.Shared;
  shared.Screen.MouseOn = false;
  shared.FileName = WithoutExtension(shared.FileName);

  // The code is taken out as it is read, so it counts once. When an error leads back to StartUp, a
  // PickCancelled that was already dealt with does not open its dialog again.
  const ProgCode received = std::exchange(shared.ProgCode, ProgCode::FromMenu);
  main.Menu.Highlight = ItemJustUsed(received).value_or(main.Menu.Highlight);
  switch (received) {
    case ProgCode::PickCancelled: return AskNewFileName;
    case ProgCode::PickCancelledAlt: return AskEventToPlace;
    case ProgCode::PickedFileAlt: return PickPlacingProgram;
    // This depends on the order of ProgCode: values up to ColdStart read the defaults file, and
    // later ones rely on the block as it was handed over.
    default: return received <= ProgCode::ColdStart ? LoadDefaults : ShowMenu;
  }
}

// The menu's boxes have no Try Again, but a save of the operator's own settings can always be tried again.
bool AskToSaveAgain(const Reporter& reporter, ErrorNumber number) {
  Bell(reporter.Console);
  const MessageLines& lines = LookUpError(reporter.Variant, number).Lines;
  return RetryBox(reporter, lines, RetryButtons::WithContinue) == RetryChoice::TryAgain;
}

// The colours being saved may have made the box unreadable, so it is shown in the built-in ones.
bool AskToSaveColoursAgain(MainMenu& main, ErrorNumber number) {
  Program& program = main.Program;
  ColourTable& table = program.Shared.Screen.ColourTable;
  // The edited table is put aside while the box is up and put back whatever the answer, since
  // SaveColours and EditColours both go on from it.
  const ColourTable edited = std::exchange(table, IsColourAdapter(program.Console) ? ColourDefaults() : MonoDefaults());
  const bool again = AskToSaveAgain(program.Reporter, number);
  table = edited;
  return again;
}

Next MainErrorHandler(MainMenu& main, const Fault<MainMenu>& fault) {
  const bool readingDefaults = fault.FailedStep == Next(LoadDefaults);
  const bool readingEventFile = fault.FailedStep == Next(PickPlacingProgram);
  if (readingDefaults) {
    // No error is shown for this. The block may be half read, so its values are replaced:
    // ColourSet becomes None, the page length 66 and the snow setting Direct. ShowMenu then takes
    // it for a first start, picks the colours and writes the file.
    UseBuiltInValues(main.Program.Shared);
    return ShowMenu;
  }
  // What the operator has set is kept, and its editor goes on with it, so it can be saved once there is room.
  if (fault.FailedStep == Next(SaveColours)) {
    return AskToSaveColoursAgain(main, fault.Number) ? SaveColours : EditColours;
  }
  if (fault.FailedStep == Next(SaveDefaultValues)) {
    return AskToSaveAgain(main.Program.Reporter, fault.Number) ? SaveDefaultValues : EditDefaultValues;
  }
  ShowError(main.Program.Reporter, fault.Number);
  // The step was noted at the top so that a bad event file leads back to the question for one.
  // Other failures start the menu over.
  return readingEventFile ? AskEventToPlace : StartUp;
}

}  // namespace

void RunLapwell(Program& program) {
  // Lives as long as the flow, so the highlight and the editor's place last from step to step, but
  // not from one run of the program to the next.
  MainMenu main{program};
  RunFlow(program, main, {.First = StartUp, .OnError = MainErrorHandler, .AfterMissingProgram = StartUp});
}

}  // namespace lapwell::shell
