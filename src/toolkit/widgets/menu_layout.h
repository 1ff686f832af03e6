// Where the titles and pull-down menus of a bar lie, and how they are drawn. For the menu bar only. Menus and items
// count from 0.
#pragma once

#include <optional>

#include "toolkit/widgets/menu_bar.h"

namespace lapwell {

// The hot letter of a title or an item, in upper case.
char HotLetter(const std::string& text, char wanted);

// Without the separators at its end.
int ItemCount(const Menu& menu);

bool FitsScreen(const MenuBar& bar);

// A title with the blank on each side of it.
Rect TitleArea(const MenuBar& bar, int menu);

// The interior of a pull-down menu: a row for each item.
Rect MenuArea(const MenuBar& bar, int menu);

void DrawTitles(Console& console, const MenuBar& bar, std::optional<int> selected, bool withHotLetters);
void DrawPullDown(Console& console, const MenuBar& bar, int menu, int selected);

}  // namespace lapwell
