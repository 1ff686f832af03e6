/*
 * Sets a program up on the host: its shared block is unpacked from the message, its error set is
 * chosen by name, and its body is run.
 */
#include "handover/program.h"

#include "platform/host_machine.h"

namespace lapwell {

const ErrorVariant& ErrorVariantOf(ProgramName name) {
  using enum ProgramName;
  switch (name) {
    case Lapwell:
    case Roster: return MenuAndListingErrors();
    case PathPick:
    case EntryForm: return CardAndChooserErrors();
    case EvSetup: return SetupErrors();
    case TimeGrid: return GridErrors();
    case Placer: return PlacerErrors();
    case CrewRank: return CrewRankErrors();
    case EvMerge:
    case Cloner: break;
  }
  // Reached by the two series programs, which break out of the switch.
  return SeriesErrors();
}

int RunProgram(ProgramName name, void (*body)(Program&)) {
  return RunOnHost(ExecutableName(name), ExecutableName(ProgramName::Lapwell),
                   [&](Machine& machine, std::string_view message) {
                     // Built inside the callback, where the machine and the message are at hand,
                     // and kept until the body returns.
                     Program program(name, machine, UnpackSharedBlock(message));
                     body(program);
                   });
}

}  // namespace lapwell
