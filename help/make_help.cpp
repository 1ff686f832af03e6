// make_help OUTPUT PAGE...: draws each page of text as a screen, and writes them all as the help file.

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "toolkit/screen/cells.h"
#include "toolkit/screen/window.h"
#include "toolkit/widgets/help.h"

namespace lapwell {
namespace {

// A page is stored with its colours, so they cannot follow the operator's. These also read well without colour.
constexpr Attr kText = MakeAttr(7, 1);
// For the text between braces.
constexpr Attr kStandsOut = MakeAttr(14, 1);
constexpr Attr kBar = MakeAttr(0, 3);

// The inside of the frame that DrawPage draws from (2, 2) to (23, 79), which is 20 rows of 76
// cells.
constexpr Rect kBody{3, 3, 22, 78};

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(ImportText(line));
    // A character that the screen's set lacks does not survive the way there and back, so the
    // comparison finds it.
    if (ExportText(lines.back()) != line) throw std::runtime_error(path + ": cannot show a character of: " + line);
  }
  // A file that cannot be opened yields no lines, and ends here as well.
  if (lines.size() < 3 || !lines[1].empty())
    throw std::runtime_error(path + ": needs a title, an empty line and a text");
  return lines;
}

void DrawCentred(CellBuffer& page, const std::string& text, int row) {
  // Columns count from 1. On a screen of 80, a text of 25 characters starts at (80 - 25) / 2 + 1 =
  // 28.
  BufPrint(page, text, {row, (kScreenCols - static_cast<int>(text.size())) / 2 + 1}, kBar);
}

CellBuffer DrawPage(const std::string& path) {
  const std::vector<std::string> lines = ReadLines(path);
  CellBuffer page;
  DWINDOW(page, {{2, 2, 23, 79}, FrameStyle::Double, kText});
  DrawCentred(page, " HELP: " + lines[0] + " ", 1);
  BufAttrBox(page, {kScreenRows, 1, kScreenRows, kScreenCols}, kBar);
  DrawCentred(page, "Press any key to go back.", kScreenRows);

  // Set once for the whole page, so text in braces may run on over several lines.
  Attr attr = kText;
  for (int line = 2; line < std::ssize(lines); ++line) {
    Position at{kBody.Top + line - 2, kBody.Left};
    for (const char c : lines[line]) {
      if (c == '{' || c == '}') {
        attr = c == '{' ? kStandsOut : kText;
        // A brace changes the colour but takes no cell: "{F1}" fills two.
        continue;
      }
      // Catches both a line that is too long and a text with too many lines. The message counts
      // lines from 1, as editors do.
      if (!kBody.Contains(at))
        throw std::runtime_error(path + ":" + std::to_string(line + 1) + ": does not fit the page");
      page[at] = {c, attr};
      ++at.Col;
    }
  }
  return page;
}

void MakeHelp(const std::string& output, const std::vector<std::string>& sources) {
  std::map<int, CellBuffer> pages;
  for (const std::string& path : sources) {
    // The number leads the file name: "pages/07-cards.txt" gives 7. Without a slash, rfind returns
    // npos, and adding 1 wraps it to 0, the start of the name.
    const int number = std::stoi(path.substr(path.rfind('/') + 1));
    if (!pages.emplace(number, DrawPage(path)).second) throw std::runtime_error(path + ": its number is taken");
  }
  // The numbers are distinct and sorted, so a first of 1 and a last equal to their count leave no
  // gap: 1, 2, 4 fails because 4 is not 3. There must be at least one page, which main sees to.
  if (pages.begin()->first != 1 || pages.rbegin()->first != std::ssize(pages)) {
    throw std::runtime_error("the help pages must be numbered from 1 without a gap");
  }
  std::ofstream file(output, std::ios::binary);
  for (const auto& [number, page] : pages) file << HelpPageBytes(page);
  // The flush brings out errors that buffering would hide, and a file that did not open fails here
  // too.
  if (!file.flush()) throw std::runtime_error(output + ": cannot be written");
}

}  // namespace
}  // namespace lapwell

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("usage: make_help OUTPUT PAGE...");
  lapwell::MakeHelp(argv[1], {argv + 2, argv + argc});
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
