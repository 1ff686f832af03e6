/*
 * Shows an entry list on the screen a page at a time. ShowList draws the two heading rows once,
 * then gives the pager a function that builds the page starting at a given entry. ListPage builds
 * that page from the list and says where the pages before and after it begin, so the pager needs
 * no knowledge of entries.
 */
#include "listing/screen_list.h"

#include <algorithm>

#include "listing/dialogs.h"
#include "listing/list_layout.h"
#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

constexpr int kFirstRow = 3;

ScreenItem Prompt(const std::string& text) { return {FitLeft(text, kScreenCols), 1, Colour::InfoLine}; }

ScreenItem MorePrompt(int entriesPassed) {
  return Prompt(std::string("    <Page Down or Space Bar=Next>   <Page Up=Previous>   <ESC=Exit>    ") + kVerticalLine +
                " " + SignedText(entriesPassed));
}

void DrawHeadings(Console& console, const Event& event, const ColumnTitles& titles) {
  ClearScreen(console);
  VidPrint(console, FitLeft(" " + EventTitle(event.Settings), kScreenCols), {1, 1}, Colour::InfoLine);
  VidPrint(console, FitLeft(titles.Line, kScreenCols), {2, 1}, Colour::Blanks);
}

// A page is known by the position of its first entry.
ScreenPage ListPage(const Event& event, const ColumnTitles& titles, const EntryList& list, int first) {
  const int linesPerEntry = event.Settings.TimeGroups();
  ScreenPage page;
  int next = first;
  // An entry goes in only if all of it fits, so none is split between pages. The strict comparison
  // leaves a row for the rule after an entry of several lines, and the last row for the prompt.
  for (; next < list.Count() && kFirstRow + std::ssize(page.Lines) + linesPerEntry < kScreenRows; ++next) {
    for (ScreenLine& line : EntryLines(event, titles, list.Record(next))) page.Lines.push_back(std::move(line));
    if (linesPerEntry > 1) page.Lines.push_back({{std::string(kScreenCols, kHorizontalLine)}});
  }
  // On the last page Next stays empty, and the position reached is then the total that EndPrompt
  // shows.
  if (next < list.Count()) page.Next = next;
  page.Prompt = page.Next ? MorePrompt(next) : EndPrompt(next);
  // PgUp goes back by as many entries as this page holds, and one more.
  page.Previous = std::max(first - (next - first) - 1, 0);
  // Positions count from 0: a page of entries 40 to 59 has Previous = 40 - 20 - 1 = 19.
  return page;
}

}  // namespace

ScreenItem EndPrompt(int entriesListed) {
  return Prompt("     END.   Number of Entries Listed:" + SignedText(entriesListed) +
                "      To Continue, press <ENTER>.");
}

LeaveChoice ShowList(Console& console, const Event& event, const EntryList& list) {
  const ColumnTitles titles = MakeColumnTitles(event);
  DrawHeadings(console, event, titles);
  // The pager keeps references to the locals of this call, and stands outside the lambda below so
  // that its state outlasts one run.
  ScreenPager pager{kFirstRow, [&](int first) { return ListPage(event, titles, list, first); }};
  return AskUntilLeft(console, [&] { RunPager(console, pager); });
}

}  // namespace lapwell::listing
