/*
 * Draws the file chooser at fixed places on the screen, and tells which part of it a position
 * hits. DrawChooser lays out the whole picture; DrawFileList, DrawDirList, DrawName and ShowFocus
 * then repaint the parts that change, over the frames and arrows it left. No state is kept here:
 * lists, views and focus come in with the call, and the results are the console's cells and
 * cursor. Drawing and hit testing share the same boxes and buttons, so moving one moves its
 * clickable area too.
 */
#include "shell/chooser_screen.h"

#include <algorithm>
#include <array>

#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/window.h"
#include "toolkit/text.h"

namespace lapwell::shell {
namespace {

constexpr Colour kNormal = Colour::Window1;
constexpr Colour kMarks = Colour::Window1Highlight;
constexpr Colour kChosen = Colour::Window1Bold;

constexpr Rect kNameBox{4, 21, 4, 70};
// Columns 22 to 70, so 49 characters. Column 21 of the box is left for the mark that DrawName puts
// before a cut name.
constexpr std::size_t kNameWidth = kNameBox.Right - kNameAt.Col + 1;
constexpr std::size_t kPathWidth = 64;
constexpr std::size_t kEntryWidth = 12;
constexpr int kButtonRow = 22;
constexpr int kFilesBarRow = kFilesBox.Bottom + 1;
constexpr int kFilesTrack = kFilesBox.Width() - 2;
constexpr int kDirsBarCol = kDirsBox.Right + 1;
constexpr char kThumb = '\xB2';

struct ChooserButton {
  ChooserFocus Focus;
  std::string_view Text;
  int Col;
};

constexpr std::array<ChooserButton, 3> kButtons{{
    {ChooserFocus::Ok, "< OK >", 19},
    {ChooserFocus::Cancel, "< CANCEL >", 35},
    {ChooserFocus::Help, "< HELP >", 55},
}};

void Frame(Console& console, Rect interior, Shadow shadow = Shadow::None) {
  WINDOW(console, {interior, FrameStyle::Double, console[kNormal], shadow});
}

void PutChar(Console& console, char c, Position at, Colour element) { VidPrint(console, {&c, 1}, at, element); }

void DrawLabel(Console& console, std::string_view text, Position at, int hotOffset) {
  VidPrint(console, text, at, kNormal);
  PutChar(console, text[hotOffset], {at.Row, at.Col + hotOffset}, kMarks);
}

// The whole text is written in the marks colour if lit, and its inside is then written over in the
// normal one, so that just the two outer brackets stay lit. The text needs at least two
// characters.
void DrawButton(Console& console, std::string_view text, int col, bool lit) {
  VidPrint(console, text, {kButtonRow, col}, lit ? kMarks : kNormal);
  VidPrint(console, text.substr(1, text.size() - 2), {kButtonRow, col + 1}, kNormal);
}

// Clears the box, and writes the lines into it from the top.
void FillBox(Console& console, Rect box, int indent, const std::vector<std::string>& lines) {
  // Rows past the last line are filled with blanks, so an empty list clears the whole box. Lines
  // beyond the box's height are left out.
  for (int line = 0; line < box.Height(); ++line) {
    const std::string text = line < std::ssize(lines) ? std::string(indent, ' ') + lines[line] : "";
    VidPrint(console, FitLeft(text, box.Width()), {box.Top + line, box.Left}, kNormal);
  }
}

// The end of a long path says more about where one is than its start.
std::string FittedPath(std::string_view path) {
  if (path.size() <= kPathWidth) return std::string(path);
  // The first three characters, as in C:\, and the dots take 6 cells, which leaves 58 for the end.
  // A path of 70 characters loses the 9 after its third.
  const std::string start = std::string(path.substr(0, 3)) + "...";
  return start + FitRight(path, kPathWidth - start.size());
}

// Of the file that is `offset` after the first in view.
Position FilePosition(int offset) {
  // Names run down one column before the next begins. Offset 12 gives row 10 + 2 = 12 and column 9
  // + 1 + 15 = 25.
  return {kFilesBox.Top + offset % kListRows, kFilesBox.Left + 1 + offset / kListRows * kFileColumnWidth};
}

void DrawFileNames(Console& console, const std::vector<std::string>& files, int first) {
  FillBox(console, kFilesBox, 0, {});
  for (int offset = 0; offset < kListRows * kFileColumns && first + offset < std::ssize(files); ++offset) {
    VidPrint(console, FitLeft(files[first + offset], kEntryWidth), FilePosition(offset), kNormal);
  }
}

void DrawDirNames(Console& console, const std::vector<DirEntry>& dirs, int first) {
  std::vector<std::string> lines;
  for (int entry = first; entry < first + kListRows && entry < std::ssize(dirs); ++entry) {
    lines.push_back(FitLeft(dirs[entry].Name, kEntryWidth));
  }
  FillBox(console, kDirsBox, 1, lines);
}

void DrawScrollMarks(Console& console) {
  // The cells add up to 1 + 1 + 41 + 1 = 44, the width of the files box.
  const std::string filesBar = std::string{'\x1B', kThumb} + std::string(kFilesTrack - 1, kLightShade) + '\x1A';
  VidPrint(console, filesBar, {kFilesBarRow, kFilesBox.Left}, kMarks);

  int row = kDirsBox.Top;
  for (const char mark : std::string{kUpArrow, kThumb} + std::string(kListRows - 3, kLightShade) + kDownArrow) {
    PutChar(console, mark, {row++, kDirsBarCol}, kMarks);
  }
}

}  // namespace

void DrawChooser(Console& console, std::string_view path, const std::vector<std::string>& files,
                 const std::vector<DirEntry>& dirs) {
  constexpr Rect kOuterBox{3, 7, 22, 73};
  Frame(console, kOuterBox, Shadow::Grey);
  VidPrint(console, SeparatorLine(FrameStyle::Double, kOuterBox.Width()), {21, 6}, kNormal);
  for (const Rect box : {kNameBox, kFilesBox, kDirsBox}) Frame(console, box);
  DrawLabel(console, "File Name", {4, 9}, 5);
  VidPrint(console, FittedPath(path), {7, 9}, kNormal);
  DrawLabel(console, "Files", {8, 29}, 0);
  DrawLabel(console, "Dirs/Drives", {8, 59}, 0);
  DrawScrollMarks(console);
  DrawFileNames(console, files, 0);
  DrawDirNames(console, dirs, 0);
}

void DrawName(Console& console, std::string_view name, Colour element) {
  // This also removes the mark that a longer name has left.
  FillBox(console, kNameBox, 0, {});
  if (name.size() <= kNameWidth) return VidPrint(console, name, kNameAt, element);
  // Its end, after the mark of what lies before it, with room for the cursor after it.
  VidPrint(console, "\x11", {kNameAt.Row, kNameAt.Col - 1}, element);
  // Of 60 characters the last 48 go into columns 22 to 69, and column 70 stays free.
  VidPrint(console, name.substr(name.size() - (kNameWidth - 1)), kNameAt, element);
}

void ShowFocus(Console& console, ChooserFocus focus, std::string_view name) {
  // The cap of 48 stops the cursor in column 70, the last of the field, however long the name is.
  Position at{kNameAt.Row, kNameAt.Col + static_cast<int>(std::min(name.size(), kNameWidth - 1))};
  if (focus == ChooserFocus::Files) at = FilePosition(0);
  if (focus == ChooserFocus::Dirs) at = {kDirsBox.Top, kDirsBox.Left + 1};
  for (const ChooserButton& button : kButtons) {
    // Name, Files and Dirs come before Ok in ChooserFocus, so max turns them into Ok, the button
    // that Enter presses from there. Changing the order of that enum would break this. All three
    // buttons are redrawn, which puts out the one lit before.
    DrawButton(console, button.Text, button.Col, button.Focus == std::max(focus, ChooserFocus::Ok));
    if (button.Focus == focus) at = {kButtonRow, button.Col + 2};
  }
  Cursor(console) = {.At = at, .Visible = true};
}

// The list must not be empty, and view.Current must be one of the files in view: it is used as an
// index, and the thumb is found by dividing by view.Count.
void DrawFileList(Console& console, const std::vector<std::string>& files, const ListView& view) {
  const Position current = FilePosition(view.Current - view.First);
  DrawFileNames(console, files, view.First);
  VidPrint(console, FitLeft(files[view.Current], kEntryWidth), current, kChosen);
  DrawName(console, files[view.Current], kNormal);

  // Counts from 0 within the 42 cells between the arrows, and reaches 41 on the last file. The
  // 50th of 100 files gives 41 * 50 / 100 = 20.
  const int thumb = (kFilesTrack - 1) * (view.Current + 1) / view.Count;
  VidPrint(console, std::string(kFilesTrack, kLightShade), {kFilesBarRow, kFilesBox.Left + 1}, kNormal);
  PutChar(console, kLightShade, {kFilesBarRow, kFilesBox.Left + 1 + thumb}, kChosen);
  Cursor(console).At = current;
}

void DrawDirList(Console& console, const std::vector<DirEntry>& dirs, const ListView& view) {
  const int row = kDirsBox.Top + view.Current - view.First;
  DrawDirNames(console, dirs, view.First);
  // This lays the highlight over names already written, so it has to follow DrawDirNames.
  AttrBox(console, {row, kDirsBox.Left, row, kDirsBox.Right - 1}, kChosen);

  for (int cell = 0; cell < kListRows - 2; ++cell) {
    PutChar(console, kLightShade, {kDirsBox.Top + 1 + cell, kDirsBarCol},
            cell == ThumbOffset(view) ? kChosen : kNormal);
  }
  Cursor(console).At = {row, kDirsBox.Left + 1};
}

// With their frames the boxes still do not overlap, as the files end at column 53 and the
// directories start at 56. The order of the tests therefore does not matter.
std::optional<ChooserFocus> ChooserPartAt(Position at) {
  const auto hits = [&](Rect box) {
    return Rect{box.Top - 1, box.Left - 1, box.Bottom + 1, box.Right + 1}.Contains(at);
  };
  if (hits(kNameBox)) return ChooserFocus::Name;
  if (hits(kFilesBox)) return ChooserFocus::Files;
  if (hits(kDirsBox)) return ChooserFocus::Dirs;
  for (const ChooserButton& button : kButtons) {
    const int offset = at.Col - button.Col;
    if (at.Row == kButtonRow && offset >= 0 && offset < std::ssize(button.Text)) return button.Focus;
  }
  return std::nullopt;
}

void ChooserHelp(Console& console) {
  // Holds the chooser's picture until the function ends, after the wait for a key.
  const SavedArea chooser(console);
  DrawName(console, "  TAB to next box or enter directory (C:\\ABC\\)", kNormal);
  FillBox(console, kFilesBox, 1,
          {"Since every event has a preliminary file,", "all the .PRE files are displayed here. You",
           "may use the arrow keys to scroll through", "the list. Move the highlight to the",
           "desired file and press ENTER to exit. To", "change to a different directory, use TAB",
           "to move to the next box. SHIFT-TAB will", "move to the previous box.  Press ESC to",
           "exit without selecting any files.", "   Press TAB to cycle through the boxes."});
  FillBox(console, kDirsBox, 0,
          {"Directories and", "all drives will", "appear here.Use", "the arrow keys", "to move the hi-",
           "lite. To select", "a DIR or drive,", "press ENTER."});
  // Wipes the chooser's three buttons, which lie in columns 19 to 62, to make room for the single
  // one of the help.
  FillBox(console, {kButtonRow, 9, kButtonRow, 68}, 0, {});
  DrawButton(console, "< OK >", 38, true);
  Cursor(console).At = {kButtonRow, 40};
  WaitKeyOrClick(console, console.Settings.MouseOn);
}

}  // namespace lapwell::shell
