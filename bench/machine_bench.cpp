// The machine layer and the frame, measured on the probe through a pseudo-terminal.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "exchange.h"
#include "kit/key_script.h"
#include "kit/pty_process.h"
#include "targets.h"

namespace lapwell {
namespace {

using namespace std::chrono_literals;

struct Probe : PtyProcess {
  // True colour has the longest sequences.
  Probe() : PtyProcess({.Executable = LAPWELL_PROBE_FOLDER "/Lapwell", .Environment = {{"COLORTERM", "truecolor"}}}) {
    Exchange(*this, "", "\033[?25h");
  }
};

void TypedCharacter(benchmark::State& state) {
  Probe probe;
  PtyProcess cat({.Executable = "cat", .Raw = true});
  int typed = 0;
  std::size_t longest = 0;
  const auto type = [&] {
    const std::string letter(1, static_cast<char>('a' + typed++ % 11));  // Never the letter that the cell has already.
    return TimeOf([&] { longest = std::max(longest, Exchange(probe, letter, letter)); });
  };
  Compare(state, "Answer a typed character", type, 3, "round trip of cat",
          [&] { return TimeOf([&] { Exchange(cat, "x", "x"); }); });
  Limit("Longest answer to a character", static_cast<double>(longest), 64, "bytes");
}
BENCHMARK(TypedCharacter)->Iterations(5000);

void StartEmptyProgram() {
  pid_t child = 0;
  std::string path = LAPWELL_EMPTY_PROGRAM;
  char* const arguments[] = {path.data(), nullptr};
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) != 0) throw std::runtime_error(path);
  waitpid(child, nullptr, 0);
}

void ProgramSwitch(benchmark::State& state) {
  Probe probe;
  const std::string key = KeyBytes("<F2>");
  int switches = 0;
  const auto change = [&] { return TimeOf([&] { Exchange(probe, key, ++switches % 2 == 1 ? "Rost" : "Lapw"); }); };
  Compare(state, "Switch programs", change, 3, "start of an empty program", [] { return TimeOf(StartEmptyProgram); });
}
BENCHMARK(ProgramSwitch)->Iterations(500);

double CpuMilliseconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
    throw std::runtime_error("no clock");
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double PeakResidentMegabytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("no resident size");
}

void Waiting(benchmark::State& state) {
  Probe probe;
  std::this_thread::sleep_for(100ms);
  const double before = CpuMilliseconds(probe.Id());
  while (state.KeepRunning()) std::this_thread::sleep_for(1s);
  Limit("CPU in a second of waiting", CpuMilliseconds(probe.Id()) - before, 0, "ms");
  Limit("Resident memory", PeakResidentMegabytes(probe.Id()), 8, "MB");
}
BENCHMARK(Waiting)->Iterations(1);

}  // namespace
}  // namespace lapwell
