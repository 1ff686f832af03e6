/*
 * Checks the bytes sent to the terminal, the conversion of texts and the detection of terminal
 * traits. Paint compares a Screen with the Painted record of what the terminal already shows,
 * returns the bytes for the difference and brings the record up to date. The result of a call
 * therefore depends on the calls before it with the same record.
 */
#include "platform/painter.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/code_page.h"

namespace lapwell {
namespace {

// The bytes that show one changed cell, with the pen still grey on black.
std::string PaintOneCell(Cell cell, TerminalTraits traits) {
  Painted painted;
  Screen screen;
  // This first paint gets the initial output out of the way, so that the second returns just the
  // changed cell.
  Paint(painted, screen, traits);
  screen.Cells[{12, 34}] = cell;
  return Paint(painted, screen, traits);
}

TEST(Painter, SendsOnlyWhatChanged) {
  Painted painted;
  Screen screen{.Cursor = {{2, 3}, true}};
  Paint(painted, screen, {});
  EXPECT_EQ(Paint(painted, screen, {}), "");

  screen.Cells[{2, 3}].Char = 'x';
  screen.Cursor.At.Col = 4;
  // Writing x moves the terminal's own cursor from column 3 to 4, where it is wanted, so no move
  // is sent.
  EXPECT_EQ(Paint(painted, screen, {}), "x");

  screen.Cursor.Shape = {0, 7};
  screen.Synchronised = true;
  EXPECT_EQ(Paint(painted, screen, {}), "\033[?2026h\033[1 q\033[?2026l");
  EXPECT_EQ(Paint(painted, screen, {}), "");
}

TEST(Painter, TheCursorStandsOutFromTheBackgroundUnderIt) {
  const std::pair<TerminalTraits, bool> cases[] = {
      {{}, true}, {{.Colours = ColourDepth::Monochrome}, false}, {{.Family = Dialect::Rxvt}, false}};
  for (const auto& [traits, coloured] : cases) {
    Painted painted;
    Screen screen{.Cursor = {{1, 1}, true}};
    // The high digit of an attribute is the background: light grey under 0x71 calls for a dark
    // cursor, blue under 0x1F for a light one.
    screen.Cells[{1, 1}].Attribute = Attr{0x71};
    screen.Cells[{1, 2}].Attribute = Attr{0x1F};
    EXPECT_EQ(Paint(painted, screen, traits).find("\033]12;#080808\033\\") != std::string::npos, coloured);
    screen.Cursor.At.Col = 2;
    EXPECT_EQ(Paint(painted, screen, traits), coloured ? "\033[1;2H\033]12;#f8f8f8\033\\" : "\033[1;2H");
  }
}

TEST(Painter, AsksForColoursInTheBestWayThatTheTerminalHas) {
  struct Case {
    ColourDepth Depth;
    int Attribute;
    const char* Pen;
  };
  // 0x1E is yellow on blue. In the 256-colour cube that yellow is 16 + 36*5 + 6*5 + 1 = 227. ANSI
  // numbers swap red and blue, so background 1 becomes 4, sent as 44. The top bit of 0x94 gives
  // blink, sent as 5, and leaves background 1.
  const Case cases[] = {
      {ColourDepth::Direct, 0x1E, "0;38;2;255;255;85;48;2;0;0;170"},
      {ColourDepth::Indexed, 0x1E, "0;38;5;227;48;5;19"},
      {ColourDepth::Sixteen, 0x1E, "0;93;44"},
      {ColourDepth::Sixteen, 0x94, "0;5;31;44"},
      {ColourDepth::Monochrome, 0x70, "0;7"},
      {ColourDepth::Monochrome, 0x0F, "0;1"},
      {ColourDepth::Monochrome, 0x30, "0;7"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PaintOneCell({'x', static_cast<Attr>(test.Attribute)}, {.Colours = test.Depth}),
              std::string("\033[12;34H\033[") + test.Pen + "mx");
  }
}

TEST(Painter, NoByteReachesTheTerminalAsAControlCode) {
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == ' ') continue;
    for (const bool utf8 : {true, false}) {
      // Cuts off the eight bytes of the cursor move, \033[12;34H.
      const std::string glyph = PaintOneCell({static_cast<char>(byte)}, {.Utf8 = utf8}).substr(8);
      const Utf8Character shown = FirstUtf8Character(glyph).value();
      EXPECT_EQ(shown.Length, glyph.size());
      // These ranges leave out 0 to 31 and 127 to 159, which a terminal may take as controls.
      EXPECT_TRUE((shown.Value >= 32 && shown.Value < 127) || (utf8 && shown.Value >= 160)) << byte;
    }
  }
}

TEST(CodePage, TextsLeaveAsUtf8AndComeBack) {
  // The length 10 keeps the NUL in the text; NUL, Tab and Esc each leave as one space.
  EXPECT_EQ(ExportText(std::string("M\x81ller\0\t\x1B!", 10)), "Müller   !");
  EXPECT_EQ(ImportText("José Ł\xFF"), "Jos\x82 \xFE\xFE");
  for (int byte = 128; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(ImportText(ExportText(text)), text);
  }
}

TEST(TerminalTraits, FollowTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> Variables;
    Dialect Family;
    ColourDepth Colours;
    bool Utf8;
  };
  // LC_ALL outranks LANG, and NO_COLOR or a mono terminal name wins over hints of more colours.
  const Case cases[] = {
      {{{"TERM", "xterm"}, {"XTERM_VERSION", "XTerm(379)"}, {"LANG", "de_DE.utf8"}},
       Dialect::Xterm,
       ColourDepth::Indexed,
       true},
      {{{"TERM", "screen"}, {"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}}, Dialect::Xterm, ColourDepth::Sixteen, false},
      {{{"TERM", "linux"}}, Dialect::LinuxConsole, ColourDepth::Sixteen, false},
      {{{"TERM", "rxvt-unicode-256color"}, {"NO_COLOR", "1"}}, Dialect::Rxvt, ColourDepth::Monochrome, false},
      {{{"TERM", "xterm-mono"}, {"COLORTERM", "truecolor"}}, Dialect::Xterm, ColourDepth::Monochrome, false},
  };
  // A copy, because operator[] inserts an empty string for a variable that is not set, which a
  // const map does not allow.
  for (Case test : cases) {
    const TerminalTraits traits = DetectTraits([&](const char* name) { return test.Variables[name]; });
    EXPECT_EQ(std::tuple(traits.Family, traits.Colours, traits.Utf8), std::tuple(test.Family, test.Colours, test.Utf8))
        << test.Variables["TERM"];
  }
}

}  // namespace
}  // namespace lapwell
