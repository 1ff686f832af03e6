// Help pages: ready-made screens of 4000 bytes each, one after another in the help file.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/screen/console.h"

namespace lapwell {

inline constexpr std::string_view kHelpFile = "Lapwell.hlp";

// An open set: page n is written in the file of help/ whose name begins with that number.
enum class HelpPage : int { None = 0 };

// A screen as the help file holds it.
std::string HelpPageBytes(const CellBuffer& screen);

// Short for a page beyond the end of the file.
FileResult<CellBuffer> FIL2SCR(const Disks& disks, std::string_view file, HelpPage page);

// Shows the page, with the cursor hidden, until a key is pressed, and puts the screen back. A missing help file gets a
// message in its place; any other failure raises 200 + its code. HelpPage::None does nothing.
void HELPMES(Console& console, HelpPage page);

}  // namespace lapwell
