// The boxes that tell the operator what went wrong. Each puts the screen back, and runs with the mouse off.
#pragma once

#include "errors/error_table.h"

namespace lapwell {

// Where a program's boxes are shown, and in which variant.
struct Reporter {
  lapwell::Console& Console;
  const ErrorVariant& Variant;
};

// The label of the button that was pressed.
enum class RetryChoice { TryAgain, StartOver, Continue };

enum class RetryButtons {
  Usual,         // "Try Again" and "Start Over".
  WithContinue,  // One of them reads "Continue"; the variant says which.
};

// One button, "Continue". No bell.
void ErrorBox(const Reporter& reporter, const MessageLines& lines, HelpPage help = HelpPage::None);

// Two buttons; Esc is the first. No bell.
RetryChoice RetryBox(const Reporter& reporter, const MessageLines& lines, RetryButtons buttons = RetryButtons::Usual);

// A button of a box, at its column of the bottom row.
struct BoxButton {
  std::string Label;
  int Column;
};

// Two buttons; Esc is the first. No bell. True when the second is chosen.
bool ChoiceBox(const Reporter& reporter, const MessageLines& lines, const BoxButton& first, const BoxButton& second);

// Rings the bell and shows the number's message: in a RetryBox where the table and the program offer that, and
// otherwise in an ErrorBox, which gives Continue.
RetryChoice ShowError(const Reporter& reporter, ErrorNumber number);

// Rings the bell, and asks for the disk with the program that could not be started.
RetryChoice MissingProgramBox(const Reporter& reporter);

}  // namespace lapwell
