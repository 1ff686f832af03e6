/*
 * Starts a program of the suite either fresh or from the parcel that the program before packed,
 * runs its body, and packs a new parcel when the body asks for a switch. The refusals come before
 * the terminal is claimed, so their messages appear on an ordinary screen.
 */
#include "platform/host_machine.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/code_page.h"
#include "platform/host_printer.h"
#include "platform/host_terminal.h"
#include "platform/parcel.h"
#include "platform/program_switch.h"
#include "platform/terminal_modes.h"

namespace lapwell {
namespace {

// A variable that is not set reads the same as an empty one.
std::string Setting(const char* name) {
  const char* const value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// No program changes the host's working folder, so it stays the one that the suite was started in.
HostPath StartFolder() {
  std::array<char, PATH_MAX> buffer;
  // If the folder cannot be read, C: gets an empty folder and is not ready, unless the setting
  // maps it.
  return getcwd(buffer.data(), buffer.size()) == nullptr ? "" : buffer.data();
}

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "Lapwell: %s\n", reason.c_str());
  return EXIT_FAILURE;
}

// What crosses a switch is listed once, for the Packer and the Unpacker alike.
void CarryTerminal(auto& carry, auto& terminal) {
  carry(terminal.FirstSettings, terminal.Shown, terminal.Size, terminal.EverShown, terminal.BellDue);
  carry(terminal.Decoder.Pending, terminal.Decoder.AltHeld, terminal.Decoder.AltAlone);
}

// Drive folders, the program folder and the work tag are not carried: each program works them out
// again at its start.
void CarryMachine(auto& carry, Machine& machine, std::string& message) {
  carry(machine.Screen, machine.Input.TypedAhead, machine.Input.Keyboard, machine.Input.Mouse, machine.Disks.Drive);
  for (std::string& directory : machine.Disks.Directories) carry(directory);
  carry(message);
}

std::string PackParcel(const HostTerminal& terminal, Machine& machine, std::string message) {
  Packer pack;
  CarryTerminal(pack, terminal.State());
  CarryMachine(pack, machine, message);
  return pack.Bytes();
}

}  // namespace

int RunOnHost(std::string_view name, std::string_view firstProgram,
              const std::function<void(Machine& machine, std::string_view message)>& body) {
  const std::optional<std::string> parcel = TakeParcel();
  if (!HaveTerminal()) return Refuse("this program needs a terminal for its input and output.");
  if (!parcel && name != firstProgram) {
    // Coming back from this call means that the other program did not start.
    SwitchToProgram(firstProgram, std::nullopt);
    return Refuse("cannot start " + ProgramFolder() + std::string(firstProgram));
  }
  std::optional<DriveMap> roots = MapDrives(StartFolder(), Setting("LAPWELL_DRIVES"));
  if (!roots) return Refuse("LAPWELL_DRIVES should read like A=/media/usb:E=/srv/races");

  // A file too large and a printer that went away are failed writes, not reasons to die.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  Unpacker unpack(parcel ? std::string_view(*parcel) : std::string_view());
  TerminalState terminalState;
  // The terminal's state must be unpacked before HostTerminal is built, whose constructor claims
  // the terminal if FirstSettings is empty and inherits it otherwise. The machine's part follows
  // in the same order as in PackParcel.
  CarryTerminal(unpack, terminalState);
  HostTerminal terminal(DetectTraits(Setting), std::move(terminalState));
  const std::unique_ptr<Printer> printer = OpenHostPrinter(Setting("LAPWELL_PRINTER"), HostFileCalls());

  Machine machine{terminal, *printer, Disks{HostFileCalls(), std::move(*roots), ImportText(ProgramFolder())}};
  machine.Disks.WorkTag = std::to_string(getpid());
  std::string message;
  CarryMachine(unpack, machine, message);
  // The function refers to locals of this call, so it must not be used after the body returns.
  // False tells the caller that the switch failed.
  machine.Switch = [&](std::string_view next, std::string_view nextMessage) {
    SwitchToProgram(next, PackParcel(terminal, machine, std::string(nextMessage)));
    return false;
  };
  body(machine, message);
  return EXIT_SUCCESS;
}

}  // namespace lapwell
