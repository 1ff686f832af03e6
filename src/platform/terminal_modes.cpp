#include "platform/terminal_modes.h"

#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <span>
#include <string_view>

namespace lapwell {
namespace {

// A change and its undoing. An empty change is one that the painter makes later, if it needs to.
struct Mode {
  std::string_view Enter;
  std::string_view Leave;
};

// Entered in this order and left in reverse: the keyboard protocol is a setting of the alternate screen.
constexpr std::array kWindowModes{
    Mode{"\033[?1049h", "\033[?1049l"},  // Alternate screen.
    Mode{"\033[?7l", "\033[?7h"},        // No wrapping, so that the last cell does not scroll the screen.
    Mode{"\033=", "\033>"},              // Application keypad.
    Mode{"\033[?1035l", "\033[?1035h"},  // Also with Num Lock on, or xterm's keypad + would be any +.
    Mode{"\033[>4;2m", "\033[>4m"},      // modifyOtherKeys.
    Mode{"\033[>27u", "\033[<u"},        // Progressive keyboard protocol.
    Mode{"", "\033[?1006l\033[?1003l"},  // Mouse.
    Mode{"", "\033[0 q\033[?25h"},       // Cursor.
    Mode{"", "\033]112\033\\"},          // Its colour.
    Mode{"", "\033[?2026l\033[0m"},      // Pen, and an update that was cut off.
};

// Older consoles print what they do not know, and have no alternate screen to take the grid away.
constexpr std::array kConsoleModes{
    Mode{"\033[?1049h", "\033[?1049l"}, Mode{"\033[?7l", "\033[?7h"},     Mode{"\033=", "\033>"},
    Mode{"", "\033[?0c\033[?25h"},      Mode{"", "\033[0m\033[2J\033[H"},
};

constexpr std::array kEndingSignals{SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};

// Everything that a signal handler needs, prepared beforehand.
struct Undoing {
  std::atomic<bool> Due;
  termios Settings;
  std::span<const Mode> Modes;
  std::array<struct sigaction, NSIG> EarlierActions;
  std::terminate_handler EarlierTerminate;
  std::array<char, 64 * 1024> SignalStack;  // The crash may be a stack overflow.
} undoing;

std::span<const Mode> ModesOf(Dialect dialect) {
  if (dialect == Dialect::LinuxConsole) return kConsoleModes;
  return kWindowModes;
}

void OnSignal(int signal) {
  ReleaseTerminal();
  sigaction(signal, &undoing.EarlierActions[signal], nullptr);
  raise(signal);
}

void CatchSignals() {
  const stack_t stack{.ss_sp = undoing.SignalStack.data(), .ss_size = undoing.SignalStack.size()};
  stack_t earlierStack{};
  if (sigaltstack(nullptr, &earlierStack) == 0 && earlierStack.ss_flags == SS_DISABLE) sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_ONSTACK;
  sigfillset(&action.sa_mask);
  // An ending signal ends the program even where it was ignored before: it could not go on without its terminal.
  for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
  for (const int signal : kCrashSignals) sigaction(signal, &action, &undoing.EarlierActions[signal]);

  // The message about an uncaught exception should land on the normal screen.
  undoing.EarlierTerminate = std::set_terminate([] {
    ReleaseTerminal();
    undoing.EarlierTerminate();
  });
  HoldEndingSignals(false);
}

void PrepareUndoing(Dialect dialect, const termios& settings) {
  undoing.Settings = settings;
  undoing.Modes = ModesOf(dialect);
  undoing.Due = true;
  CatchSignals();
}

}  // namespace

bool HaveTerminal() { return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0; }

std::string ClaimTerminal(Dialect dialect) {
  termios first{};
  if (tcgetattr(STDIN_FILENO, &first) != 0) AbandonTerminal();
  PrepareUndoing(dialect, first);

  termios raw = first;
  cfmakeraw(&raw);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  std::string changes;
  for (const Mode& mode : undoing.Modes) changes += mode.Enter;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0 || !WriteAll(STDOUT_FILENO, changes)) AbandonTerminal();
  return {reinterpret_cast<const char*>(&first), sizeof first};
}

void InheritTerminal(Dialect dialect, const std::string& firstSettings) {
  termios first{};
  firstSettings.copy(reinterpret_cast<char*>(&first), sizeof first);
  PrepareUndoing(dialect, first);
}

void ReleaseTerminal() {
  if (!undoing.Due.exchange(false)) return;
  for (auto mode = undoing.Modes.rbegin(); mode != undoing.Modes.rend(); ++mode) {
    if (!WriteAll(STDOUT_FILENO, mode->Leave)) break;
  }
  // Unread input is in the suite's key modes, and would be nonsense to the shell.
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &undoing.Settings);
}

void AbandonTerminal() {
  ReleaseTerminal();
  std::_Exit(EXIT_FAILURE);
}

sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kEndingSignals) sigaddset(&signals, signal);
  return signals;
}

Descriptor WatchEndingSignals() {
  const sigset_t signals = EndingSignals();
  return Descriptor(signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK));
}

std::optional<int> TakeEndingSignal(const Descriptor& watch) {
  signalfd_siginfo taken{};
  if (!watch.IsOpen() || read(watch.Number(), &taken, sizeof taken) != sizeof taken) return std::nullopt;
  return static_cast<int>(taken.ssi_signo);
}

void EndBySignal(int signal) {
  ReleaseTerminal();
  std::signal(signal, SIG_DFL);
  HoldEndingSignals(false);
  raise(signal);
  std::_Exit(EXIT_FAILURE);
}

void HoldEndingSignals(bool hold) {
  const sigset_t signals = EndingSignals();
  sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &signals, nullptr);
}

}  // namespace lapwell
