// The 80 x 25 grid of character and attribute bytes. It is the truth: drawing changes the grid, and the terminal is
// made to follow it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace lapwell {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

// Background x 16 + foreground; the top bit blinks.
enum class Attr : std::uint8_t {};

inline constexpr Attr kGreyOnBlack{0x07};

// Rows and columns count from 1.
struct Position {
  int Row = 1;
  int Col = 1;
  bool operator==(const Position&) const = default;
};

// A rectangle that includes its edges.
struct Rect {
  int Top = 0;
  int Left = 0;
  int Bottom = 0;
  int Right = 0;

  constexpr int Height() const { return Bottom - Top + 1; }
  constexpr int Width() const { return Right - Left + 1; }
  constexpr bool Contains(Position at) const {
    return at.Row >= Top && at.Row <= Bottom && at.Col >= Left && at.Col <= Right;
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWholeScreen{1, 1, kScreenRows, kScreenCols};

struct Cell {
  char Char = ' ';  // Code page 437.
  Attr Attribute = kGreyOnBlack;
  bool operator==(const Cell&) const = default;
};

// An image of the whole screen, row after row.
struct CellBuffer {
  std::array<Cell, std::size_t{kScreenRows} * kScreenCols> Cells;

  // `at` must lie on the screen.
  Cell& operator[](Position at) { return Cells[(at.Row - 1) * kScreenCols + at.Col - 1]; }
  const Cell& operator[](Position at) const { return Cells[(at.Row - 1) * kScreenCols + at.Col - 1]; }
  bool operator==(const CellBuffer&) const = default;
};

// The first and last scan line that the cursor covers, counted from the top of its cell.
struct CursorShape {
  int Start = 6;
  int Stop = 7;
  bool operator==(const CursorShape&) const = default;
};

struct TextCursor {
  Position At;
  bool Visible = false;
  CursorShape Shape;
};

// Everything that the terminal is asked to show.
struct Screen {
  CellBuffer Cells;
  TextCursor Cursor;
  std::optional<Position> MousePointer;
  bool TrackMouse = false;
  bool Synchronised = false;  // Asks the terminal to show each update only when it is complete.
};

}  // namespace lapwell
