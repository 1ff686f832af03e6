// A real executable behind a real terminal emulator. A test types, and waits for what the window shows:
//
//   TerminalWindow window({.Executable = program, .Folder = races.Path()});
//   window.Await("MAIN MENU");
//   window.Type("<Down><Enter>");
//
// Every Await throws, with the window's text, when the program ends or falls silent first.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/pty_process.h"

struct VTerm;

namespace lapwell {

class TerminalWindow {
 public:
  // Colours as 0xRRGGBB, or nothing for the terminal's own.
  struct Look {
    std::optional<int> Foreground;
    std::optional<int> Background;
    bool Reverse = false;
    bool operator==(const Look&) const = default;
  };

  explicit TerminalWindow(const Launch& launch);

  void Type(std::string_view script);
  void Resize(WindowSize size);

  void Await(std::string_view text);
  void AwaitThat(std::string_view what, const std::function<bool()>& condition);

  // Takes the last of the output, and returns the status as waitpid gives it.
  int AwaitEnd();

  std::string Row(int row) const;  // Without trailing blanks.
  std::string Text() const;
  Look LookAt(Position at) const;
  Position Cursor() const;

  // Every byte that the program has sent, since the test last cleared it.
  std::string Output;
  PtyProcess Process;

 private:
  bool TakeOutput();

  std::unique_ptr<VTerm, void (*)(VTerm*)> emulator_;
  std::string heldBack_;
};

}  // namespace lapwell
