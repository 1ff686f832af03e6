// Framed windows, drawn onto the screen or into an image of it.
#pragma once

#include <optional>
#include <string>

#include "toolkit/screen/console.h"

namespace lapwell {

inline constexpr char kHorizontalLine = '\xC4';
inline constexpr char kVerticalLine = '\xB3';
inline constexpr char kLightShade = '\xB0';
inline constexpr char kUpArrow = '\x18';
inline constexpr char kDownArrow = '\x19';

enum class FrameStyle {
  None,  // A window gets a frame of blanks; an item of a dialog gets no frame at all.
  Single,
  Double,
  DoubleSides,
  DoubleEnds,  // Top and bottom.
};

// A shadow is two columns wide and one row high.
enum class Shadow {
  None,
  Grey,       // On the left: what lies there turns dark grey on black.
  GreyRight,  // The same on the right.
  Black,      // On the left, and hides what lies there.
  Hatched,    // On the left, in the window's HatchAttr.
};

struct Window {
  Rect Interior;  // The frame lies one cell outside.
  FrameStyle Frame = FrameStyle::Single;
  Attr Attribute = kGreyOnBlack;
  lapwell::Shadow Shadow = lapwell::Shadow::None;
  std::string Title;              // Set into the top line in brackets, unless it is too long for it.
  std::optional<Attr> TitleAttr;  // Otherwise the frame's.
  Attr HatchAttr = kGreyOnBlack;
  std::optional<int> Explode;  // On the screen, grows from its centre, and waits so many retraces at each step.
};

void WINDOW(Console& console, const Window& window);
void DWINDOW(CellBuffer& buffer, const Window& window);

// A line across an interior `width` wide, between the two tees that join it to the sides of the frame.
std::string SeparatorLine(FrameStyle frame, int width);

}  // namespace lapwell
