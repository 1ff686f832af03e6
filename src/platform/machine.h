// The machine that a program runs on: its devices, and the state that stays when one program gives way to the next.
#pragma once

#include <functional>
#include <string_view>

#include "platform/drives.h"
#include "platform/grid.h"
#include "platform/input.h"
#include "platform/printer.h"
#include "platform/terminal.h"

namespace lapwell {

struct Machine {
  lapwell::Terminal& Terminal;
  lapwell::Printer& Printer;
  lapwell::Disks Disks;
  lapwell::Screen Screen;
  InputState Input;

  // Hands the machine and `message` to the program `name`; false when there is no such program. The real machine
  // returns only then.
  std::function<bool(std::string_view name, std::string_view message)> Switch;
};

}  // namespace lapwell
