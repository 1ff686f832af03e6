// The two small boxes that are nothing but a question and three buttons. Each program has its own wording.
#pragma once

#include <string>

#include "toolkit/widgets/dialog.h"

namespace lapwell {

enum class YesNo { Yes, No, Cancel };

struct YesNoQuestion {
  std::string Text;
  DialogColours Colours;
  int Top = 9;  // Of the box's interior.
  int TextCol = 19;
  int YesCol = 22;
  int NoCol = 38;
  int CancelCol = 52;
};

YesNo AskYesNo(Console& console, const YesNoQuestion& question);

// "Return to Main Menu?", as the card program asks it, and in the listing program's manner. True only for YES.
enum class ReturnQuestion { Card, Listing };
bool ReturnToMainDialog(Console& console, ReturnQuestion form);

enum class LeaveChoice { ToMain, StartOver, Cancel };

// The defaults are those of the placing and listing programs.
struct LeaveQuestion {
  std::string StartOverLabel;
  DialogColours Colours;
  Caption Text{"Select one of the choices below:", {11, 24}};
  int ToMainCol = 12;
  int StartOverCol = 33;
  int CancelCol = 59;
  lapwell::Afterwards Afterwards = lapwell::Afterwards::RestoreScreen;
};

// "Return to Main", the label for starting over, or "Cancel".
LeaveChoice AskLeave(Console& console, const LeaveQuestion& question);

}  // namespace lapwell
