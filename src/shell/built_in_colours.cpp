/*
 * Keeps the three built-in colour sets side by side, one row for each screen element, and builds a
 * ColourTable from whichever set is asked for. The public functions differ only in the member
 * pointer that they hand to TableOf.
 */
#include "shell/built_in_colours.h"

namespace lapwell::shell {
namespace {

// Each pair is foreground, then background, as TableOf unpacks it: {14, 1} is colour 14 on colour
// 1.
struct Element {
  Colour Name;
  ColourPair Usual;
  ColourPair Alternative;
  ColourPair Mono;
};

// The count must match the rows. Too many rows will not compile, but too few will, and the zeroed
// rest would overwrite the entry of whichever element has the value 0.
constexpr std::array<Element, 18> kElements{{
    {Colour::MainScreen, {14, 1}, {7, 1}, {7, 0}},
    {Colour::Blanks, {0, 7}, {0, 7}, {0, 7}},
    {Colour::Bold1, {11, 1}, {15, 1}, {15, 0}},
    {Colour::Bold2, {15, 7}, {15, 7}, {0, 7}},
    {Colour::SpreadsheetHighlight, {7, 0}, {7, 0}, {0, 7}},
    {Colour::Window1, {1, 7}, {0, 7}, {0, 7}},
    {Colour::Window1Highlight, {14, 7}, {15, 7}, {15, 7}},
    {Colour::Window1Bold, {15, 1}, {7, 0}, {7, 0}},
    {Colour::MenuBar, {4, 7}, {0, 7}, {0, 7}},
    {Colour::MenuBarHighlight, {15, 4}, {15, 0}, {15, 0}},
    {Colour::HotLetter, {14, 7}, {15, 7}, {7, 0}},
    {Colour::MenuUnavailable, {9, 7}, {8, 7}, {0, 7}},
    {Colour::PullDownHighlight, {15, 4}, {7, 0}, {7, 0}},
    {Colour::Window2, {0, 3}, {0, 3}, {7, 0}},
    {Colour::Window2Highlight, {14, 3}, {15, 3}, {15, 0}},
    {Colour::Window2Bold, {15, 1}, {15, 1}, {15, 0}},
    {Colour::InfoLine, {0, 3}, {0, 3}, {0, 7}},
    {Colour::Spreadsheet, {7, 1}, {7, 1}, {7, 0}},
}};

ColourTable TableOf(ColourPair Element::*set) {
  ColourTable table;
  for (const Element& element : kElements) {
    const auto [foreground, background] = element.*set;
    table[element.Name] = MakeAttr(foreground, background);
  }
  return table;
}

}  // namespace

ColourTable ColourDefaults() { return TableOf(&Element::Usual); }
ColourTable AltColourSet() { return TableOf(&Element::Alternative); }
ColourTable MonoDefaults() { return TableOf(&Element::Mono); }

}  // namespace lapwell::shell
