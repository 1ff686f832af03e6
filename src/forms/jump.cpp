/*
 * Converts between a list of yes-or-no stops and the skip counts that Enter follows, and lets the
 * operator edit the stops in check boxes. Both dialogs lay out their boxes and hand them to
 * AskStops, which spreads the settings into flags with JumpStops, runs the dialog on them and, on
 * OK, packs them again with JumpThrough.
 */
#include "forms/jump.h"

#include <algorithm>
#include <deque>

#include "toolkit/widgets/dialog.h"

namespace lapwell {
namespace {

constexpr int kBoxesPerColumn = 11;
constexpr int kLastColumn = 5;  // Of boxes, from 0.

// Adds what both dialogs say and a check box for each of `boxes`, and runs the dialog.
void AskStops(Console& console, Dialog dialog, const std::vector<Caption>& boxes, JumpSettings& jump) {
  const std::vector<bool> stops = JumpStops(jump, static_cast<int>(boxes.size()));
  // Each check box is tied to its flag while more are added. A deque keeps earlier elements in
  // place as it grows, and its elements are real bools, which those of a vector<bool> are not.
  std::deque<bool> marked;
  for (const Caption& box : boxes) {
    marked.push_back(stops[marked.size()]);
    dialog.Items.emplace_back(CheckBox{box.Text, box.At, marked.back()});
  }
  dialog.HelpTopic = HelpPage{16};
  dialog.Captions.insert(dialog.Captions.end(),
                         {{"JUMP", {5, 37}},
                          {"Jump allows you to skip selected fields as you move across", {6, 11}},
                          {"the screen.  To skip a field, toggle it off by pressing the", {7, 11}},
                          {"SPACE BAR.  Press SPACE BAR again to toggle it back on.", {8, 11}},
                          {"       (Use TAB to move from field to field)", {9, 11}}});
  if (DIALBOX(console, dialog) == DialogResult::Ok) jump = JumpThrough(std::vector<bool>(marked.begin(), marked.end()));
}

}  // namespace

// A field beyond the end of JumpSkips skips none, so the default settings step to the next field.
int JumpSettings::After(int field) const { return field + 1 + (field < std::ssize(JumpSkips) ? JumpSkips[field] : 0); }

std::vector<bool> JumpStops(const JumpSettings& jump, int count) {
  std::vector<bool> stops(count);
  for (int field = jump.StartField; field < count; field = jump.After(field)) stops[field] = true;
  return stops;
}

JumpSettings JumpThrough(const std::vector<bool>& stops) {
  const auto first = std::find(stops.begin(), stops.end(), true);
  if (first == stops.end()) return {};

  const int count = static_cast<int>(stops.size());
  JumpSettings jump{static_cast<int>(first - stops.begin()), std::vector<int>(count)};
  // Worked backwards, each stop knows the next one; the last looks to the first stop of the next
  // card. With stops at 1 and 3 of four fields, nextStop begins at 5, so field 3 skips 5 - 3 - 1 =
  // 1 and field 1 skips 3 - 1 - 1 = 1.
  int nextStop = count + jump.StartField;
  for (int field = count - 1; field >= 0; --field) {
    if (!stops[field]) continue;
    jump.JumpSkips[field] = nextStop - field - 1;
    nextStop = field;
  }
  return jump;
}

void JumpDialog(Console& console, const std::vector<std::string>& labels, JumpSettings& jump) {
  const int count = static_cast<int>(labels.size());
  const int bottom = std::clamp(count + 12, 17, 23);
  const bool wide = count > 44;
  const int firstCol = count > 45 ? 3 : 15;

  std::vector<Caption> boxes;
  boxes.reserve(count);
  for (int field = 0; field < count; ++field) {
    // There is no room for a further column, so the last one grows upwards, beside the shortened line.
    const int column = std::min(field / kBoxesPerColumn, kLastColumn);
    // Each label past 66 lifts the last column by a row, which keeps its lowest box on row 21:
    // with 68 labels it begins on row 9.
    const int top = column == kLastColumn ? 11 - std::max(count - 66, 0) : 11;
    boxes.push_back({labels[field].substr(0, column == kLastColumn ? 6 : std::string::npos),
                     {top + field - column * kBoxesPerColumn, firstCol + 13 * column}});
  }
  AskStops(console,
           {.Box = {{5, wide ? 2 : 10, bottom, wide ? 77 : 70}, FrameStyle::Double, Window1(console)},
            .Buttons = OkCancelHelp(bottom, 20, 35, 53),
            .Captions = {{std::string(count > 66 ? 57 : 61, kHorizontalLine), {10, 10}}}},
           boxes, jump);
}

void ListJumpDialog(Console& console, const std::vector<std::string>& labels, JumpSettings& jump) {
  AskStops(console,
           {.Box = {{5, 8, 17, 72}, FrameStyle::Double, Window1(console)},
            .Buttons = OkCancelHelp(17, 14, 35, 60),
            .Captions = {{std::string(65, kHorizontalLine), {10, 8}}}},
           Stacked({12, 32}, labels), jump);
}

}  // namespace lapwell
