/*
 * Paints the messages shown during placing: a window in rows 10 to 14, and a changing activity
 * text in row 2 that leaves the window alone.
 */
#include "placing/underway.h"

#include "forms/status.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/window.h"

namespace lapwell::placing {

void UnderwayWindow(Console& console, const std::string& kind) {
  ClearScreen(console);
  WINDOW(console, {{10, 9, 14, 71}, FrameStyle::Double, console[Colour::Window2], Shadow::Grey});
  ShowNotice(console, "   " + kind + " placing now underway.  If the number of entrants   ", {11, 10});
  ShowNotice(console, "   is large the program will pause for a minute or more     ", {12, 10});
  ShowNotice(console, "   while all competitors are being sorted and placed.       ", {13, 10});
}

void ShowActivity(Console& console, std::string_view activity) {
  // Blanked first, so that a short text does not leave the tail of a longer one behind.
  BlankStatusLine(console, 35);
  ShowNotice(console, activity, {2, 1});
}

}  // namespace lapwell::placing
