// A report as the bytes of the two result files: UTF-8, with CR LF after each line.
#pragma once

#include <string>

#include "placing/report.h"

namespace lapwell::placing {

// NAME.TXT: a line of quoted places and a bib for each block.
std::string BibPlaceFileBytes(const Report& report);

// NAME.ASC: the whole report, with tabs before its items.
std::string FullResultsFileBytes(const Report& report);

}  // namespace lapwell::placing
