// A part of a report on the screen.
#pragma once

#include "forms/screen_pager.h"
#include "placing/report.h"

namespace lapwell::placing {

inline constexpr std::string_view kEndMark = "* * * END * * *";
inline constexpr int kEndMarkCol = 33;

// Clears the screen, draws the part's headings, and gives the pager for the rows below them. A section's heading is
// shown again on each page that it runs on to.
ScreenPager OpenOnScreen(Console& console, const ReportPart& part, const BlockStyle& style);

}  // namespace lapwell::placing
