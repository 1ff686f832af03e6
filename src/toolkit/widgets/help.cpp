/*
 * Reads ready-made screens out of a help file and shows one until a key is pressed. HELPMES saves
 * the screen, has FIL2SCR turn the page's bytes into cells, and draws those, or a message when the
 * file is not found. HelpPageBytes does the reverse of that reading: in both, a cell is its
 * character byte and then its attribute byte.
 */
#include "toolkit/widgets/help.h"

#include <array>

#include "toolkit/failure.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/window.h"
#include "toolkit/storage/files.h"

namespace lapwell {
namespace {

// Two bytes for each cell. The seek uses it as the record length, the read as the size of its
// buffer.
constexpr int kPageLength = 2 * kScreenRows * kScreenCols;

void ShowNoHelpFile(Console& console) {
  WINDOW(console, {{11, 20, 16, 60}, FrameStyle::Double, kGreyOnBlack});
  VidChars(console, "   Can't find LAPWELL's help file.", {12, 22});
  VidChars(console, " Make sure that the file LAPWELL.HLP", {13, 22});
  VidChars(console, " has been copied to your disk.  To", {14, 22});
  VidChars(console, " continue, press any key.", {15, 22});
}

}  // namespace

std::string HelpPageBytes(const CellBuffer& screen) {
  std::string bytes;
  for (const Cell& cell : screen.Cells) bytes += {cell.Char, static_cast<char>(cell.Attribute)};
  return bytes;
}

FileResult<CellBuffer> FIL2SCR(const Disks& disks, std::string_view file, HelpPage page) {
  FileResult<File> opened = OpenInstalledFile(disks, file);
  std::array<char, kPageLength> bytes{};
  FileResult<CellBuffer> result{opened.Code};
  // Each step runs only while none before it has failed, so Code keeps the first failure.
  if (!result.Failed()) result.Code = FileSeekRec(opened.Value, kPageLength, static_cast<int>(page));
  if (!result.Failed()) result.Code = FileReadFar(opened.Value, bytes).Code;

  const char* next = bytes.data();
  // This runs after a failure too, so the cells mean nothing until Code has been looked at.
  for (Cell& cell : result.Value.Cells) {
    cell = {next[0], static_cast<Attr>(next[1])};
    next += 2;
  }
  return result;
}

void HELPMES(Console& console, HelpPage page) {
  if (page == HelpPage::None) return;
  const SavedArea screen(console);
  const FileResult<CellBuffer> image = FIL2SCR(console.Machine.Disks, kHelpFile, page);
  if (image.Code == FileCode::FileNotFound) {
    ShowNoHelpFile(console);
  } else {
    ScreenRestore(console, Check(image));
  }
  const HiddenCursor cursor(console);
  WaitKey(console);
}

}  // namespace lapwell
