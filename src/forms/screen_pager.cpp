/*
 * Shows pages one at a time and moves through them by key. RunPager keeps the positions of the
 * pages passed in Trail, whose last entry is the page on show, so Trail needs at least one entry
 * to begin with.
 */
#include "forms/screen_pager.h"

#include <algorithm>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"

namespace lapwell {
namespace {

void Draw(Console& console, const ScreenItem& item, int row) {
  // Clipped at the right edge: an item in the last column keeps one character, and one beyond it
  // none.
  const std::string_view text = std::string_view(item.Text).substr(0, std::max(kScreenCols - item.Col + 1, 0));
  VidPrint(console, text, {row, item.Col}, item.Element);
}

void Draw(Console& console, const ScreenPage& page, int row) {
  ClearScreen(console, row);
  for (const ScreenLine& line : page.Lines) {
    for (const ScreenItem& item : line) Draw(console, item, row);
    ++row;
  }
  Draw(console, page.Prompt, kScreenRows);
}

}  // namespace

PagerExit RunPager(Console& console, ScreenPager& pager) {
  using enum KeyName;
  std::vector<int>& trail = pager.Trail;
  for (;;) {
    const ScreenPage page = pager.MakePage(trail.back());
    Draw(console, page, pager.TopRow);
    const Key key = WaitKey(console);
    if (key == Esc) return page.Next ? PagerExit::Esc : PagerExit::EscAtEnd;
    if (key == Enter && !page.Next) return PagerExit::EnterAtEnd;
    if ((key == PgDn || key == Space) && page.Next) trail.push_back(*page.Next);
    if (key == PgUp && trail.size() > 1) trail.pop_back();
    // A Previous given by the page replaces the remembered position, and lets PgUp go back before
    // the first entry.
    if (key == PgUp && page.Previous) trail.back() = *page.Previous;
  }
}

}  // namespace lapwell
