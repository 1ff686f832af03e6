// What the list editor shows: a page of the list, its menu bar, and two dialogs of its own.
#pragma once

#include "setup/list_fields.h"
#include "toolkit/widgets/dialog.h"
#include "toolkit/widgets/menu_bar.h"

namespace lapwell::setup {

inline constexpr HelpPage kListHelp{12};

enum class ListCommand {
  MoveOn,
  GoBack,
  Exit,
  ChangeTotal,
  AutoNumber,
  NextPage,
  PreviousPage,
  SetJump,
  ResetJump,
  AutoTerminate,
  Help,
};

MenuBar ListEditorMenu(CatListType type, const ListPage& page);

// The whole screen, with the menu bar.
void DrawListPage(Console& console, const CatList& list, const ListPage& page);

// The total as typed; after Cancel, as it was. The box tells of the `unnumbered` entries among them, which a save
// leaves out.
int ChangeTotalDialog(Console& console, CatListType type, int total, int unnumbered);

// The two numbers must be 0, and stay so after Cancel.
void AutoNumberDialog(Console& console, CatListType type, int& first, int& step);

}  // namespace lapwell::setup
