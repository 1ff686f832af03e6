// All that one program hands to the next. It is never written to disk.
#pragma once

#include <string>
#include <string_view>

#include "handover/prog_code.h"
#include "toolkit/screen/console.h"

namespace lapwell {

// The built-in set that the colours were first filled from.
enum class ColourSet { None = 0, BlackAndWhite = 1, Colour = 2 };

// All zero at a cold start, until the main menu has read the defaults file.
struct SharedBlock {
  std::string FileName;  // The current event: DirName and its base name, without extension.
  std::string DirName;   // Ends in a separator, or is empty for the current directory.
  lapwell::ProgCode ProgCode = lapwell::ProgCode::ColdStart;
  int SavedSetting1 = 0;  // Parked by a caller while it visits the chooser.
  int SavedSetting2 = 0;
  ScreenSettings Screen;  // ColourTable, MouseOn and SnowCheck.
  int LinesPerPage = 0;   // 0 for no page breaks.
  lapwell::ColourSet ColourSet = lapwell::ColourSet::None;

  bool operator==(const SharedBlock&) const = default;
};

std::string PackSharedBlock(const SharedBlock& block);

// No bytes give the block of a cold start.
SharedBlock UnpackSharedBlock(std::string_view bytes);

}  // namespace lapwell
