/*
 * Draws a framed window row by row into a grid of cells, either an image or the screen itself.
 * Each row is three characters of the chosen style stretched to the interior's width. DWINDOW
 * draws the window once and ignores Explode, while WINDOW calls it for a series of growing
 * interiors and waits after each.
 */
#include "toolkit/screen/window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "toolkit/screen/cells.h"

namespace lapwell {
namespace {

// For each style: the ends and the middle of its top line, its sides, its bottom line and its separator.
struct FrameChars {
  std::string_view Top;
  std::string_view Sides;
  std::string_view Bottom;
  std::string_view Separator;
};

// Indexed by the value of FrameStyle, so the two must keep the same order.
constexpr std::array<FrameChars, 5> kFrames{{
    {"   ", "   ", "   ", " \xC4 "},
    {"\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9", "\xC3\xC4\xB4"},
    {"\xC9\xCD\xBB", "\xBA \xBA", "\xC8\xCD\xBC", "\xC7\xC4\xB6"},
    {"\xD6\xC4\xB7", "\xBA \xBA", "\xD3\xC4\xBD", "\xC7\xC4\xB6"},
    {"\xD5\xCD\xB8", "\xB3 \xB3", "\xD4\xCD\xBE", "\xC3\xC4\xB4"},
}};

const FrameChars& CharsOf(FrameStyle frame) {
  const auto style = static_cast<std::size_t>(frame);
  // A value outside the table, negative ones included since they turn into huge unsigned numbers,
  // gets the frame of blanks.
  return kFrames[style < kFrames.size() ? style : 0];
}

// The first and last characters are the ends, and the middle one is repeated: "[-]" at width 4
// gives "[----]", two longer than the width. A negative width leaves just the ends.
std::string Stretch(std::string_view chars, int width) {
  return chars[0] + std::string(std::max(width, 0), chars[1]) + chars[2];
}

// Unlike BufPrint, never runs on into the next row.
void PrintInRow(CellBuffer& buffer, std::string_view text, Position at, Attr attr) {
  for (const char c : text) {
    if (kWholeScreen.Contains(at)) buffer[at] = {c, attr};
    // Counted for clipped characters too, so that the rest of the text keeps its columns.
    ++at.Col;
  }
}

// For an interior of rows 5 to 10 and columns 20 to 40, the frame reaches row 11 and columns 19
// and 41. GreyRight then covers columns 42 and 43 of rows 5 to 12, and row 12 from column 21. The
// other shadows cover columns 17 and 18 of rows 5 to 11, and row 12 from column 17 to 39.
void DrawShadow(CellBuffer& buffer, const Window& window) {
  const auto [top, left, bottom, right] = window.Interior;
  const std::array<Rect, 2> parts =
      window.Shadow == Shadow::GreyRight
          ? std::array{Rect{top, right + 2, bottom + 2, right + 3}, Rect{bottom + 2, left + 1, bottom + 2, right + 2}}
          : std::array{Rect{top, left - 3, bottom + 1, left - 2}, Rect{bottom + 2, left - 3, bottom + 2, right - 1}};
  for (const Rect& part : parts) {
    if (window.Shadow != Shadow::Hatched) {
      BufAttrBox(buffer, part, MakeAttr(window.Shadow == Shadow::Black ? 0 : 8, 0));
      continue;
    }
    for (int row = part.Top; row <= part.Bottom; ++row) {
      PrintInRow(buffer, std::string(part.Width(), kLightShade), {row, part.Left}, window.HatchAttr);
    }
  }
}

}  // namespace

void DWINDOW(CellBuffer& buffer, const Window& window) {
  const auto [top, left, bottom, right] = window.Interior;
  const int width = window.Interior.Width();
  const FrameChars& chars = CharsOf(window.Frame);

  PrintInRow(buffer, Stretch(chars.Top, width), {top - 1, left - 1}, window.Attribute);
  // At width 20 a title may have 17 characters: with its brackets it takes 19 columns, and one
  // character of the line still shows.
  if (!window.Title.empty() && std::ssize(window.Title) <= width - 3) {
    PrintInRow(buffer, "[" + window.Title + "]", {top - 1, left}, window.Attribute);
    // Printed over itself, so that only the title and not its brackets gets TitleAttr.
    PrintInRow(buffer, window.Title, {top - 1, left + 1}, window.TitleAttr.value_or(window.Attribute));
  }
  const std::string inside = Stretch(chars.Sides, width);
  // The middle of each row is blanks, so whatever lay in the interior is wiped.
  for (int row = top; row <= bottom; ++row) PrintInRow(buffer, inside, {row, left - 1}, window.Attribute);
  PrintInRow(buffer, Stretch(chars.Bottom, width), {bottom + 1, left - 1}, window.Attribute);
  if (window.Shadow != Shadow::None) DrawShadow(buffer, window);
}

void WINDOW(Console& console, const Window& window) {
  CellBuffer& screen = console.Machine.Screen.Cells;
  if (!window.Explode) return DWINDOW(screen, window);

  const Rect full = window.Interior;
  Window step = window;
  Rect& now = step.Interior;
  // Rows 5 to 10 and columns 20 to 40 start as rows 8 to 7 and column 30. The first step makes
  // that rows 7 to 8 and columns 27 to 33, so the inverted rows are never drawn.
  now = {full.Top + full.Height() / 2, full.Left + full.Width() / 2, full.Bottom - full.Height() / 2,
         full.Right - full.Width() / 2};
  do {
    // Clamped to the full size, so the steps end on it exactly and the loop stops.
    now = {std::max(now.Top - 1, full.Top), std::max(now.Left - 3, full.Left), std::min(now.Bottom + 1, full.Bottom),
           std::min(now.Right + 3, full.Right)};
    DWINDOW(screen, step);
    // With Explode at 0 the steps are not shown one by one, as Pause returns at once for no time.
    RetraceWait(console, *window.Explode);
  } while (now != full);
}

std::string SeparatorLine(FrameStyle frame, int width) { return Stretch(CharsOf(frame).Separator, width); }

}  // namespace lapwell
