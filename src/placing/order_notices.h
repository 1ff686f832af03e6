// What the operator is told when the order of the places could not all be taken as it stands: from the auto placing
// file, or into the sort file.
#pragma once

#include <span>
#include <string>

#include "errors/error_boxes.h"

namespace lapwell::placing {

// Rings the bell, and names the bibs that stood on more than one row of the auto placing file.
void RepeatedBibsBox(const Reporter& reporter, std::span<const std::string> bibs);

// Rings the bell and shows what stopped the sort file, with Try Again and Continue.
RetryChoice SortFileFailedBox(const Reporter& reporter, ErrorNumber number);

// After Continue: the results follow, but the order settled by hand is not kept for a later run. Where an older sort
// file is `left`, the operator is told not to take it.
void SortFileNotKeptBox(const Reporter& reporter, bool left);

}  // namespace lapwell::placing
