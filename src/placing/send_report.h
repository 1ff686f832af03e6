// The one way by which a report reaches the operator, with the prompts between its parts and at its end.
#pragma once

#include <string_view>

#include "handover/program.h"
#include "placing/leave.h"
#include "placing/options.h"
#include "placing/report.h"

namespace lapwell::placing {

// Sends the report to the options' destination; a result file is named after `fileName`. It ends when the operator has
// seen the end, stopped it or chosen to leave, and tells where to go on.
//
// A result file is replaced all or nothing, and only once the last part is reached. A full disk raises kErrDiskFull,
// any other failed file call 200 + its code, and a printer that fails kErrPrinterFault.
Leave SendReport(Program& program, const Report& report, const PlacingOptions& options, std::string_view fileName);

}  // namespace lapwell::placing
