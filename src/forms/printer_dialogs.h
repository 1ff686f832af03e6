// What the operator is asked before and during a printout.
#pragma once

#include <string_view>

#include "handover/program.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell {

struct PrintOptions {
  int Copies = 1;  // As typed. Whatever it says, one copy is printed.
  bool PausePerPage = false;
};

// On OK sets the options, and LinesPerPage of the shared block.
DialogResult PrinterSetupDialog(Program& program, const DialogColours& colours, PrintOptions& options);

// Rings the bell, and offers Try Again and Start Over. A printer that is a file is said to have a disk fault.
RetryChoice PrinterNotReadyBox(const Reporter& reporter, const Printer& printer);

// Tests the printer until it is ready. False when the operator chooses to start over instead.
bool AwaitPrinter(Program& program);

// Waits for Enter, which gives true, or Esc. The caller has shown its prompt.
bool EnterOrEsc(Console& console);

// Takes the keys that wait, up to the first Esc, and tells whether there was one. Never sleeps.
bool EscPressed(Console& console);

}  // namespace lapwell
