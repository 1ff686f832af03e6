// The running program and all that it is given.
#pragma once

#include <functional>
#include <utility>

#include "errors/error_boxes.h"
#include "handover/shared_block.h"
#include "platform/machine.h"
#include "toolkit/screen/console.h"

namespace lapwell {

const ErrorVariant& ErrorVariantOf(ProgramName name);

struct Program {
  Program(ProgramName name, Machine& machine, SharedBlock shared)
      : Name(name),
        Shared(std::move(shared)),
        Console{machine, Shared.Screen},
        Reporter{Console, ErrorVariantOf(name)},
        Disks(machine.Disks),
        Printer(machine.Printer) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const ProgramName Name;
  SharedBlock Shared;
  lapwell::Console Console;  // Draws in the colours of Shared.
  const lapwell::Reporter Reporter;
  lapwell::Disks& Disks;
  lapwell::Printer& Printer;
};

// While it lives, `write` is made before the program is ended from outside: by a hang-up, SIGTERM or the end of input.
// It runs in place of what the program was waiting for, such as a key, and must not use the screen; what it raises is
// dropped. For a program that holds typed work that its files do not have yet.
class LastWrite {
 public:
  LastWrite(Program& program, std::function<void()> write) : terminal_(program.Console.Machine.Terminal) {
    terminal_.SetLastWrite(std::move(write));
  }
  ~LastWrite() { terminal_.SetLastWrite(nullptr); }
  LastWrite(const LastWrite&) = delete;
  LastWrite& operator=(const LastWrite&) = delete;

 private:
  Terminal& terminal_;
};

// The whole of a `main`: runs `body` on the real machine and returns the exit status. Any program but the main menu,
// started by hand, starts the main menu instead.
int RunProgram(ProgramName name, void (*body)(Program&));

}  // namespace lapwell
