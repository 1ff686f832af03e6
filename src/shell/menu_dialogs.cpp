/*
 * Builds the dialogs of the main menu and turns the operator's answers into settings or results.
 * File names and the choice of editor are edited in local variables, while the default values are
 * bound straight to the shared block. Edited names reach that block through TakeFiling, and only
 * after Ok and a check of their length.
 */
#include "shell/menu_dialogs.h"

#include "forms/filing.h"
#include "forms/questions.h"
#include "toolkit/storage/work_files.h"

namespace lapwell::shell {
namespace {

constexpr int kNameItem = 1;  // Of the filing dialog.

}  // namespace

DialogResult FilingDialog(Program& program, int& focusItem) {
  // Lives outside the loop, so a refused name is still there when the dialog is built again.
  FilingNames names = CurrentFiling(program.Shared);
  program.Shared.FileName = names.Name;
  for (;;) {
    Dialog dialog = FilingInformation(program.Console, names, {"Enter file name:", {8, 14}}, HelpPage{2});
    dialog.FocusItem = focusItem;
    const DialogResult result = DIALBOX(program.Console, dialog);
    focusItem = dialog.FocusItem;
    if (result != DialogResult::Ok) return result;
    // Refused here, so that every program after the menu is handed a name that it can make its files beside.
    if (LeavesRoomBeside(names.Name)) {
      TakeFiling(program.Shared, names, Extension::Cut);
      return result;
    }
    ShowError(program.Reporter, kErrNameTooLong);
    // Reopens on the name field, wherever the focus was when Ok was pressed.
    focusItem = kNameItem;
  }
}

std::optional<DefaultsEditor> DefaultsChooser(Console& console) {
  // The option group writes its choice here. Its two labels stand in the order of the
  // DefaultsEditor values, so a new editor needs a label in the same place.
  DefaultsEditor editor = DefaultsEditor::Colours;
  Dialog dialog{
      .Box = {{9, 10, 17, 70}, FrameStyle::Single, Window1(console)},
      .Items = {OptionGroup{Stacked({12, 28}, {"Select Colors", "Set LAPWELL's Defaults"}), editor,
                            FrameStyle::Single}},
      .Buttons = {OkButton({17, 25}), CancelButton({17, 45})},
      .Captions = {{"Choose one of the following:", {10, 22}}},
  };
  return DIALBOX(console, dialog) == DialogResult::Ok ? std::optional(editor) : std::nullopt;
}

DialogResult DefaultValuesDialog(Program& program) {
  SharedBlock& shared = program.Shared;
  // NO and YES pair by position with Snow::Direct and Snow::Suppress, so both lists must keep the
  // same order.
  Dialog dialog{
      .Box = {{9, 11, 19, 69}, FrameStyle::Single, Window2(program.Console)},
      .HelpTopic = HelpPage{3},
      .Items = {Field{"Number of Lines Your Printer Prints on a Page:", {11, 61, 65}, shared.LinesPerPage},
                OptionGroup{Stacked({15, 46}, {"NO", "YES"}),
                            OneOf(shared.Screen.SnowCheck, {Snow::Direct, Snow::Suppress}), FrameStyle::Single}},
      .Buttons = OkCancelHelp(19, 18, 34, 54),
      .Captions = {{"Default Values", {9, 33}},
                   {"(See notes in HELP)", {12, 25}},
                   {"Snow Suppression Required?", {15, 16}}},
  };
  return DIALBOX(program.Console, dialog);
}

bool ConfirmDialog(Console& console, Confirm what) {
  // These stay readable whatever the colour editor has done to the table.
  constexpr DialogColours kFixedColours{Attr{0x70}, Attr{0x7F}, Attr{0x07}};
  const bool quit = what == Confirm::Quit;
  return AskYesNo(console, {.Text = quit ? "               Quit LAPWELL?" : "           Return to Main Menu?",
                            .Colours = quit ? Window1(console) : kFixedColours,
                            .YesCol = 23,
                            .NoCol = 38,
                            .CancelCol = 51}) == YesNo::Yes;
}

}  // namespace lapwell::shell
