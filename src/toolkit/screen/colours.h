// Text attributes, and the table that gives one to each element of the screen.
#pragma once

#include <array>
#include <cstddef>

#include "platform/grid.h"

namespace lapwell {

// A foreground of 16 to 31 blinks.
constexpr Attr MakeAttr(int foreground, int background) {
  return static_cast<Attr>((background & 15) << 4 | (foreground & 15) | (foreground & 16) << 3);
}

struct ColourPair {
  int Foreground = 0;
  int Background = 0;
  bool operator==(const ColourPair&) const = default;
};

constexpr ColourPair SplitAttr(Attr attr) { return {static_cast<int>(attr) & 15, static_cast<int>(attr) >> 4}; }

// Numbered as the lines of the defaults file.
enum class Colour {
  MainScreen = 1,
  Blanks,
  Bold1,
  Bold2,
  SpreadsheetHighlight,
  Window1,
  Window1Highlight,
  Window1Bold,
  MenuBar,
  MenuBarHighlight,
  HotLetter,
  MenuUnavailable,
  PullDownHighlight,
  Window2,
  Window2Highlight,
  Window2Bold,
  InfoLine,
  Spreadsheet,
};

struct ColourTable {
  std::array<Attr, static_cast<std::size_t>(Colour::Spreadsheet)> Entries{};

  constexpr Attr& operator[](Colour element) { return Entries[static_cast<std::size_t>(element) - 1]; }
  constexpr Attr operator[](Colour element) const { return Entries[static_cast<std::size_t>(element) - 1]; }
  bool operator==(const ColourTable&) const = default;
};

}  // namespace lapwell
