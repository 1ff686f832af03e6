/*
 * Starts a command with its input in a memory file and its output on a pipe, collects the output
 * until a deadline, and then reaps the child. RunCommand leads: Spawn sets up the child's
 * descriptors, signals and environment, and ReadToEnd gathers the text. Output counts only if the
 * pipe was read to its end and the command exited with 0.
 */
#include "platform/command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/descriptor.h"

namespace lapwell {
namespace {

// The pointers borrow from `texts`, which must outlive them. The null at the end is how the spawn
// call finds the end of the list.
std::vector<char*> CStrings(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> UntranslatedEnvironment() {
  // LC_ALL overrides LANG and the other LC_ variables, so only an inherited LC_ALL has to be left
  // out.
  std::vector<std::string> variables{"LC_ALL=C"};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with("LC_ALL=")) variables.emplace_back(*variable);
  }
  return variables;
}

std::optional<pid_t> Spawn(const std::vector<std::string>& words, const Descriptor& input, const Descriptor& output) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input.Number(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, output.Number(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // Cut off from the terminal, the command cannot ask for a password over the grid.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  // A blocked or ignored signal would stay so in the new program; an empty mask and default
  // handling give it a plain start.
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // The new session also makes the child leader of its own process group, which RunCommand needs
  // to kill the whole group.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  const std::vector<std::string> environment = UntranslatedEnvironment();
  const int error = posix_spawnp(&child, words.front().c_str(), &files, &attributes, CStrings(words).data(),
                                 CStrings(environment).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? std::optional(child) : std::nullopt;
}

std::optional<std::string> ReadToEnd(const Descriptor& source, Clock::time_point deadline) {
  std::string text;
  for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
    pollfd readable{source.Number(), POLLIN, 0};
    // Rounded up, since a remainder below one millisecond would otherwise become 0 and make the
    // loop spin.
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    // A time-out or an interrupted poll goes back to the loop's test of the deadline.
    if (poll(&readable, 1, static_cast<int>(timeout.count())) <= 0) continue;
    std::array<char, 1024> buffer;
    const ssize_t count = read(source.Number(), buffer.data(), buffer.size());
    if (count == 0) return text;
    if (count > 0) text.append(buffer.data(), count);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RunCommand(const std::vector<std::string>& words, std::string_view input, Duration limit) {
  // The input is complete before the command starts, so the two can never block each other, one
  // writing and the other waiting to be read.
  const Descriptor inputFile = MemoryFile(input);
  std::array<int, 2> ends{};
  if (!inputFile.IsOpen() || pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  const Descriptor readEnd(ends[0]);
  // The temporary closes our copy of the write end after this statement. While it stayed open,
  // ReadToEnd would never see the end of the output.
  const std::optional<pid_t> child = Spawn(words, inputFile, Descriptor(ends[1]));
  if (!child) return std::nullopt;

  std::optional<std::string> output = ReadToEnd(readEnd, Clock::now() + limit);
  // The negative number addresses the process group, so helpers that the command started in it go
  // too.
  if (!output) kill(-*child, SIGKILL);
  // Starts as a failure, so a waitpid that fails is not taken for a clean exit.
  int status = -1;
  while (waitpid(*child, &status, 0) < 0 && errno == EINTR) continue;
  if (status != 0) return std::nullopt;
  return output;
}

}  // namespace lapwell
