// Drawing straight onto the screen, saving and restoring it, and the cursor. Everything is clipped to the screen, and
// reaches the terminal when the program next waits.
#pragma once

#include <string_view>

#include "toolkit/screen/cells.h"
#include "toolkit/screen/console.h"

namespace lapwell {

// The kind of display, and the cursor shapes for typing on it.
struct VideoInfo {
  bool IsColour = true;
  CursorShape Overwrite;
  CursorShape Insert;
};

VideoInfo VideoInit(const Console& console);

constexpr int ScreenRows() { return kScreenRows; }

// A text longer than the rest of its row runs on into the next rows.
void VidPrint(Console& console, std::string_view text, Position at, Attr attr);
void VidPrint(Console& console, std::string_view text, Position at, Colour element);

// As VidPrint, but the cells keep their attributes.
void VidChars(Console& console, std::string_view text, Position at);

// The cells keep their characters.
void AttrBox(Console& console, Rect area, Attr attr);
void AttrBox(Console& console, Rect area, Colour element);

// Blanks everything from the cursor on, in the attribute under the cursor.
void ClearToEnd(Console& console);

// Blanks the screen from row `top` down.
void ClearScreen(Console& console, int top = 1, Colour element = Colour::MainScreen);

CellBuffer ScreenSave(const Console& console);
void ScreenRestore(Console& console, const CellBuffer& image);

PackedArea AreaSave(const Console& console, Rect area);
void AreaRestore(Console& console, const PackedArea& packed);

// Puts an area of the screen back as it was, however the scope is left.
class SavedArea {
 public:
  explicit SavedArea(Console& console, Rect area = kWholeScreen) : console_(console), cells_(AreaSave(console, area)) {}
  SavedArea(const SavedArea&) = delete;
  SavedArea& operator=(const SavedArea&) = delete;
  ~SavedArea() { AreaRestore(console_, cells_); }

 private:
  Console& console_;
  PackedArea cells_;
};

inline TextCursor& Cursor(Console& console) { return console.Machine.Screen.Cursor; }

// Hides the cursor, and puts it back as it was, however the scope is left.
class HiddenCursor {
 public:
  explicit HiddenCursor(Console& console) : cursor_(Cursor(console)), before_(cursor_) { cursor_.Visible = false; }
  HiddenCursor(const HiddenCursor&) = delete;
  HiddenCursor& operator=(const HiddenCursor&) = delete;
  ~HiddenCursor() { cursor_ = before_; }

 private:
  TextCursor& cursor_;
  TextCursor before_;
};

}  // namespace lapwell
