/*
 * Runs a program in a child process on one side of a pseudo-terminal while the test holds the
 * other. The terminal is fully set up before the fork, so the program starts with known settings.
 * Send and Receive both gather output through ReadSome into one buffer, and AwaitEnd stores the
 * exit status, from which the destructor knows whether there is still a process to kill.
 */
#include "kit/pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace lapwell {
namespace {

constexpr int kPatienceMs = std::chrono::duration_cast<std::chrono::milliseconds>(kTestPatience).count();

winsize WinSize(WindowSize size) {
  return {static_cast<unsigned short>(size.Rows), static_cast<unsigned short>(size.Cols)};
}

[[noreturn]] void BecomeProgram(const Launch& launch, int terminal) {
  // Copied, because getenv points into the environment that clearenv discards.
  const std::string path = std::getenv("PATH");
  clearenv();
  setenv("PATH", path.c_str(), 1);
  setenv("TERM", "xterm-256color", 1);
  setenv("LANG", "C.UTF-8", 1);
  for (const auto& [name, value] : launch.Environment) setenv(name.c_str(), value.c_str(), 1);
  const rlimit noCore{};
  if (setrlimit(RLIMIT_CORE, &noCore) == 0 && login_tty(terminal) == 0 && chdir(launch.Folder.c_str()) == 0) {
    execlp(launch.Executable.c_str(), launch.Executable.c_str(), nullptr);
  }
  // Reached when a step above fails. _exit skips the exit handlers and buffered output that the
  // child inherited from the test.
  _exit(127);
}

}  // namespace

PtyProcess::PtyProcess(const Launch& launch) {
  int master = -1;
  int slave = -1;
  const winsize size = WinSize(launch.Size);
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("no pseudo-terminal");
  master_ = Descriptor(master);
  // Held by the parent only until the constructor ends; otherwise ReadSome would not see the
  // program let go of the terminal.
  const Descriptor terminal(slave);
  // The program must not inherit this side, or HangUp would leave a copy open.
  fcntl(master, F_SETFD, FD_CLOEXEC);
  // Send and ReadSome count on calls that return at once, and wait in poll instead.
  fcntl(master, F_SETFL, O_NONBLOCK);

  tcgetattr(slave, &firstSettings_);
  firstSettings_.c_cc[VERASE] = '\b';  // Unusual, so that a reset to the usual settings does not pass for a restore.
  if (launch.Raw) cfmakeraw(&firstSettings_);
  tcsetattr(slave, TCSANOW, &firstSettings_);

  process_ = fork();
  if (process_ < 0) throw std::runtime_error("cannot fork");
  if (process_ == 0) BecomeProgram(launch, slave);
}

PtyProcess::~PtyProcess() {
  // A stored status means the process was already reaped, and its number may belong to another by
  // now.
  if (status_) return;
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

void PtyProcess::Send(std::string_view bytes) {
  for (;;) {
    const ssize_t written = write(master_.Number(), bytes.data(), bytes.size());
    if (written > 0) bytes.remove_prefix(written);
    if (bytes.empty()) return;
    pollfd ready{master_.Number(), POLLIN | POLLOUT, 0};
    // Reading even when only writing is possible does no harm: an empty terminal gives EAGAIN,
    // which counts as true.
    if (poll(&ready, 1, kPatienceMs) == 0 || !ReadSome()) throw std::runtime_error("the program takes no more keys");
  }
}

std::string PtyProcess::Receive() {
  pollfd ready{master_.Number(), POLLIN, 0};
  while (received_.empty() && poll(&ready, 1, kPatienceMs) != 0 && ReadSome()) continue;
  return std::exchange(received_, {});
}

void PtyProcess::Resize(WindowSize size) {
  const winsize window = WinSize(size);
  ioctl(master_.Number(), TIOCSWINSZ, &window);
}

std::optional<int> PtyProcess::AwaitEnd() {
  if (status_) return status_;
  // A process descriptor becomes readable when the process ends, which allows a wait with a time
  // limit.
  const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, process_, 0)));
  pollfd ended{process.Number(), POLLIN, 0};
  if (process.IsOpen() && poll(&ended, 1, kPatienceMs) == 0) return std::nullopt;
  waitpid(process_, &status_.emplace(), 0);
  return status_;
}

bool PtyProcess::HasFirstSettings() const {
  termios now{};
  const termios& first = firstSettings_;
  return tcgetattr(master_.Number(), &now) == 0 && now.c_iflag == first.c_iflag && now.c_oflag == first.c_oflag &&
         now.c_cflag == first.c_cflag && now.c_lflag == first.c_lflag &&
         std::memcmp(now.c_cc, first.c_cc, sizeof now.c_cc) == 0;
}

// False once nobody has the terminal open any more.
bool PtyProcess::ReadSome() {
  std::array<char, 16384> buffer;
  const ssize_t count = read(master_.Number(), buffer.data(), buffer.size());
  if (count > 0) received_.append(buffer.data(), count);
  // Having nothing to read yet is no end; end of file or another error is.
  return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

}  // namespace lapwell
