/*
 * Paints a mock screen from made-up menus, windows and fields, taking colours by element from the
 * console's table, so that a changed entry shows at the next painting. PaintSamples draws the
 * large frames first and the parts that lie on them afterwards; several parts overlap, so the
 * order of the calls decides what is seen.
 */
#include "shell/colour_samples.h"

#include <string_view>

#include "toolkit/screen/display.h"
#include "toolkit/screen/window.h"
#include "toolkit/text.h"

namespace lapwell::shell {
namespace {

using enum Colour;

void Frame(Console& console, Rect interior, FrameStyle style, Colour element) {
  WINDOW(console, {interior, style, console[element]});
}

void PaintTopBar(Console& console) {
  constexpr std::string_view kBar = "  File    Edit    Continue    Jump    Search    Help        (Sample Top Bar)";
  VidPrint(console, FitLeft(kBar, kScreenCols), {1, 1}, MenuBar);
  for (const char letter : std::string_view("FECJSH")) {
    // find counts from 0 and gives the first match, so F at 2 becomes column 3. S finds Search,
    // which stands before the word Sample.
    const int col = static_cast<int>(kBar.find(letter)) + 1;
    AttrBox(console, {1, col, 1, col}, HotLetter);
  }
  // Covers File with a blank on either side. It comes after the letters, so the F shows the
  // highlight and not the colour of a hot letter.
  AttrBox(console, {1, 2, 1, 8}, MenuBarHighlight);
}

void PaintPullDown(Console& console) {
  Frame(console, {3, 3, 5, 30}, FrameStyle::Double, MenuBar);
  VidPrint(console, "Sample Pull Down Menu:", {2, 7}, MenuBar);
  VidPrint(console, "Open File  (Sample Invalid)", {3, 4}, MenuUnavailable);
  VidPrint(console, "Save & Continue /F7", {4, 4}, MenuBar);
  VidPrint(console, "Exit  (Sample Pull Hilite)", {5, 4}, MenuBar);
  AttrBox(console, {4, 4, 4, 4}, HotLetter);
  // Colours the full width of the menu, from one column before the text, as a real highlight bar
  // would.
  AttrBox(console, {5, 3, 5, 30}, PullDownHighlight);
}

void PaintWindow1(Console& console) {
  Frame(console, {4, 40, 9, 70}, FrameStyle::Double, Window1);
  VidPrint(console, "Sample Window #1:", {4, 44}, Window1);
  Frame(console, {6, 53, 6, 57}, FrameStyle::Single, Window1);
  VidPrint(console, "Bib #:", {6, 45}, Window1);
  VidPrint(console, "105", {6, 53}, Window1Bold);
  VidPrint(console, std::string(31, kHorizontalLine), {8, 40}, Window1);
  VidPrint(console, "< OK >", {9, 47}, Window1Highlight);
  // Written over the middle of the button, so that the highlight remains on its brackets.
  VidPrint(console, "OK", {9, 49}, Window1);
}

void PaintWindow2(Console& console) {
  Frame(console, {6, 58, 10, 78}, FrameStyle::Double, Window2);
  VidPrint(console, "Sample Window #2:", {6, 60}, Window2);
  Frame(console, {8, 71, 8, 75}, FrameStyle::Single, Window2);
  VidPrint(console, "Event #:", {8, 61}, Window2);
  VidPrint(console, "44", {8, 71}, Window2Bold);
  VidPrint(console, "< YES >", {10, 65}, Window2Highlight);
  VidPrint(console, "YES", {10, 67}, Window2);
}

void PaintMainScreen(Console& console) {
  VidPrint(console, "Main Screen", {8, 5}, MainScreen);
  VidPrint(console, "Spreadsheet", {8, 21}, Spreadsheet);
  VidPrint(console, "Bold1", {10, 4}, Bold1);
  VidPrint(console, "Bold2", {10, 11}, Bold2);
  VidPrint(console, "Spreadsheet Hilite", {10, 18}, SpreadsheetHighlight);
  VidPrint(console, "Name: ", {12, 6}, MainScreen);
  VidPrint(console, "  Sample Blank       ", {12, 12}, Blanks);
  VidPrint(console, "  Sample Informational Line:  <F1=Help>  ", {13, 39}, InfoLine);
}

}  // namespace

void PaintSamples(Console& console) {
  PaintTopBar(console);
  Frame(console, {3, 2, 13, 79}, FrameStyle::Single, MainScreen);
  Frame(console, {8, 3, 12, 36}, FrameStyle::Single, MainScreen);
  PaintPullDown(console);
  PaintWindow1(console);
  // Window 2 overlaps the right side of Window 1, from column 57 on, and has to be painted after
  // it to lie in front.
  PaintWindow2(console);
  PaintMainScreen(console);
}

}  // namespace lapwell::shell
