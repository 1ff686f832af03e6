/*
 * Switches to another program, passing it the shared block as its message.
 */
#include "handover/flow.h"

namespace lapwell {

void HandOver(Program& program, const StartProgram& start) {
  // Stored before the block is packed, so that the receiver sees it. It stays changed if the
  // switch fails.
  if (start.Code) program.Shared.ProgCode = *start.Code;
  if (!program.Console.Machine.Switch(ExecutableName(start.Name), PackSharedBlock(program.Shared))) {
    Raise(kErrFileNotFound);
  }
}

}  // namespace lapwell
