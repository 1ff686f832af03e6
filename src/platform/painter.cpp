/*
 * Turns the difference between what the terminal shows and the wanted screen into one string of
 * escape sequences and glyphs. Paint lists the changed cells, and an Update appends their bytes
 * while noting in Painted where position, pen and cursor then stand, so that a later call sends
 * only what differs. The bytes must reach the terminal whole and in order, because Painted already
 * counts them as shown. PaintSizeNotice leaves Painted alone, so a full repaint after it needs a
 * new Painted.
 */
#include "platform/painter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace lapwell {
namespace {

// The pen is reset before the erase, since many terminals fill the erased window with the current
// background colour.
constexpr std::string_view kClearWindow = "\033[0m\033[2J";
constexpr std::string_view kHideCursor = "\033[?25l";
constexpr std::string_view kShowCursor = "\033[?25h";

// One of the sixteen colours in each way of asking for it. The index lies outside the part that themes redefine.
struct PcColour {
  // Added to the base: 0 to 7 are the normal colours and 60 to 67 the bright ones, so bright red
  // text is 30 + 61 = 91.
  int Ansi;
  int Index;
  std::string_view Rgb;
};

// The position is the PC colour number, with blue as bit 1, green 2, red 4 and brightness 8. ANSI
// swaps red and blue, which is why entry 1 holds 4 and entry 4 holds 1.
constexpr std::array<PcColour, 16> kPalette{{
    {0, 16, "0;0;0"},
    {4, 19, "0;0;170"},
    {2, 34, "0;170;0"},
    {6, 37, "0;170;170"},
    {1, 124, "170;0;0"},
    {5, 127, "170;0;170"},
    {3, 130, "170;85;0"},
    {7, 248, "170;170;170"},
    {60, 240, "85;85;85"},
    {64, 63, "85;85;255"},
    {62, 83, "85;255;85"},
    {66, 87, "85;255;255"},
    {61, 203, "255;85;85"},
    {65, 207, "255;85;255"},
    {63, 227, "255;255;85"},
    {67, 231, "255;255;255"},
}};

// `base` is 30 for the foreground and 40 for the background.
std::string ColourParameters(int colour, int base, ColourDepth depth) {
  const PcColour& value = kPalette[colour];
  if (depth == ColourDepth::Sixteen) return ";" + std::to_string(base + value.Ansi);
  const std::string how =
      depth == ColourDepth::Direct ? "2;" + std::string(value.Rgb) : "5;" + std::to_string(value.Index);
  // Base + 8 is 38 or 48, which announces an extended colour: background 4 in Indexed gives
  // ";48;5;124".
  return ";" + std::to_string(base + 8) + ";" + how;
}

// Green, cyan, brown and white.
bool IsLight(int background) { return (background & 2) != 0; }

// Goes by brightness, so that a colour scheme saved elsewhere stays readable.
std::string MonochromeParameters(int foreground, int background) {
  // 7 on 0 adds nothing, 15 on 1 gives ";1" and 0 on 7 gives ";7". Equal colours are concealed,
  // because text hidden that way would otherwise become visible.
  std::string parameters;
  if (IsLight(background)) parameters += ";7";
  if (foreground > 8) parameters += ";1";
  if (foreground == 8) parameters += ";2";
  if (foreground == background) parameters += ";8";
  return parameters;
}

std::string PenSequence(Attr attr, ColourDepth depth) {
  // Bits 0 to 3 are the foreground, 4 to 6 the background and 7 blinking. In Sixteen, 0x1E gives
  // "0;93;44". The leading 0 drops whatever the earlier pen had set.
  const int bits = static_cast<int>(attr);
  const int foreground = bits & 15;
  const int background = bits >> 4 & 7;
  const std::string colours = depth == ColourDepth::Monochrome
                                  ? MonochromeParameters(foreground, background)
                                  : ColourParameters(foreground, 30, depth) + ColourParameters(background, 40, depth);
  return (bits >= 128 ? "\033[0;5" : "\033[0") + colours + "m";
}

std::string MoveSequence(Position to) { return "\033[" + std::to_string(to.Row) + ";" + std::to_string(to.Col) + "H"; }

// One update under way.
struct Update {
  Painted& Shown;
  const TerminalTraits& Traits;
  std::string Bytes;

  // An unknown position equals no Position, so the first move is always sent. Neighbours in a row
  // need one move between them, because Put advances the position.
  void MoveTo(Position to) {
    if (Shown.At != to) Bytes += MoveSequence(to);
    Shown.At = to;
  }

  void Put(Position at, Cell cell) {
    MoveTo(at);
    if (Shown.Pen != cell.Attribute) Bytes += PenSequence(cell.Attribute, Traits.Colours);
    Shown.Pen = cell.Attribute;
    if (Traits.Utf8) {
      AppendGlyph(Bytes, cell.Char);
    } else {
      Bytes += AsciiGlyph(cell.Char);
    }
    // Counts each glyph as one column wide. After the last column this is a place that no cell
    // has, so the next Put sends a move.
    Shown.At = Position{at.Row, at.Col + 1};
  }

  void SetCursorVisible(bool visible) {
    if (Shown.CursorVisible != visible) Bytes += visible ? kShowCursor : kHideCursor;
    Shown.CursorVisible = visible;
  }

