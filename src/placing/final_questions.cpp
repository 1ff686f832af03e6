// The steps from the FINAL PLACING dialog to the printer test. Cancel in a dialog goes back to the one before it.

#include "event/event_file.h"
#include "event/open_event.h"
#include "event/times_owed.h"
#include "forms/filing.h"
#include "placing/final_placing.h"
#include "placing/select_categories.h"
#include "placing/team_dialogs.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/paths.h"

namespace lapwell::placing {
namespace {

const EventSettings& SettingsOf(const Placing& placing) { return placing.Run.Event.Settings; }

bool SelectsCategories(const Placing& placing) {
  return SettingsOf(placing).AnyCategories && placing.Options.SelectedCategories;
}

bool PlacesBySplit(const Placing& placing) { return placing.Options.BySplitTime && SettingsOf(placing).NumLegs > 1; }

bool ScoresByPlaces(const Placing& placing) {
  return placing.Variant.ScoresTeams && SettingsOf(placing).TeamScoreBy == TeamScoreBy::Places;
}

Next AskMoreOptions(Placing& placing);
Next AskCategories(Placing& placing);
Next AskSplitLeg(Placing& placing);
Next AskTeamScoring(Placing& placing);

// These three mirror the conditions on which the steps below skip their dialogs, so that Cancel
// lands on a dialog that was shown. With one leg and no categories, Cancel in the team scoring
// dialog goes straight to AskOptions. Naming a skipped step here would send the operator forward
// again, since such a step just passes on.
Next BeforeSplitLeg(const Placing& placing) { return SelectsCategories(placing) ? AskCategories : AskOptions; }
Next BeforeTeamScoring(const Placing& placing) {
  return PlacesBySplit(placing) ? AskSplitLeg : BeforeSplitLeg(placing);
}
Next BeforePrinter(const Placing& placing) {
  return ScoresByPlaces(placing) ? AskTeamScoring : BeforeTeamScoring(placing);
}

Next AskPrinter(Placing& placing) {
  Program& program = placing.Program;
  // Other destinations skip the setup but still go through TestPrinter, which leads on to the
  // placing.
  if (placing.Options.Output == Destination::Printer &&
      PrinterSetupDialog(program, Window2(program.Console), placing.Options.Print) != DialogResult::Ok) {
    return BeforePrinter(placing);
  }
  return TestPrinter;
}

Next AskTeamScoring(Placing& placing) {
  TeamExclusion& exclusion = placing.Options.TeamExclusion;
  if (!ScoresByPlaces(placing)) {
    // The options last between runs, so an earlier choice is cleared here; EliminateTeams would
    // otherwise still act on it.
    exclusion = TeamExclusion::Nobody;
  } else if (TeamScoringDialog(placing.Program.Console, SettingsOf(placing).TeamMembers, exclusion) !=
             DialogResult::Ok) {
    return BeforeTeamScoring(placing);
  }
  return AskPrinter;
}

Next AskSplitLeg(Placing& placing) {
  if (!PlacesBySplit(placing)) return AskTeamScoring;
  FinalOptions& options = placing.Options;
  if (SplitLegDialog(placing.Program.Console, SettingsOf(placing), options) != DialogResult::Ok) {
    return BeforeSplitLeg(placing);
  }
  // Without split placing, Run.By stays as AskOptions reset it. A leg set here makes the later
  // steps pass over the auto placing and sort files, which hold final places.
  placing.Run.By = {options.SplitLeg, options.IncludeNonFinishers};
  return AskTeamScoring;
}

Next AskCategories(Placing& placing) {
  if (!SelectsCategories(placing)) return AskSplitLeg;
  const CategoryScheme scheme(placing.Run.Event);
  if (SelectCategoriesDialog(placing.Program.Console, scheme, placing.Options.SelectedCodes) == DialogResult::Ok) {
    return AskSplitLeg;
  }
  placing.Focus = kFocusOnCategoryDisplay;
  return AskOptions;
}

Next AskPace(Placing& placing) {
  // Pacing may still be on from an earlier run, so this dialog can open without a visit to More
  // Options; Cancel then returns to AskOptions.
  if (!placing.Options.Pacing || PaceDialog(placing.Program, placing.Options.Pace)) return AskCategories;
  return placing.Run.MoreOptionsAsked ? AskMoreOptions : AskOptions;
}

Next AskMoreOptions(Placing& placing) {
  if (!placing.Run.MoreOptionsAsked) return AskPace;
  const DialogResult result =
      MoreOptionsDialog(placing.Program.Console, placing.Variant.Dialogs, SettingsOf(placing), placing.Options);
  return result == DialogResult::Ok ? AskPace : AskOptions;
}

Next ReadEvent(Placing& placing) {
  placing.Run.Event = OpenEvent(placing.Hold, placing.Program.Disks, placing.Program.Shared.FileName, EventUse::Read,
                                kErrEventFileCorrupt);
  const EventSettings& settings = SettingsOf(placing);
  const bool scoresTeams = placing.Variant.ScoresTeams;
  // The comparison works both ways: it stops an event that scores teams in the program that does
  // not, and the reverse.
  if ((settings.TeamType == TeamType::TeamsScored) != scoresTeams) Raise(kErrWrongProgram);

  FinalOptions& options = placing.Options;
  // CategoryOnly may remain from an earlier event. The option itself is changed, so the next
  // dialog starts from OverallOnly too.
  if (!scoresTeams && !settings.AnyCategories && options.Results == Results::CategoryOnly) {
    options.Results = Results::OverallOnly;
  }
  // More Options asks about starting and ending times only where OffersStartEnd holds, so a YES
  // kept from another event could not be taken back there.
  options.StartEnd = options.StartEnd && OffersStartEnd(settings);
  return AskMoreOptions;
}

// The destination is parked as a flag for the printer, and 0, 1 or 2 for no file or either kind of file.
void ParkOutput(SharedBlock& shared, Destination output) {
  shared.SavedSetting1 = output == Destination::Printer ? -1 : 0;
  shared.SavedSetting2 = output == Destination::BibPlaceFile ? 1 : output == Destination::FullResultsFile ? 2 : 0;
}

Destination ParkedOutput(const SharedBlock& shared) {
  // The printer flag is tested first because the printer parks 0 as its second value, which alone
  // would read as Screen.
  if (shared.SavedSetting1 != 0) return Destination::Printer;
  if (shared.SavedSetting2 == 0) return Destination::Screen;
  return shared.SavedSetting2 == 1 ? Destination::BibPlaceFile : Destination::FullResultsFile;
}

}  // namespace

// Back from the chooser, whether it picked an event, was cancelled, or gave the program its own code back after an
// error.
Next Begin(Placing& placing) {
  const SharedBlock& shared = placing.Program.Shared;
  const ProgCode code = shared.ProgCode;
  if (code == ProgCode::PickedFile || code == ProgCode::PickCancelled || code == placing.Variant.ToChooser) {
    placing.Options.Output = ParkedOutput(shared);
  }
  return Restart;
}

Next AskOptions(Placing& placing) {
  Console& console = placing.Program.Console;
  SharedBlock& shared = placing.Program.Shared;
  // This drops the findings of the last run and sets InOptionDialogs again, so MoreOptionsAsked
  // can be set only further down.
  placing.Run = {};
  shared.FileName = WithoutExtension(shared.FileName);
  FilingNames names = CurrentFiling(shared);
  ClearScreen(console);
  const DialogResult result =
      FinalPlacingDialog(console, placing.Variant.Dialogs, placing.Focus, names, placing.Options);
  if (result == kFileDirectory) {
    WaitWindow(console, 12);
    ParkOutput(shared, placing.Options.Output);
    return StartProgram{ProgramName::PathPick, placing.Variant.ToChooser};
  }
  // A name is required only when the placing goes on. Main Menu still passes on what was typed,
  // and Cancel does not.
  if (result != DialogResult::Cancel && result != kMainMenu) RequireFileName(names);
  if (result != DialogResult::Cancel) TakeFiling(shared, names, Extension::Cut);
  if (result == DialogResult::Cancel || result == kMainMenu) {
    return LeavePlacingDialog(console) == Leave::ToMain ? GoTo(placing, Leave::ToMain) : AskOptions;
  }
  placing.Run.MoreOptionsAsked = result == kMoreOptions;
  return ReadEvent;
}

Next TestPrinter(Placing& placing) {
  // From here on, HandleError follows a general failure that is not retried with Restart rather
  // than AskOptions, and so the focus is chosen afresh.
  placing.Run.InOptionDialogs = false;
  if (placing.Options.Output == Destination::Printer && !AwaitPrinter(placing.Program)) return Restart;
  return OfferAutoFile;
}

}  // namespace lapwell::placing
