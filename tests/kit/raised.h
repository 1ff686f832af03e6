// Catches the error number that some work raises.
#pragma once

#include <optional>

#include "toolkit/failure.h"

namespace lapwell {

// Nothing when the work goes through.
std::optional<ErrorNumber> Raised(auto work) {
  try {
    work();
    return std::nullopt;
  } catch (const Failure& failure) {
    return failure.Number;
  }
}

}  // namespace lapwell
