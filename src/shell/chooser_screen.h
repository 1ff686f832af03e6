// Where the parts of the chooser's screen lie, and how they are drawn. A text too long for its place is shown cut.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/chooser_listing.h"
#include "toolkit/screen/console.h"
#include "toolkit/widgets/list_view.h"

namespace lapwell::shell {

// In the order of Tab.
enum class ChooserFocus { Name, Files, Dirs, Ok, Cancel, Help };

inline constexpr Position kNameAt{4, 22};
inline constexpr Rect kFilesBox{10, 9, 19, 52};
inline constexpr Rect kDirsBox{10, 57, 19, 71};
inline constexpr int kListRows = 10;
inline constexpr int kFileColumns = 3;
inline constexpr int kFileColumnWidth = 15;

// The whole chooser, with the start of each list in view and the name field empty.
void DrawChooser(Console& console, std::string_view path, const std::vector<std::string>& files,
                 const std::vector<DirEntry>& dirs);

void DrawName(Console& console, std::string_view name, Colour element);

// Lights the brackets of the button that Enter presses, and puts the cursor where the focus is.
void ShowFocus(Console& console, ChooserFocus focus, std::string_view name);

// These draw a list while it is being moved through: with its highlight, its thumb and the cursor.
void DrawFileList(Console& console, const std::vector<std::string>& files, const ListView& view);
void DrawDirList(Console& console, const std::vector<DirEntry>& dirs, const ListView& view);

// What a click there hits. A list includes its frame, on which its scroll bar lies.
std::optional<ChooserFocus> ChooserPartAt(Position at);

// Shows the help until a key or a button is pressed, and puts the screen back.
void ChooserHelp(Console& console);

}  // namespace lapwell::shell
