// The real printers: a queue of the system's spooler, or a file or device.
#pragma once

#include <memory>
#include <string>

#include "platform/file_calls.h"
#include "platform/printer.h"

namespace lapwell {

// `setting` is empty for the default queue, a path when it holds a '/', and otherwise the name of a queue. An ordinary
// file is written through `files`.
std::unique_ptr<Printer> OpenHostPrinter(const std::string& setting, FileCalls& files);

}  // namespace lapwell
