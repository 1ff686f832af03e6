#include "handover/program.h"

#include "platform/host_machine.h"

namespace lapwell {

int RunProgram(ProgramName name, void (*body)(Program&)) {
  return RunOnHost(ExecutableName(name), ExecutableName(ProgramName::Lapwell),
                   [&](Machine& machine, std::string_view message) {
                     Program program(name, machine, UnpackSharedBlock(message));
                     body(program);
                   });
}

}  // namespace lapwell