  void SetCursorShape(CursorShape shape) {
    // A Start of 2 still gives a block; 3 gives an underline.
    const bool block = shape.Start <= 2;
    if (Shown.BlockCursor == block) return;
    if (Traits.Family == Dialect::LinuxConsole) {
      Bytes += block ? "\033[?6c" : "\033[?2c";
    } else {
      Bytes += block ? "\033[1 q" : "\033[3 q";
    }
    Shown.BlockCursor = block;
  }

  // A terminal's own cursor colour suits its own background, and is lost on some of ours. Only the xterm family can be
  // asked to take its own colour back at the end. Not quite black and white: xterm garbles a block cursor that has
  // exactly the colour of its window.
  void SetCursorColour(Attr under) {
    if (Traits.Family != Dialect::Xterm || Traits.Colours == ColourDepth::Monochrome) return;
    // The shift leaves the blink bit in the value, but IsLight does not test it. 0x70 gives 7 and
    // a dark cursor, 0x1F gives 1 and a light one.
    const bool dark = IsLight(static_cast<int>(under) >> 4);
    if (Shown.DarkCursor != dark) Bytes += dark ? "\033]12;#080808\033\\" : "\033]12;#f8f8f8\033\\";
    Shown.DarkCursor = dark;
  }
};

// The order is by row and then from left to right, which lets Put save moves. With nothing shown
// before, every cell counts as changed.
std::vector<Position> ChangedCells(const std::optional<CellBuffer>& before, const CellBuffer& after) {
  std::vector<Position> changed;
  for (int row = 1; row <= kScreenRows; ++row) {
    if (before && std::memcmp(&(*before)[{row, 1}], &after[{row, 1}], sizeof(Cell) * kScreenCols) == 0) continue;
    for (int col = 1; col <= kScreenCols; ++col) {
      if (!before || (*before)[{row, col}] != after[{row, col}]) changed.push_back({row, col});
    }
  }
  return changed;
}

CellBuffer WithMousePointer(const Screen& screen) {
  CellBuffer cells = screen.Cells;
  if (screen.MousePointer && kWholeScreen.Contains(*screen.MousePointer)) {
    Attr& attr = cells[*screen.MousePointer].Attribute;
    // Flips the three basic colour bits of text and background but keeps brightness and blinking:
    // 0x07 becomes 0x70, and 0x1F becomes 0x68.
    attr = static_cast<Attr>(static_cast<int>(attr) ^ 0x77);
  }
  return cells;
}

}  // namespace

std::string Paint(Painted& painted, const Screen& screen, const TerminalTraits& traits) {
  Update update{painted, traits};
  if (!painted.Cells) update.Bytes = kClearWindow;

  // The pointer is part of the cells compared and stored, so when it moves away its old cell
  // differs and is drawn again.
  const CellBuffer cells = WithMousePointer(screen);
  const std::vector<Position> changed = ChangedCells(painted.Cells, cells);
  const bool cursorVisible = screen.Cursor.Visible && kWholeScreen.Contains(screen.Cursor.At);
  // A cursor left on would be seen racing over a large update.
  if (!cursorVisible || changed.size() > kScreenCols) update.SetCursorVisible(false);
  for (const Position at : changed) update.Put(at, cells[at]);
  painted.Cells = cells;

  if (cursorVisible) {
    // Must follow the cells, since each Put moves the position. Shape and colour come before
    // visibility, so that a hidden cursor does not reappear in its old look.
    update.MoveTo(screen.Cursor.At);
    update.SetCursorShape(screen.Cursor.Shape);
    update.SetCursorColour(cells[screen.Cursor.At].Attribute);
    update.SetCursorVisible(true);
  }
  if (painted.TrackMouse != screen.TrackMouse) {
    update.Bytes += screen.TrackMouse ? "\033[?1003h\033[?1006h" : "\033[?1006l\033[?1003l";
    painted.TrackMouse = screen.TrackMouse;
  }
  // The terminal holds back drawing between these two sequences. An empty update stays empty
  // rather than becoming a bare pair.
  if (screen.Synchronised && !update.Bytes.empty()) return "\033[?2026h" + update.Bytes + "\033[?2026l";
  // A member is not moved from by a plain return; it would be copied.
  return std::move(update.Bytes);
}

std::string PaintSizeNotice(WindowSize size, bool offerToQuit) {
  const auto describe = [](WindowSize shown) {
    return std::to_string(shown.Cols) + " columns x " + std::to_string(shown.Rows) + " rows";
  };
  const std::array<std::string, 7> lines{
      "Lapwell needs a larger window.",
      "",
      "  Needed: " + describe(WindowSize{}),
      "  Now:    " + describe(size),
      "",
      "Enlarge the window, or make the font smaller.",
      offerToQuit ? "Lapwell then starts by itself. Ctrl+C quits." : "Lapwell then carries on. Nothing is lost.",
  };
  std::string bytes = std::string(kHideCursor) + std::string(kClearWindow);
  // With 8 rows the seven lines take rows 2 to 8; with 7 or fewer they start at row 1, and those
  // that do not fit are left out.
  Position at{size.Rows > static_cast<int>(lines.size()) ? 2 : 1, 2};
  for (const std::string& line : lines) {
    // Text starts in column 2, so a window of 20 columns has room for 19 characters. A negative
    // count would turn into a huge one and let the whole line through.
    if (at.Row <= size.Rows) bytes += MoveSequence(at) + line.substr(0, std::max(size.Cols - 1, 0));
    ++at.Row;
  }
  return bytes;
}

}  // namespace lapwell
