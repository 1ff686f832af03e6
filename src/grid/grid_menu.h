// The grid's commands, and the menu items and keys that give them.
#pragma once

#include <optional>

#include "grid/grid_choice.h"
#include "toolkit/widgets/menu_bar.h"

namespace lapwell::grid {

enum class Command {
  OpenFile,
  Save,
  Exit,
  AskExit,
  InsertRow,
  DeleteRow,
  RestoreRow,
  EraseRow,
  CopyRow,
  PlaceRow,
  SetJump,
  ResetJump,
  AutoTerminate,
  Search,
  RepeatSearch,
  Tie,
  Untie,
  Renumber,
  Reindex,
  BibChecking,
  Help,
};

MenuBar GridMenuBar(const GridChoice& choice);

// The command that a key gives without the menu.
std::optional<Command> CommandOfKey(Key key);

}  // namespace lapwell::grid
