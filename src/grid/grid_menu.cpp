/*
 * Builds the menu bar for the chosen mode and turns shortcut keys into the same Command values
 * that the menu gives. The two tables are separate: a label names its key as plain text, so a key
 * that changes in CommandOfKey must be changed in the label as well.
 */
#include "grid/grid_menu.h"

namespace lapwell::grid {

MenuBar GridMenuBar(const GridChoice& choice) {
  using enum Command;
  // True when auto placing is off. The three Tie items get it, as they work on places that no
  // other mode keeps.
  const bool noPlaces = !choice.AutoPlacing;
  return {
      .Menus = {
          {"File   ",
           {{"Open File . . .", OpenFile}, {"Save & Continue /F7", Save}, {"Exit (Save & Return to Main)", Exit}}},
          {"Edit   ",
           {{"Insert Row /F2 or ALT-Ins", InsertRow},
            {"Delete Row /F6 or ALT-Del", DeleteRow},
            {"Restore Deleted Row /Shift-F6", RestoreRow},
            {"Erase Row", EraseRow},
            {"Copy Row /F9", CopyRow},
            {"Place Copied Row /Shift-F9", PlaceRow}}},
          {"Jump   ",
           {{"Set Jump . . .", SetJump}, {"Reset to Normal /F8", ResetJump}, {"Auto-terminate . . .", AutoTerminate}}},
          {"Search   ", {{"Search . . . /Shift/F4", Search}, {"Repeat Last Search /F4", RepeatSearch}}},
          {"Tie   ",
           {{"Tie (de-increment from cursor down) /F3", Tie, noPlaces},
            {"Un-Tie (increment from cursor down) /F5", Untie, noPlaces},
            {"Re-number places from cursor down", Renumber, noPlaces}}},
          {"Utilities   ", {{"Reindex File . . .", Reindex}, {"Bib Checking . . .", BibChecking}}},
          {"Help", {}, Help},
      }};
}

// Looks at the key alone and not at the mode: F3 gives Tie with auto placing or without.
std::optional<Command> CommandOfKey(Key key) {
  using enum KeyName;
  switch (key.Name()) {
    case Esc: return Command::AskExit;
    case F1: return Command::Help;
    case F2:
    case AltIns: return Command::InsertRow;
    case F3: return Command::Tie;
    case F4: return Command::RepeatSearch;
    case ShiftF4: return Command::Search;
    case F5: return Command::Untie;
    case F6:
    case AltDel: return Command::DeleteRow;
    case ShiftF6: return Command::RestoreRow;
    case F7: return Command::Save;
    case F8: return Command::ResetJump;
    case F9: return Command::CopyRow;
    case ShiftF9: return Command::PlaceRow;
    // Enter, Tab, the arrows and the other keys that Move handles end here.
    default: return std::nullopt;
  }
}

}  // namespace lapwell::grid
