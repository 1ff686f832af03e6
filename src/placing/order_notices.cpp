/*
 * Words the notices about repeated bibs and about a sort file that could not be written.
 * SortFileFailedBox returns the operator's choice to the caller; the other two only inform.
 */
#include "placing/order_notices.h"

#include "forms/unmerged_times.h"
#include "toolkit/screen/console.h"

namespace lapwell::placing {

void RepeatedBibsBox(const Reporter& reporter, std::span<const std::string> bibs) {
  Bell(reporter.Console);
  ErrorBox(reporter, {"  These bibs stand twice in the Auto", "  Placing file. Each is placed once,",
                      "  by the row of its saved time:", "  " + BibRun(bibs)});
}

// The text comes from the error table for the running variant, so this box has no wording of its
// own.
RetryChoice SortFileFailedBox(const Reporter& reporter, ErrorNumber number) {
  Bell(reporter.Console);
  return RetryBox(reporter, LookUpError(reporter.Variant, number).Lines, RetryButtons::WithContinue);
}

// Only the first text warns about a later run's offer, since only then is there an old file to be
// offered.
void SortFileNotKeptBox(const Reporter& reporter, bool left) {
  if (left) {
    ErrorBox(reporter, {"  The placing order was not kept,", "  and an older one could not be",
                        "  removed. When a later run offers", "  the sort file, answer NO."});
  } else {
    ErrorBox(reporter, {"", "  The placing order was not kept.", "  Ties settled by hand will need",
                        "  settling again in a later run."});
  }
}

}  // namespace lapwell::placing
