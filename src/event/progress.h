// How long work tells its caller how far it has come.
#pragma once

#include <functional>

namespace lapwell {

// Is called with 1, 2, 3 ... as the work passes record 10, 20, 30 ... May be empty.
using Progress = std::function<void(int tens)>;

inline void ReportProgress(const Progress& progress, int record) {
  if (progress && record % 10 == 0) progress(record / 10);
}

}  // namespace lapwell
