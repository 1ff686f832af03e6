/*
 * Builds the boxes that stand around the question screens, shows each one, and returns how it
 * ended for the setup steps to branch on. The chosen task and the filing names are handed to the
 * boxes by reference. The summary's exit box and the completion box share the caption of the
 * start-again button and answer in the same ExitChoice, so one piece of code can follow both.
 * Nothing is kept here between calls.
 */
#include "setup/flow_dialogs.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace lapwell::setup {
namespace {

constexpr const char* kStartAgainLabel = "Start Preliminary Again";

std::string FilingPrompt(FilingForm form) {
  if (form == FilingForm::NewEvent) return "Enter a file name to be used to store data on the event:";
  return form == FilingForm::ExistingEvent ? "Enter the name of the existing file:" : "";
}

// The completion box's captions. A name too long for the sentence to go on after it takes that line for itself; one
// longer still keeps its end, which names the file. No line runs past column 67.
std::vector<Caption> CompletionCaptions(std::string_view savedName) {
  // The lines start in column 15, so 53 characters end in column 67.
  constexpr std::size_t kWidth = 53;
  constexpr std::string_view kRaceInformation = "  Race information (bib numbers,";
  constexpr std::string_view kNamed = "name: ";
  constexpr std::string_view kCut = "...";
  std::string named = std::string(savedName) + ".";
  std::vector<std::string> lines{"The values you have chosen are saved under the file"};
  // The prefix takes 6 characters and the race information 32, which leaves 15 for the name with
  // its full stop. A name of 14 characters still shares the line; one of 15 gets the line to
  // itself.
  if (kNamed.size() + named.size() + kRaceInformation.size() <= kWidth) {
    lines.push_back(std::string(kNamed).append(named).append(kRaceInformation));
    lines.emplace_back("competitors' names, times, etc.) may now be entered.");
  } else {
    // The room is 53 - 6 = 47. A name of 60 characters is 61 with its full stop, so the last 44 of
    // them are kept after the three dots, which fills the room exactly.
    const std::size_t room = kWidth - kNamed.size();
    if (named.size() > room) named = std::string(kCut) + named.substr(named.size() - (room - kCut.size()));
    lines.push_back(std::string(kNamed).append(named));
    lines.emplace_back("Race information (bib numbers, competitors' names,");
    lines.emplace_back("times, etc.) may now be entered.");
  }
  std::vector<Caption> captions{{"PRELIMINARY INFORMATION COMPLETE", {9, 24}}};
  std::ranges::move(Stacked({10, 15}, lines), std::back_inserter(captions));
  return captions;
}

}  // namespace

// The two options stand for true and false of newEvent, in that order. The second label is too
// long for its row, so its end is a separate caption on row 12 and has to move with it.
DialogResult TaskChoiceDialog(Console& console, bool& newEvent) {
  Dialog dialog{
      .Box = {{6, 14, 18, 68}, FrameStyle::Double, Window2(console)},
      .HelpTopic = HelpPage{5},
      .Items = {OptionGroup{
          Stacked({10, 22}, {"Enter information for a new event.", "Display preliminary information for"}),
          OneOf(newEvent, {true, false})}},
      .Buttons = OkCancelHelp(18, 17, 35, 58),
      .Captions = {{"PRELIMINARY INFORMATION", {6, 28}},
                   {"Select one of the following tasks:", {8, 18}},
                   {"an existing file.", {12, 27}},
                   {"(Arrow keys move selection dot. TAB moves cursor", {14, 17}},
                   {"to commands, below. <ESC> returns to main menu.)", {15, 18}}},
      .Afterwards = Afterwards::StayOnScreen,
  };
  return DIALBOX(console, dialog);
}

// For the summary the whole row of buttons is replaced, which leaves no button that could give
// kViewDirectory.
DialogResult SetupFilingDialog(Console& console, FilingNames& names, FilingForm form) {
  Dialog dialog = FilingInformation(console, names, {FilingPrompt(form), {8, 12}}, HelpPage{8});
  if (form == FilingForm::Summary) dialog.Buttons = OkCancelHelp(19, 12, 34, 61);
  dialog.Afterwards = Afterwards::StayOnScreen;
  return DIALBOX(console, dialog);
}

YesNo ExitQuestionDialog(Console& console, ExitQuestion form) {
  if (form == ExitQuestion::ReturnToMain)
    return AskYesNo(console, {"           Return to main menu?", Window1(console)});
  return AskYesNo(console, {"   Save preliminary values before exiting?", Window2(console)});
}

// Only the way out is settled here. The caller still asks whether to save first, and takes an
// empty result as a return to the summary page.
std::optional<ExitChoice> SummaryExitDialog(Console& console) {
  const LeaveChoice choice =
      AskLeave(console, {.StartOverLabel = kStartAgainLabel,
                         .Colours = Window1(console),
                         .Text = {"To exit from Summary Page, select one of the choices below:", {11, 11}},
                         .ToMainCol = 11,
                         .StartOverCol = 31,
                         .CancelCol = 60,
                         .Afterwards = Afterwards::StayOnScreen});
  if (choice == LeaveChoice::Cancel) return std::nullopt;
  return choice == LeaveChoice::ToMain ? ExitChoice::ReturnToMain : ExitChoice::StartAgain;
}

// Only CONTINUE counts as consent. Whatever else the box returns gives false, and the caller goes
// back to the summary with the stored entrants untouched.
bool MayChangeLayout(const Reporter& reporter) {
  Bell(reporter.Console);
  return RetryBox(reporter,
                  {"The columns have changed. Saving sets", "aside the stored entrants: the event",
                   "has none. To save, select CONTINUE.", "To go back, select TRY AGAIN."},
                  RetryButtons::WithContinue) == RetryChoice::Continue;
}

ExitChoice CompletionDialog(Console& console, std::string_view savedName) {
  // Results of their own, so that neither button can be mistaken for Cancel.
  constexpr DialogResult kToMain{3};
  constexpr DialogResult kStartAgain{4};
  for (;;) {
    Dialog dialog{
        .Box = {{8, 12, 15, 68}, FrameStyle::Double, Window2(console)},
        .Buttons = {{"Return to Main", {15, 16}, kToMain}, {kStartAgainLabel, {15, 38}, kStartAgain}},
        .Captions = CompletionCaptions(savedName),
    };
    const DialogResult result = DIALBOX(console, dialog);
    // Cancel has no button here and only brings the box up again: the save is done, and the caller
    // needs one of the two ways on.
    if (result != DialogResult::Cancel) return result == kToMain ? ExitChoice::ReturnToMain : ExitChoice::StartAgain;
  }
}

}  // namespace lapwell::setup
