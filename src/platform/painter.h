// Works out the bytes that make the terminal show a screen. It does no I/O.
#pragma once

#include <optional>
#include <string>

#include "platform/grid.h"
#include "platform/terminal_traits.h"

namespace lapwell {

struct WindowSize {
  int Rows = kScreenRows;
  int Cols = kScreenCols;

  bool HoldsScreen() const { return Rows >= kScreenRows && Cols >= kScreenCols; }
  bool operator==(const WindowSize&) const = default;
};

// What the terminal is known to show. A new one knows nothing, so the next painting starts from a cleared window.
struct Painted {
  std::optional<CellBuffer> Cells;
  std::optional<Attr> Pen;
  std::optional<Position> At;
  std::optional<bool> CursorVisible;
  std::optional<bool> BlockCursor;
  std::optional<bool> DarkCursor;
  bool TrackMouse = false;
};

// The bytes that change `painted` into `screen`: none when they agree already.
std::string Paint(Painted& painted, const Screen& screen, const TerminalTraits& traits);

// The bytes that replace everything with the request for a larger window.
std::string PaintSizeNotice(WindowSize size, bool offerToQuit);

}  // namespace lapwell
