// What long work shows meanwhile: the status cells at the start of row 2, and notices across the screen. All of it
// reaches the terminal soon, but never more often than the eye can follow.
#pragma once

#include <string>
#include <string_view>

#include "event/progress.h"
#include "toolkit/screen/console.h"

namespace lapwell {

// Blanks the status cells, for a label to be written into them.
void ClearStatusLine(Console& console, int width = 16);

// Gives them back to the main screen.
void BlankStatusLine(Console& console, int width = 16);

// Writes the label from column 2 and, when `tens` is positive, ten times that after it. The cells keep their colours.
void ShowProgress(Console& console, std::string_view label, int tens);

// Clears the status cells and shows the label; the result counts after it.
Progress StartProgress(Console& console, std::string_view label);

// The text behind as many blanks as centre it on a line of 80.
std::string CentreText(std::string_view text);

// (80 - length) / 2, and at least 1.
int CentreColumn(std::string_view text);

// A text in the colours of the information line; without a column, from its CentreColumn.
void ShowNotice(Console& console, std::string_view text, int row);
void ShowNotice(Console& console, std::string_view text, Position at);

}  // namespace lapwell
