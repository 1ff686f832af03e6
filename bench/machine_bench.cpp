// The machine layer and the frame, measured on the main menu and the file chooser through a pseudo-terminal.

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
#include "kit/temp_folder.h"
#include "targets.h"

namespace lapwell {
namespace {

using namespace std::chrono_literals;

// The suite in a folder of its own, waiting in the main menu's filing dialog.
struct Suite {
  // Waiting for the dialog here keeps the start of the program out of every measurement.
  Suite() { Exchange(Process, "N", "FILING"); }

  // Declared before Process, which needs the path when it starts and is destroyed first.
  TempFolder Folder;
  // True colour has the longest sequences.
  PtyProcess Process{{.Executable = LAPWELL_PROGRAM_FOLDER "/Lapwell",
                      .Folder = Folder.Path(),
                      .Environment = {{"COLORTERM", "truecolor"}}}};
};

void TypedCharacter(benchmark::State& state) {
  Suite suite;
  // A raw terminal neither echoes nor waits for the end of a line, so the x that comes back has
  // been through cat.
  PtyProcess cat({.Executable = "cat", .Raw = true});
  const std::string backspace = KeyBytes("<Backspace>");
  Exchange(suite.Process, "E", "E");  // The first character also starts the editor.
  std::size_t longest = 0;
  const auto type = [&] {
    const Duration time = TimeOf([&] { longest = std::max(longest, Exchange(suite.Process, "V", "V")); });
    // The untimed backspace takes the V away again and waits for the blank in its place, so every
    // trial types at the same position.
    Exchange(suite.Process, backspace, " ");
    return time;
  };
  Compare(state, "Answer a typed character", type, 3, "round trip of cat",
          [&] { return TimeOf([&] { Exchange(cat, "x", "x"); }); });
  // This is the worst answer of all the trials, not a median, so a single long one misses the
  // limit.
  Limit("Longest answer to a character", static_cast<double>(longest), 64, "bytes");
}
BENCHMARK(TypedCharacter)->Iterations(5000);

void StartEmptyProgram() {
  pid_t child = 0;
  // The argument list of posix_spawn takes pointers to non-const characters, so the path is copied
  // to a string that can be written to.
  std::string path = LAPWELL_EMPTY_PROGRAM;
  char* const arguments[] = {path.data(), nullptr};
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) != 0) throw std::runtime_error(path);
  // Waiting adds the exit of the program to the time, and keeps finished children from piling up
  // over the trials.
  waitpid(child, nullptr, 0);
}

void ProgramSwitch(benchmark::State& state) {
  Suite suite;
  const std::string toChooser = KeyBytes("<Tab><Tab><Tab><Enter>");
  const std::string toMenu = KeyBytes("<Esc>");
  bool inChooser = false;
  const auto change = [&] {
    // The direction changes before the clock starts. Of the 500 trials, 250 open the chooser and
    // 250 go back to the menu, and the median is taken over both.
    inChooser = !inChooser;
    return TimeOf([&] { Exchange(suite.Process, inChooser ? toChooser : toMenu, inChooser ? "CANCEL" : "FILING"); });
  };
  Compare(state, "Switch programs", change, 3, "start of an empty program", [] { return TimeOf(StartEmptyProgram); });
}
BENCHMARK(ProgramSwitch)->Iterations(500);

double CpuMilliseconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  // The first call returns an error number and the second returns -1 on failure, but both return 0
  // on success.
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
    throw std::runtime_error("no clock");
  // A reading of 2 s and 500,000,000 ns gives 2000 + 500 = 2500 ms.
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double PeakResidentMegabytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // VmHWM is the peak since the process started, in kB. For "VmHWM:    5120 kB", stod skips the
    // blanks, stops at the unit and gives 5120, which is 5 MB.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("no resident size");
}

void Waiting(benchmark::State& state) {
  const Suite suite;
  // Work left over from the start gets time to end before the first reading of the clock.
  std::this_thread::sleep_for(100ms);
  const double before = CpuMilliseconds(suite.Process.Id());
  while (state.KeepRunning()) std::this_thread::sleep_for(1s);
  Limit("CPU in a second of waiting", CpuMilliseconds(suite.Process.Id()) - before, 0, "ms");
  Limit("Resident memory", PeakResidentMegabytes(suite.Process.Id()), 8, "MB");
}
// The CPU figure is the difference over the whole loop, so it stands for one second only with a
// single iteration.
BENCHMARK(Waiting)->Iterations(1);

}  // namespace
}  // namespace lapwell
