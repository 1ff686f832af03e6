// The boxes around the question screens: which task, which file, and the ways out.
#pragma once

#include <optional>
#include <string_view>

#include "forms/filing.h"
#include "forms/questions.h"

namespace lapwell::setup {

DialogResult TaskChoiceDialog(Console& console, bool& newEvent);

enum class FilingForm {
  NewEvent,
  ExistingEvent,
  Summary,  // Does not offer the chooser, a visit to which would lose the settings.
};

// Ok, Cancel or kViewDirectory.
DialogResult SetupFilingDialog(Console& console, FilingNames& names, FilingForm form);

enum class ExitQuestion { ReturnToMain, SaveFirst };

YesNo ExitQuestionDialog(Console& console, ExitQuestion form);

inline bool AskReturnToMain(Console& console) {
  return ExitQuestionDialog(console, ExitQuestion::ReturnToMain) == YesNo::Yes;
}

enum class ExitChoice { ReturnToMain, StartAgain };

// Nothing after Cancel.
std::optional<ExitChoice> SummaryExitDialog(Console& console);

// Rings the bell, and asks whether to save columns that the stored entrants do not have, which sets them aside.
bool MayChangeLayout(const Reporter& reporter);

// Says under which name the event's description is saved. Only its two buttons end it.
ExitChoice CompletionDialog(Console& console, std::string_view savedName);

}  // namespace lapwell::setup
