/*
 * Draws the message boxes and turns the button pressed into a RetryChoice. ShowError looks a
 * number up in the reporter's variant, then takes RetryBox or ErrorBox by the row's Retry flag.
 * RetryBox chooses the labels and leaves the box to ChoiceBox, which shares the layout in
 * MessageBox with ErrorBox.
 */
#include "errors/error_boxes.h"

#include "toolkit/widgets/dialog.h"

namespace lapwell {
namespace {

Dialog MessageBox(const Console& console, Rect interior, FrameStyle frame, const MessageLines& lines) {
  return {.Box = {interior, frame, Window2(console)},
          .Captions = Stacked({interior.Top + 1, 22}, std::vector<std::string>(lines.begin(), lines.end())),
          .IgnoresMouse = true};
}

}  // namespace

void ErrorBox(const Reporter& reporter, const MessageLines& lines, HelpPage help) {
  Dialog dialog = MessageBox(reporter.Console, {16, 20, 22, 60}, reporter.Variant.ErrorFrame, lines);
  dialog.HelpTopic = help;
  dialog.Buttons = {{"Continue", {22, 34}}};
  DIALBOX(reporter.Console, dialog);
}

bool ChoiceBox(const Reporter& reporter, const MessageLines& lines, const BoxButton& first, const BoxButton& second) {
  constexpr DialogResult kFirst{3};
  constexpr DialogResult kSecond{4};
  const Rect interior = reporter.Variant.RetryInterior;
  Dialog dialog = MessageBox(reporter.Console, interior, FrameStyle::Single, lines);
  dialog.Buttons = {{first.Label, {interior.Bottom, first.Column}, kFirst},
                    {second.Label, {interior.Bottom, second.Column}, kSecond}};
  // Only kSecond counts as the second button; whatever else DIALBOX gives is taken as the first.
  return DIALBOX(reporter.Console, dialog) == kSecond;
}

RetryChoice RetryBox(const Reporter& reporter, const MessageLines& lines, RetryButtons buttons) {
  using enum RetryChoice;
  const ErrorVariant& variant = reporter.Variant;
  // WithContinue gives Continue and Start Over when ContinueIsFirst is set, and Try Again and
  // Continue when it is not. The labels below are derived from these choices, so text and result
  // agree.
  const bool relabelled = buttons == RetryButtons::WithContinue;
  const RetryChoice first = relabelled && variant.ContinueIsFirst ? Continue : TryAgain;
  const RetryChoice second = relabelled && !variant.ContinueIsFirst ? Continue : StartOver;
  const bool secondChosen = ChoiceBox(reporter, lines, {first == Continue ? "Continue" : "Try Again", 25},
                                      {second == Continue ? "Continue" : "Start Over", 42});
  return secondChosen ? second : first;
}

RetryChoice ShowError(const Reporter& reporter, ErrorNumber number) {
  Bell(reporter.Console);
  const ErrorRow row = LookUpError(reporter.Variant, number);
  // LookUpError has already cleared Retry for a variant that offers none.
  if (row.Retry) return RetryBox(reporter, row.Lines);
  ErrorBox(reporter, row.Lines, row.Help);
  return RetryChoice::Continue;
}

// Goes to RetryBox directly, so even a variant with OffersRetry off gets both buttons here, and
// the answer is TryAgain or StartOver.
RetryChoice MissingProgramBox(const Reporter& reporter) {
  Bell(reporter.Console);
  return RetryBox(reporter, {"Can't find a LAPWELL program file. If", "using floppy disks, place other program",
                             "disk in drive now and press <ENTER>.", "Otherwise, re-install program."});
}

}  // namespace lapwell
