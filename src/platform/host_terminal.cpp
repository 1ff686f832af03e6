#include "platform/host_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/terminal_modes.h"

namespace lapwell {
namespace {

// A descriptor that becomes readable when the window changes size.
Descriptor WatchResizes() {
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigprocmask(SIG_BLOCK, &resize, nullptr);
  return Descriptor(signalfd(-1, &resize, SFD_CLOEXEC | SFD_NONBLOCK));
}

int PollTimeout(std::optional<Duration> limit) {
  if (!limit) return -1;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(std::max(*limit, Duration::zero())).count());
}

bool IsCtrlC(const InputEvent& event) {
  const auto* key = std::get_if<Key>(&event);
  return key != nullptr && *key == KeyName::CtrlC;
}

}  // namespace

HostTerminal::HostTerminal(TerminalTraits traits, TerminalState state)
    : traits_(traits), state_(std::move(state)), resizes_(WatchResizes()), endings_(WatchEndingSignals()) {
  if (state_.FirstSettings.empty()) {
    state_.FirstSettings = ClaimTerminal(traits_.Family);
  } else {
    InheritTerminal(traits_.Family, state_.FirstSettings);
  }
  state_.Decoder.Family = traits_.Family;
  MeasureWindow();
}

HostTerminal::~HostTerminal() { ReleaseTerminal(); }

void HostTerminal::SetLastWrite(std::function<void()> write) {
  lastWrite_ = std::move(write);
  // Let through again, a signal that came meanwhile ends the program at once.
  HoldEndingSignals(static_cast<bool>(lastWrite_));
}

void HostTerminal::EndIfSignalled() {
  if (const std::optional<int> signal = TakeEndingSignal(endings_)) End(signal);
}

void HostTerminal::End(std::optional<int> signal) {
  if (lastWrite_) {
    try {
      std::exchange(lastWrite_, nullptr)();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the program ends either way, with the files as far as they got.
    }
  }
  if (signal) EndBySignal(*signal);
  AbandonTerminal();
}

void HostTerminal::Show(const Screen& screen) {
  EndIfSignalled();
  std::string bytes;
  if (state_.Size->HoldsScreen()) {
    bytes = Paint(state_.Shown, screen, traits_);
    state_.EverShown = true;
  } else if (!std::exchange(noticeShown_, true)) {
    bytes = PaintSizeNotice(*state_.Size, !state_.EverShown);
  }
  if (std::exchange(state_.BellDue, false)) bytes += '\a';
  if (!WriteAll(STDOUT_FILENO, bytes)) End(std::nullopt);
}

void HostTerminal::Poll(EventQueue& events) { Listen(events, Duration::zero()); }

void HostTerminal::Wait(const Screen& screen, EventQueue& events) {
  const std::size_t before = events.size();
  do {
    Show(screen);
    Listen(events, std::nullopt);
    // Before the first screen there is nothing to lose, and someone who cannot enlarge the window needs a way out.
    if (!state_.EverShown && std::ranges::any_of(events, IsCtrlC)) AbandonTerminal();
  } while (events.size() == before || !state_.Size->HoldsScreen());
}

void HostTerminal::Sleep(const Screen& screen, EventQueue& events, Duration time) {
  const Clock::time_point end = Clock::now() + time;
  do {
    Show(screen);
    Listen(events, end - Clock::now());
  } while (Clock::now() < end);
}

// Sleeps until bytes come, the window changes, the decoder's patience is over or `limit` has passed.
void HostTerminal::Listen(EventQueue& events, std::optional<Duration> limit) {
  if (const std::optional<Duration> patience = Patience(state_.Decoder)) {
    const Duration left = lastByte_ + *patience - Clock::now();
    limit = std::min(limit.value_or(left), left);
  }
  std::array sources{pollfd{STDIN_FILENO, POLLIN, 0}, pollfd{resizes_.Number(), POLLIN, 0},
                     pollfd{endings_.Number(), POLLIN, 0}};
  if (poll(sources.data(), sources.size(), PollTimeout(limit)) < 0) return;
  if (sources[2].revents != 0) EndIfSignalled();

  if (signalfd_siginfo resize{}; sources[1].revents != 0 && read(resizes_.Number(), &resize, sizeof resize) > 0) {
    // Even back at its old size, the window may have lost what it showed.
    state_.Size.reset();
    MeasureWindow();
  }
  if (sources[0].revents != 0) {
    ReadKeys(events);
  } else {
    DecodeSilence(state_.Decoder, Clock::now() - lastByte_, events);
  }
}

void HostTerminal::ReadKeys(EventQueue& events) {
  std::array<char, 4096> buffer;
  const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (count <= 0) End(std::nullopt);
  lastByte_ = Clock::now();
  Decode(state_.Decoder, {buffer.data(), static_cast<std::size_t>(count)}, events);
}

void HostTerminal::MeasureWindow() {
  winsize window{};
  // A serial line reports no size, and is taken to be large enough.
  const bool known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_row > 0 && window.ws_col > 0;
  const WindowSize size = known ? WindowSize{window.ws_row, window.ws_col} : WindowSize{};
  if (state_.Size == size) return;
  state_.Size = size;
  state_.Shown = Painted{.TrackMouse = state_.Shown.TrackMouse};
  noticeShown_ = false;
}

}  // namespace lapwell
