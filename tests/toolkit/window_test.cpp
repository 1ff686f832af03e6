/*
 * Draws windows, shadows and help pages and compares the resulting cells. An Interior gives the
 * area inside the frame, so the frame lies one cell outside it on each side. DWINDOW draws
 * straight into a cell buffer, while WINDOW works on a running program's console and may grow the
 * window in steps.
 */
#include "toolkit/screen/window.h"

#include <gmock/gmock.h>

#include "kit/desk.h"
#include "kit/raised.h"
#include "kit/screen_text.h"
#include "toolkit/screen/display.h"
#include "toolkit/widgets/help.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

constexpr Attr kRed{0x4F};

// The top left of the screen: 'w' for the window's attribute, 's' for `shadow` and '.' for neither.
std::string AttrMap(const CellBuffer& cells, Attr shadow) {
  std::string map;
  for (int row = 1; row <= 4; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const Attr attr = cells[{row, col}].Attribute;
      map += attr == kRed ? 'w' : attr == shadow ? 's' : '.';
    }
    map += '\n';
  }
  return map;
}

TEST(Window, HasItsFrameAndATitleThatFits) {
  // The interior is five columns wide and a bracketed title must leave one of them to the frame:
  // [ab] takes four and fits, [abc] would take five and is left out. An unknown style draws blanks
  // but keeps the title.
  const std::tuple<FrameStyle, std::string, std::string> cases[] = {
      {FrameStyle::Single, "ab", "┌[ab]─┐│     │└─────┘"},
      {FrameStyle::Double, "abc", "╔═════╗║     ║╚═════╝"},
      {FrameStyle::DoubleSides, "", "╓─────╖║     ║╙─────╜"},
      {FrameStyle::DoubleEnds, "", "╒═════╕│     │╘═════╛"},
      {FrameStyle{7}, "a", " [a]"},
  };
  for (const auto& [frame, title, picture] : cases) {
    CellBuffer cells;
    DWINDOW(cells, {.Interior = {2, 2, 2, 6}, .Frame = frame, .Attribute = kRed, .Title = title, .TitleAttr = Attr{1}});
    EXPECT_EQ(RowText(cells, 1) + RowText(cells, 2) + RowText(cells, 3), picture);
    EXPECT_EQ((cells[{1, 2}].Attribute), kRed);
    EXPECT_EQ((cells[{1, 3}].Attribute == Attr{1}), picture.find('[') != std::string::npos);
  }
}

TEST(Window, CastsItsShadow) {
  const std::string left = "..wwwww..\nsswwwww..\nsswwwww..\nsssss....\n";
  const std::tuple<Shadow, Attr, std::string> cases[] = {
      {Shadow::Grey, Attr{8}, left},
      {Shadow::Black, Attr{0}, left},
      {Shadow::Hatched, Attr{3}, left},
      {Shadow::GreyRight, Attr{8}, "..wwwww..\n..wwwwwss\n..wwwwwss\n....sssss\n"},
  };
  for (const auto& [shadow, attr, map] : cases) {
    CellBuffer cells;
    // This cell lies under both the left and the right shadow. The solid shadows change only its
    // attribute; the hatched one replaces the character.
    cells[{4, 5}].Char = 'x';
    DWINDOW(cells, {.Interior = {2, 4, 2, 6}, .Attribute = kRed, .Shadow = shadow, .HatchAttr = Attr{3}});
    EXPECT_EQ(AttrMap(cells, attr), map);
    EXPECT_EQ(TextAt(cells, {4, 5}, 1), shadow == Shadow::Hatched ? "░" : "x");
  }
}

TEST(Window, GrowsIntoTheSamePicture) {
  Window window{.Interior = {5, 10, 14, 70}, .Attribute = kRed, .Shadow = Shadow::Grey, .Title = "T"};
  CellBuffer atOnce;
  DWINDOW(atOnce, window);
  for (const int retraces : {0, 100}) {
    Desk desk;
    window.Explode = retraces;
    desk.Start([&](Program& program) { WINDOW(program.Console, window); });
    EXPECT_EQ(desk.Cells(), atOnce);
    // Without growing, WINDOW leaves the showing to others; growing shows ten steps, yet must end
    // in the same cells.
    EXPECT_EQ(desk.Showings, retraces > 0 ? 10 : 0);
  }
}

TEST(Help, ShowsThePageOrWhyNotAndPutsTheScreenBack) {
  Desk desk;
  std::optional<ErrorNumber> raised;
  const auto show = [&](int page) {
    desk.Start([&raised, page](Program& program) {
      VidChars(program.Console, "before", {12, 30});
      raised = Raised([&] { HELPMES(program.Console, HelpPage{page}); });
    });
    // Read before the x is typed, because that key ends the help and brings the old screen back.
    const std::string shown = desk.Text();
    if (!desk.Ended()) desk.Type("x");
    EXPECT_EQ(desk.Row(12), std::string(29, ' ') + "before");
    return shown;
  };
  EXPECT_THAT(show(13), HasSubstr("Can't find LAPWELL's help file."));
  desk.InstallHelp();
  EXPECT_THAT(show(13), HasSubstr("HELP PAGE 13."));
  EXPECT_FALSE(raised);
  show(51);
  EXPECT_EQ(raised, ErrorNumber{199});
}

}  // namespace
}  // namespace lapwell
