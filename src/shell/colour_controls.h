// The controls of the colour editor: two lists that lead to an element of the screen, and a grid of colours for it.
// Groups and items count from 0.
#pragma once

#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "toolkit/screen/colours.h"
#include "toolkit/widgets/list_view.h"

namespace lapwell::shell {

struct ColourItem {
  std::string_view Name;
  Colour Element;
};

struct ColourGroup {
  std::string_view Name;
  std::vector<ColourItem> Items;
};

const std::vector<ColourGroup>& ColourGroups();

inline constexpr int kForegrounds = 16;
inline constexpr int kBackgrounds = 8;

enum class ColourFocus { Groups, Items, Grid };

// The view of a group's items, with the first highlighted.
ListView ItemsOfGroup(int group);

struct ColourControls {
  ColourFocus Focus = ColourFocus::Groups;
  int Group = 0;
  ListView Items = ItemsOfGroup(0);
  ColourPair Current;

  Colour Element() const { return ColourGroups()[Group].Items[Items.Current].Element; }
};

// Tab, Shift+Tab and the keys that move within the focused control. Any other key changes nothing.
ColourControls AfterKey(ColourControls controls, KeyName key);

// While the grid has the focus, the highlighted element takes its colour; otherwise it takes the element's.
void Reconcile(ColourControls& controls, ColourTable& table);

}  // namespace lapwell::shell
