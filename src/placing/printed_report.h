// A report on paper: page breaks and headers, copies, the change-paper pause and Esc.
#pragma once

#include "forms/printer_dialogs.h"
#include "handover/program.h"
#include "placing/report.h"

namespace lapwell::placing {

// Prints all copies, and says on the screen how far it is. False when the operator stops it. A printer that fails
// raises kErrPrinterFault.
bool PrintReport(Program& program, const Report& report, const PrintOptions& options);

}  // namespace lapwell::placing
