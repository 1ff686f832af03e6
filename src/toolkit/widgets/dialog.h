// Modal dialogs. A dialog is data, and reads like the screen that it draws:
//
//   Dialog dialog{
//       .Box = {{9, 11, 19, 69}, FrameStyle::Single, Window2(console)},
//       .HelpTopic = HelpPage{3},
//       .Items = {Field{"Copies: ", {11, 40, 44}, print.Copies, CharMask::Digits},
//                 OptionGroup{Stacked({15, 46}, {"NO", "YES"}), print.PausePerPage, FrameStyle::Single}},
//       .Buttons = OkCancelHelp(19, 18, 34, 54),
//       .Captions = {{"Pause at end of each page:", {15, 16}}},
//   };
//   if (DIALBOX(console, dialog) == DialogResult::Ok) ...  // print now holds the answers
//
// Tab goes through the list, if there is one, then the items and then the buttons, each in the order written.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "toolkit/screen/window.h"
#include "toolkit/widgets/answers.h"
#include "toolkit/widgets/colour_sets.h"
#include "toolkit/widgets/field_editor.h"
#include "toolkit/widgets/help.h"
#include "toolkit/widgets/pick_list.h"

namespace lapwell {

// An open set: a dialog numbers its other buttons from 3.
enum class DialogResult : int {
  Cancel = -1,
  Ok = 0,
  Help = 2,  // Only as a button's action: shows the help page, and the dialog goes on.
};

struct DialogBox {
  Rect Interior;
  FrameStyle Frame = FrameStyle::Single;
  DialogColours Colours;
  lapwell::Shadow Shadow = lapwell::Shadow::Grey;
  std::string Title;  // In the frame; DIALBOX only.
};

// A text at a place.
struct Caption {
  std::string Text;
  Position At;
};

// Captions one under another, on every `rowStep`-th row.
std::vector<Caption> Stacked(Position first, const std::vector<std::string>& texts, int rowStep = 1);

// The text of a field lies between these two columns.
struct FieldArea {
  int Row = 0;
  int Left = 0;
  int Right = 0;

  constexpr int Width() const { return Right - Left - 1; }
};

// An edited text comes back without blanks at its ends. A text longer than the area scrolls in it, whole, with an arrow
// at the side where more of it lies; what is typed is what comes back.
struct Field {
  std::string Label;  // Ends two columns before the area.
  FieldArea Area;
  TextAnswer Answer;
  CharMask Mask = CharMask::FreeText;
  bool UpperCase = false;
  FrameStyle Frame = FrameStyle::Single;
  int Holds = 0;  // The most characters that may be typed, where that is more than the area shows.
};

struct CheckBox {
  std::string Label;
  Position At;  // Of the mark.
  FlagAnswer Answer;
};

struct OptionGroup {
  std::vector<Caption> Options;  // Each label, and the place of its mark.
  OptionAnswer Answer;
  FrameStyle Frame = FrameStyle::None;
  Caption Title;
  Rect Area;  // What the frame encloses. It grows to hold the options; a side that is 0 follows from them alone.
};

using DialogItem = std::variant<Field, CheckBox, OptionGroup>;

struct Button {
  std::string Label;
  Position At;  // Of the opening bracket.
  DialogResult ButtonAction = DialogResult::Ok;
  bool TakesAnswers = false;  // The items' variables get their answers, as they always do with Ok.
};

inline Button OkButton(Position at) { return {"OK", at, DialogResult::Ok}; }
inline Button CancelButton(Position at) { return {"Cancel", at, DialogResult::Cancel}; }
inline Button HelpButton(Position at) { return {"Help", at, DialogResult::Help}; }

inline std::vector<Button> OkCancelHelp(int row, int okCol, int cancelCol, int helpCol) {
  return {OkButton({row, okCol}), CancelButton({row, cancelCol}), HelpButton({row, helpCol})};
}

enum class Brackets { Angle, Round, Bars };

enum class Afterwards { RestoreScreen, StayOnScreen };

struct Dialog {
  DialogBox Box;
  HelpPage HelpTopic = HelpPage::None;
  PickList* List = nullptr;  // DIALBOX2 only. It holds its own answer, however the dialog ends.
  std::vector<DialogItem> Items;
  std::vector<Button> Buttons;  // On the box's bottom row, they get a line above them.
  std::vector<Caption> Captions;
  lapwell::Afterwards Afterwards = lapwell::Afterwards::RestoreScreen;
  int FocusItem = 1;                        // The place in the order of Tab, from 1; in and out.
  DialogResult OnEnter = DialogResult::Ok;  // The result of Enter on an item.
  lapwell::Brackets Brackets = lapwell::Brackets::Angle;
  bool IgnoresMouse = false;  // Even with MouseOn.
};

// Runs the dialog, which needs something that can take the focus. Esc is Cancel. The cursor ends hidden, where it was.
// The items read their variables when they are made, so a dialog that is to show new answers is made anew.
DialogResult DIALBOX(Console& console, Dialog& dialog);
DialogResult DIALBOX2(Console& console, Dialog& dialog);

}  // namespace lapwell
