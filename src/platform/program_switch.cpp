/*
 * Starts another program from the running one's folder by exec, which keeps the process and its
 * open descriptors. SwitchToProgram puts the parcel behind a seal in a descriptor and names its
 * number in an environment variable; TakeParcel, called in the new program, checks and reads it.
 */
#include "platform/program_switch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>

#include "platform/descriptor.h"
#include "platform/drives.h"
#include "platform/terminal_modes.h"

namespace lapwell {
namespace {

constexpr const char* kParcelVariable = "LAPWELL_PARCEL";  // Holds the number of the parcel's descriptor.
constexpr std::string_view kSeal = "Lapwell parcel\n";

}  // namespace

HostPath ProgramFolder() {
  std::array<char, PATH_MAX> buffer;
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path without an error, so a full buffer counts as failure.
  if (length <= 0 || length == std::ssize(buffer)) return "";
  const HostPath executable(buffer.data(), length);
  return executable.substr(0, executable.rfind('/') + 1);
}

void SwitchToProgram(std::string_view name, const std::optional<std::string>& parcel) {
  const HostPath folder = ProgramFolder();
  if (folder.empty()) return;
  Descriptor carrier;
  if (parcel) {
    carrier = MemoryFile(std::string(kSeal) + *parcel);
    // Clears the close-on-exec flag; otherwise the parcel would vanish at the exec.
    if (!carrier.IsOpen() || fcntl(carrier.Number(), F_SETFD, 0) != 0) return;
    if (setenv(kParcelVariable, std::to_string(carrier.Number()).c_str(), 1) != 0) return;
  }
  const HostPath path = JoinHostPath(folder, name);
  // The signal mask survives exec, so the new program starts with these signals still held.
  HoldEndingSignals(true);
  execl(path.c_str(), path.c_str(), nullptr);
  HoldEndingSignals(false);
  unsetenv(kParcelVariable);
}

std::optional<std::string> TakeParcel() {
  const char* const variable = std::getenv(kParcelVariable);
  if (variable == nullptr) return std::nullopt;
  const int number = std::atoi(variable);
  unsetenv(kParcelVariable);

  struct stat facts {};
  // Checked before the Descriptor takes the number over, which might belong to something else.
  if (fstat(number, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_nlink != 0) return std::nullopt;
  const Descriptor carrier(number);
  std::string bytes(facts.st_size, '\0');
  // Reads from offset 0 whatever the file position is.
  if (pread(number, bytes.data(), bytes.size(), 0) != facts.st_size || !bytes.starts_with(kSeal)) return std::nullopt;
  return bytes.erase(0, kSeal.size());
}

}  // namespace lapwell
