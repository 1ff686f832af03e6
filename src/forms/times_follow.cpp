/*
 * Settles the time files after a save, asking the operator on each failure until the payment
 * succeeds or Continue is chosen.
 */
#include "forms/times_follow.h"

#include <algorithm>

#include "event/times_owed.h"
#include "forms/status.h"
#include "toolkit/screen/console.h"
#include "toolkit/text.h"

namespace lapwell {

bool TimeFilesFollowLater(const Reporter& reporter, ErrorNumber number, std::string_view saved) {
  const MessageLines& reason = LookUpError(reporter.Variant, number).Lines;
  // A message may begin with blank lines, and the box has one line for the reason.
  const auto first = std::ranges::find_if(reason, [](const std::string& line) { return !IsBlank(line); });
  Bell(reporter.Console);
  // ChoiceBox is true for its second button, Continue, so the result is turned round.
  return !ChoiceBox(reporter,
                    {first == reason.end() ? "" : *first, "  The " + std::string(saved) + " are saved. Their times",
                     "  reach the time file once it can,", "  or when the event next opens."},
                    {"Try Again", 25}, {"Continue", 42});
}

void PayTimesOwedOrSayLater(Program& program, std::string_view fileName, const Event& event, std::string_view saved) {
  for (;;) {
    try {
      PayTimesOwed(program.Disks, fileName, event);
      return;
    } catch (const Failure& failure) {
      // Wipes any progress the failed attempt left on the screen.
      BlankStatusLine(program.Console);
      if (!TimeFilesFollowLater(program.Reporter, failure.Number, saved)) return;
    }
  }
}

}  // namespace lapwell
