// The real terminal on standard input and output.
#pragma once

#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/key_decoder.h"
#include "platform/painter.h"
#include "platform/terminal.h"

namespace lapwell {

// What one program must tell the next about the terminal for the operator to notice no switch.
struct TerminalState {
  std::string FirstSettings;  // Empty until the terminal has been claimed.
  KeyDecoder Decoder;
  Painted Shown;
  std::optional<WindowSize> Size;
  bool EverShown = false;
  bool BellDue = false;
};

// Holds the terminal in the suite's modes for as long as it lives. While the window is too small for the screen, a
// notice stands in its place, and keys are kept until the screen is back.
class HostTerminal final : public Terminal {
 public:
  HostTerminal(TerminalTraits traits, TerminalState state);
  ~HostTerminal() override;

  void Show(const Screen& screen) override;
  void Poll(EventQueue& events) override;
  void Wait(const Screen& screen, EventQueue& events) override;
  void Sleep(const Screen& screen, EventQueue& events, Duration time) override;
  void Bell() override { state_.BellDue = true; }
  bool IsColour() const override { return traits_.Colours != ColourDepth::Monochrome; }
  void SetLastWrite(std::function<void()> write) override;

  const TerminalState& State() const { return state_; }

 private:
  void Listen(EventQueue& events, std::optional<Duration> limit);
  void ReadKeys(EventQueue& events);
  void MeasureWindow();

  // Ends the program, after the last write, when it has been told to end.
  void EndIfSignalled();
  [[noreturn]] void End(std::optional<int> signal);

  TerminalTraits traits_;
  TerminalState state_;
  Descriptor resizes_;
  Descriptor endings_;  // Of the ending signals, which are held back while there is a last write to make.
  std::function<void()> lastWrite_;
  Clock::time_point lastByte_ = Clock::now();
  bool noticeShown_ = false;
};

}  // namespace lapwell
