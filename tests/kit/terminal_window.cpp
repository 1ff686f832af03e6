/*
 * Joins a program on a pseudo-terminal to a terminal emulator, so that tests can ask what its
 * screen shows. Keys go straight to the process; output reaches the emulator only through
 * TakeOutput, which the waiting methods call. Text, colours and the cursor therefore show the
 * state as of the last wait.
 */
#include "kit/terminal_window.h"

#include <vterm.h>

#include <stdexcept>

#include "kit/key_script.h"
#include "platform/code_page.h"

namespace lapwell {
namespace {

WindowSize SizeOf(const VTerm* emulator) {
  WindowSize size;
  vterm_get_size(emulator, &size.Rows, &size.Cols);
  return size;
}

std::optional<int> RgbOf(const VTermScreen* screen, VTermColor colour) {
  // Asked before the conversion, which would overwrite the mark of a default colour.
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return std::nullopt;
  vterm_screen_convert_color_to_rgb(screen, &colour);
  return colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue;
}

}  // namespace

TerminalWindow::TerminalWindow(const Launch& launch)
    : Process(launch), emulator_(vterm_new(launch.Size.Rows, launch.Size.Cols), vterm_free) {
  vterm_set_utf8(emulator_.get(), 1);
  VTermScreen* const screen = vterm_obtain_screen(emulator_.get());
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_reset(screen, 1);
}

void TerminalWindow::Type(std::string_view script) { Process.Send(KeyBytes(script)); }

void TerminalWindow::Resize(WindowSize size) {
  // The emulator changes first, so that what the program redraws for the new size meets a screen
  // of that size.
  vterm_set_size(emulator_.get(), size.Rows, size.Cols);
  Process.Resize(size);
}

void TerminalWindow::Await(std::string_view text) {
  AwaitThat(text, [&] { return Text().find(text) != std::string::npos; });
}

void TerminalWindow::AwaitThat(std::string_view what, const std::function<bool()>& condition) {
  // The condition is tested before any output is awaited, so text already on screen returns at
  // once. The time limit applies to each silence, not to the whole wait.
  while (!condition()) {
    if (!TakeOutput()) throw std::runtime_error("waited in vain for: " + std::string(what) + "\n" + Text());
  }
}

int TerminalWindow::AwaitEnd() {
  while (TakeOutput()) continue;
  const std::optional<int> status = Process.AwaitEnd();
  if (!status) throw std::runtime_error("the program does not end\n" + Text());
  return *status;
}

std::string TerminalWindow::Row(int row) const {
  const int cols = SizeOf(emulator_.get()).Cols;
  // A UTF-8 character takes up to four bytes.
  std::string text(static_cast<std::size_t>(cols) * 4, '\0');
  // Rows count from 1 here but from 0 in the emulator, whose end row is exclusive: row 1 is the
  // range 0 to 1.
  const VTermRect area{.start_row = row - 1, .end_row = row, .start_col = 0, .end_col = cols};
  text.resize(vterm_screen_get_text(vterm_obtain_screen(emulator_.get()), text.data(), text.size(), area));
  return text.erase(text.find_last_not_of(' ') + 1);
}

std::string TerminalWindow::Text() const {
  std::string text;
  for (int row = 1; row <= SizeOf(emulator_.get()).Rows; ++row) text += Row(row) + '\n';
  return text;
}

TerminalWindow::Look TerminalWindow::LookAt(Position at) const {
  const VTermScreen* const screen = vterm_obtain_screen(emulator_.get());
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen, {at.Row - 1, at.Col - 1}, &cell);
  return {RgbOf(screen, cell.fg), RgbOf(screen, cell.bg), cell.attrs.reverse != 0};
}

Position TerminalWindow::Cursor() const {
  VTermPos at{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_.get()), &at);
  return {at.row + 1, at.col + 1};
}

// The emulator loses a character that is cut in two between writes, so the start of one is held back.
bool TerminalWindow::TakeOutput() {
  const std::string bytes = Process.Receive();
  Output += bytes;
  heldBack_ += bytes;
  std::size_t whole = 0;
  // If the two bytes of an accented letter arrive separately, the first waits in heldBack_ for the
  // second.
  while (const auto character = FirstUtf8Character(std::string_view(heldBack_).substr(whole)))
    whole += character->Length;
  vterm_input_write(emulator_.get(), heldBack_.data(), whole);
  heldBack_.erase(0, whole);
  // Judged by what was received, not by what was passed on: half a character is still a sign of
  // life.
  return !bytes.empty();
}

}  // namespace lapwell
