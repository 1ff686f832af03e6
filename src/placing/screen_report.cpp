/*
 * Splits a part of a report into screen pages before anything is shown, and hands them to a pager
 * that fetches them by number. The part's headings are drawn once, on the top rows, and the pages
 * fill the rows between them and the prompt.
 */
#include "placing/screen_report.h"

#include "forms/status.h"
#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr int kHeadingRows = 3;
constexpr int kLastRow = kScreenRows - 1;  // The prompt has the one below.

class Paginator {
 public:
  Paginator(const ReportPart& part, const BlockStyle& style) : part_(part), style_(style) {}

  std::vector<ScreenPage> Pages() && {
    for (const ReportSection& section : part_.Sections) {
      for (const ReportBlock& block : section.Blocks) {
        const bool opensSection = section.Heading && &block == &section.Blocks.front();
        // A block is not begun unless its counted lines fit, with a row over for the rule. On a
        // screen of 25 rows, one-line blocks turn the page at 23 used rows, or at 22 when a
        // section's heading must go above the block.
        const bool turn = LineCount() >= ScreenPageBottom() - (opensSection ? 1 : 0);
        if (turn) TurnPage();
        if (section.Heading && (opensSection || turn)) {
          Add({{"  " + *section.Heading + part_.Style.ScreenHeadingEnd, 1, Colour::Blanks}});
        }
        AddBlock(block);
      }
    }
    if (part_.MarksEnd) Add({{std::string(kEndMark), kEndMarkCol}});
    // Set after the last page is known, since pages that were turned already have the prompt with
    // the paging keys.
    pages_.back().Prompt = {part_.AtEnd.Text, part_.AtEnd.Col, Colour::InfoLine};
    return std::move(pages_);
  }

 private:
  int LineCount() const { return kHeadingRows + static_cast<int>(pages_.back().Lines.size()); }
  int ScreenPageBottom() const { return kLastRow - style_.BlockLines; }

  // Only a rule or the end mark can come too late for the page.
  void Add(ScreenLine line) {
    if (LineCount() < kLastRow) pages_.back().Lines.push_back(std::move(line));
  }

  void AddBlock(const ReportBlock& block) {
    for (const ReportLine& line : block.Lines) {
      ScreenLine items;
      for (const ReportItem& item : line) items.push_back({item.Text, item.Col});
      Add(std::move(items));
    }
    if (style_.RuleOnScreen) Add({{std::string(kRuleWidth, '-')}});
  }

  void TurnPage() {
    constexpr std::string_view kKeys = "        Next Page: <Page Down>   Previous Page: <Page Up>   Cancel: <ESC>";
    pages_.back().Prompt = {FitLeft(kKeys, kScreenCols), 1, Colour::InfoLine};
    // The page added next will have this index, so it must be read before emplace_back: at the
    // first turn there is one page, and Next is 1.
    pages_.back().Next = static_cast<int>(pages_.size());
    pages_.emplace_back();
  }

  const ReportPart& part_;
  const BlockStyle& style_;
  // Starts with one page, so back() is valid even for a part without blocks.
  std::vector<ScreenPage> pages_ = std::vector<ScreenPage>(1);
};

}  // namespace

ScreenPager OpenOnScreen(Console& console, const ReportPart& part, const BlockStyle& style) {
  ClearScreen(console);
  VidPrint(console, FitLeft(CentreText(part.Heading[0]), kScreenCols), {1, 1}, Colour::InfoLine);
  VidPrint(console, FitLeft(CentreText(part.Heading[1]), kScreenCols), {2, 1}, Colour::InfoLine);
  VidPrint(console, part.ColumnHeadings.substr(0, kScreenCols), {3, 1}, Colour::Bold1);
  // The pager owns the finished pages and keeps no reference to the part or the style. The page
  // number is not checked.
  return {kHeadingRows + 1, [pages = Paginator(part, style).Pages()](int page) { return pages[page]; }};
}

}  // namespace lapwell::placing
