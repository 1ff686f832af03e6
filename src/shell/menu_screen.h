// The screen of the main menu, and picking one of its nine functions.
#pragma once

#include <optional>

#include "toolkit/screen/console.h"

namespace lapwell::shell {

// From top to bottom.
enum class MenuItem {
  PreliminaryInformation,
  CardEntry,
  SpreadsheetEntry,
  ListEntries,
  FinalPlacing,
  NewFileName,
  DefaultsAndColours,
  MultiEvents,
  Exit,
};

struct MenuState {
  MenuItem Highlight = MenuItem::PreliminaryInformation;
  bool EscapeKey = true;  // Whether Esc is heeded. Enter turns it off until the screen is drawn again.
};

void DrawMenuScreen(Console& console, MenuState& menu);

// Nothing after Esc. A hot letter picks its item without moving the highlight.
std::optional<MenuItem> MenuPick(Console& console, MenuState& menu);

}  // namespace lapwell::shell
