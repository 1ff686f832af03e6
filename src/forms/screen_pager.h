// A report on the screen, a page at a time, under headings that the caller has drawn.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/screen/console.h"

namespace lapwell {

struct ScreenItem {
  std::string Text;
  int Col = 1;
  Colour Element = Colour::MainScreen;
};

using ScreenLine = std::vector<ScreenItem>;

// A page is known by a number of the report's own choosing, such as that of its first entry.
struct ScreenPage {
  std::vector<ScreenLine> Lines;  // From the pager's top row. Each is cut at the screen's edge.
  ScreenItem Prompt;              // On the last row.
  std::optional<int> Next;        // Nothing on the last page.
  std::optional<int> Previous;    // Without it, PgUp shows the page from which this one was reached.
};

enum class PagerExit {
  Esc,       // With more to come.
  EscAtEnd,  // On the last page.
  EnterAtEnd,
};

struct ScreenPager {
  int TopRow = 1;
  std::function<ScreenPage(int page)> MakePage;
  std::vector<int> Trail{0};  // The pages that led to the current one, which is the last.
};

// Shows the current page, and turns on with PgDn or Space and back with PgUp. Called again, it goes on at the same
// page.
PagerExit RunPager(Console& console, ScreenPager& pager);

}  // namespace lapwell
