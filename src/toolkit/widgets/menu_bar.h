// The menu bar of the entry screens, with its pull-down menus. Titles and items carry the caller's own commands:
//
//   const MenuBar bar{.Menus = {{"File  ", {{"Save /F7", Command::Save}, {}, {"Exit", Command::Exit}}},
//                               {"Help  ", {}, Command::Help}}};
//   if (const std::optional<Command> command = PULMEN33<Command>(console, bar, key)) ...
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "toolkit/screen/window.h"

namespace lapwell {

// Any enumerator.
struct MenuCommand {
  MenuCommand() = default;
  template <class Command, class = std::enable_if_t<std::is_enum_v<Command>>>
  MenuCommand(Command command) : Value(static_cast<int>(command)) {}

  int Value = 0;
};

struct MenuItem {
  std::string MenuText;  // Empty for a separator line.
  MenuCommand Command;
  bool MenuOff = false;
  char MenuHot = 0;  // The first character, unless the text has this one.
};

struct Menu {
  std::string MenuText;
  std::vector<MenuItem> Items;
  MenuCommand Command;  // Of a title without items, which is chosen itself.
  bool MenuOff = false;
  char MenuHot = 0;
};

// Drawn in the menu colours of the console's table.
struct MenuBar {
  std::vector<Menu> Menus;
  int BarRow = 1;
  int BarLeft = 1;
  int BarRight = kScreenCols;
  std::string BarText = "  ";  // Before the first title.
  FrameStyle Frame = FrameStyle::Double;
  lapwell::Shadow Shadow = lapwell::Shadow::None;
};

// A bar whose longest menu would not fit on the screen is neither drawn nor run.
void DrawMenuBar(Console& console, const MenuBar& bar);

// Runs the bar from `menuKey`, which is Alt alone or with a letter, and leaves it drawn. Nothing is chosen after Esc or
// a second Alt, nor after Del or one of F1 to F10, which stay waiting for the caller.
std::optional<MenuCommand> RunMenuBar(Console& console, const MenuBar& bar, Key menuKey);

template <class Command>
std::optional<Command> PULMEN33(Console& console, const MenuBar& bar, Key menuKey) {
  const std::optional<MenuCommand> chosen = RunMenuBar(console, bar, menuKey);
  return chosen ? std::optional(static_cast<Command>(chosen->Value)) : std::nullopt;
}

// Whether the key is Alt alone, or Alt with the hot letter of one of the titles.
bool OpensMenuBar(const MenuBar& bar, Key key);

}  // namespace lapwell
