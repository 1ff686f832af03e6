/*
 * Shows the two three-button question boxes and turns the dialog's result into an answer.
 * ReturnToMainDialog is AskYesNo with set wording and positions. In both boxes a result that
 * belongs to neither of the first two buttons counts as Cancel.
 */
#include "forms/questions.h"

namespace lapwell {
namespace {

// The first and second buttons of either box; each needs a result of its own.
constexpr DialogResult kFirst{3};
constexpr DialogResult kSecond{4};

}  // namespace

YesNo AskYesNo(Console& console, const YesNoQuestion& question) {
  // The buttons sit on the bottom row: Top 9 puts the text on row 10 and them on row 13.
  const int bottom = question.Top + 4;
  Dialog dialog{
      .Box = {{question.Top, 17, bottom, 66}, FrameStyle::Double, question.Colours},
      .Buttons = {{"YES", {bottom, question.YesCol}, kFirst},
                  {"NO", {bottom, question.NoCol}, kSecond},
                  CancelButton({bottom, question.CancelCol})},
      .Captions = {{question.Text, {question.Top + 1, question.TextCol}}},
  };
  const DialogResult result = DIALBOX(console, dialog);
  return result == kFirst ? YesNo::Yes : result == kSecond ? YesNo::No : YesNo::Cancel;
}

bool ReturnToMainDialog(Console& console, ReturnQuestion form) {
  // The numbers are the top row, then the columns of the text, YES, NO and Cancel.
  const YesNoQuestion card{"           Return to Main Menu?", Window1(console), 9, 19, 22, 37, 51};
  const YesNoQuestion listing{"           Return to main menu?", Window2(console), 9, 19, 22, 38, 51};
  return AskYesNo(console, form == ReturnQuestion::Card ? card : listing) == YesNo::Yes;
}

LeaveChoice AskLeave(Console& console, const LeaveQuestion& question) {
  Dialog dialog{
      .Box = {{10, 9, 14, 71}, FrameStyle::Double, question.Colours},
      .Buttons = {{"Return to Main", {14, question.ToMainCol}, kFirst},
                  {question.StartOverLabel, {14, question.StartOverCol}, kSecond},
                  CancelButton({14, question.CancelCol})},
      .Captions = {question.Text},
      .Afterwards = question.Afterwards,
  };
  const DialogResult result = DIALBOX(console, dialog);
  return result == kFirst ? LeaveChoice::ToMain : result == kSecond ? LeaveChoice::StartOver : LeaveChoice::Cancel;
}

}  // namespace lapwell
