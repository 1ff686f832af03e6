/*
 * Runs the printer dialogs and reads the keys that steer a printout. AwaitPrinter alternates
 * between testing the printer and showing PrinterNotReadyBox. EnterOrEsc blocks for an answer,
 * while EscPressed only looks at keys already typed.
 */
#include "forms/printer_dialogs.h"

#include "toolkit/screen/keyboard.h"

namespace lapwell {

DialogResult PrinterSetupDialog(Program& program, const DialogColours& colours, PrintOptions& options) {
  Dialog dialog{
      .Box = {{4, 7, 21, 74}, FrameStyle::Single, colours},
      .HelpTopic = HelpPage{6},
      .Items = {Field{"Number of copies to print: ", {7, 51, 55}, options.Copies, CharMask::Digits},
                Field{"Number of lines: ", {14, 42, 45}, program.Shared.LinesPerPage, CharMask::Digits},
                OptionGroup{Stacked({17, 56}, {"NO", "YES"}), options.PausePerPage, FrameStyle::Single}},
      .Buttons = OkCancelHelp(21, 16, 33, 56),
      .Captions = {{"PRINTER INFORMATION", {4, 32}},
                   {"  PRINTER SET UP:", {10, 8}},
                   {"  To paginate the printed information, enter the number of lines", {11, 8}},
                   {"  that your printer prints per page (`0' indicates no pagination).", {12, 8}},
                   {"  Pause at end of each page:", {17, 25}}},
  };
  return DIALBOX(program.Console, dialog);
}

RetryChoice PrinterNotReadyBox(const Reporter& reporter, const Printer& printer) {
  static const MessageLines kNotReady{"", "          Printer Not Ready       "};
  static const MessageLines kFileFault{"", "  Unable to write to the print file.",
                                       "    Disk may be full or not ready."};
  Bell(reporter.Console);
  return RetryBox(reporter, printer.IsFile() ? kFileFault : kNotReady);
}

bool AwaitPrinter(Program& program) {
  while (!PrinterReady(program.Printer)) {
    // Any choice but Try Again ends the wait, and after Try Again the printer is tested anew
    // before true is returned.
    if (PrinterNotReadyBox(program.Reporter, program.Printer) != RetryChoice::TryAgain) return false;
  }
  return true;
}

bool EnterOrEsc(Console& console) {
  for (;;) {
    const Key key = WaitKey(console);
    // Other keys are taken and dropped, so they do not reach the screen that follows.
    if (key == KeyName::Enter || key == KeyName::Esc) return key == KeyName::Enter;
  }
}

bool EscPressed(Console& console) {
  // KeyReady is asked before each WaitKey, which would otherwise block the printout. Keys before
  // the Esc are lost, and those after it stay waiting.
  while (KeyReady(console)) {
    if (WaitKey(console) == KeyName::Esc) return true;
  }
  return false;
}

}  // namespace lapwell
