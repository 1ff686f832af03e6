// A results report as a value, whatever its destination: parts (overall, by category), made of sections (a category, a
// team), made of blocks (a competitor), made of lines. send_report.h gives it to the operator.
//
// The defaults are those of final placing.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "placing/categories.h"
#include "placing/leave.h"

namespace lapwell::placing {

struct ReportItem {
  std::string Text;
  int Col = 1;   // On the screen and on paper.
  int Tabs = 1;  // Before it in the FullResultsFile.
};

using ReportLine = std::vector<ReportItem>;

struct ReportBlock {
  std::vector<ReportLine> Lines;
  std::vector<std::string> BibPlaceItems;  // Its line in the BibPlaceFile.
};

struct ReportSection {
  std::optional<std::string> Heading;  // The overall results are one section without any.
  std::vector<ReportBlock> Blocks;     // At least one, when it has a heading.
};

// The empty lines before a section's heading.
struct SectionGap {
  int First = 0;
  int Later = 0;
};

struct SectionStyle {
  SectionGap OnPaper{0, 1};
  SectionGap InFile{1, 1};
  int Room = 7;  // It begins a page when no more than BlockLines and so many lines are left.
  std::string ScreenHeadingEnd = "  ";
  bool NewPageEach = false;         // Each gets a page and the part's heading, which then has no lines of stars.
  bool HeadersWithNewPage = false;  // With NewPageEach, a section's further pages still get the page header.
};

// On the last row of the screen.
struct Prompt {
  std::string Text = "  To continue, press <ENTER>  ";
  int Col = 25;
};

// "End . . . To place racers by categories: <ENTER>.  To Cancel: <ESC>." and the like.
std::string NextPartText(std::string_view groupedBy);

struct ReportPart {
  std::array<std::string, 2> Heading;  // Each line is centred.
  std::string ColumnHeadings;
  std::vector<ReportSection> Sections;
  SectionStyle Style;
  Prompt AtEnd;
  bool MarksEnd = false;  // "* * * END * * *" follows it on the screen.

  // Where there is one, it is asked before the part goes anywhere, and may end the report by saying where to go.
  std::function<std::optional<Leave>()> Confirm;
};

struct BlockStyle {
  int BlockLines = 1;  // What the page breaks allow for: a line for each leg or event.
  bool RuleOnScreen = false;
  int EmptyLinesOnPaper = 0;  // After each block.
  int EmptyLinesInFile = 1;
};

// How the programs' notices and prompts differ.
struct ReportManner {
  int PrintingRow = 8;  // The notices about printing stand on it and below it.
  std::string PrintingDone = " PRINTING COMPLETED ";
  int FileRow = 8;
  bool FileWaitsBetweenParts = true;
  bool EndAsksToLeave = false;  // Otherwise Enter and Esc at the last prompt start over.
};

struct Report {
  std::vector<ReportPart> Parts;  // At least one.
  BlockStyle Blocks;

  // What stands between the empty lines at the top of each printed page after a part's first.
  std::function<std::vector<std::string>(int pageNumber)> PageHeader;
  ReportManner Manner;
};

// The width of the lines of stars and dashes.
inline constexpr int kRuleWidth = 79;

// The part's heading as it is printed and filed.
std::vector<std::string> FramedHeading(const ReportPart& part);

using BlockMaker = std::function<ReportBlock(const PlacedEntry&)>;

std::vector<ReportSection> OverallSections(std::span<const PlacedEntry> placed, const BlockMaker& blockOf);
std::vector<ReportSection> CategorySections(std::span<const PlacedCategory> categories, const CategoryScheme& scheme,
                                            const BlockMaker& blockOf);

}  // namespace lapwell::placing
