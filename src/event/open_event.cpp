#include "event/open_event.h"

#include "event/event_file.h"
#include "event/merge_owed.h"
#include "event/times_owed.h"

namespace lapwell {

Event OpenEvent(EventHold& hold, const Disks& disks, std::string_view fileName, EventUse use,
                std::optional<ErrorNumber> damaged) {
  HoldEvent(hold, disks, fileName, use);
  Event event;
  try {
    event = ReadEventFile(disks, fileName);
  } catch (const Failure& failure) {
    if (!damaged || !MeansDamage(failure.Number)) throw;
    Raise(*damaged);
  }
  PayWhatIsOwed(hold, disks, fileName, event);
  return event;
}

bool OwesAnything(const Disks& disks, std::string_view fileName) {
  return TimesOwedLeft(disks, fileName) || MergeOwedLeft(disks, fileName);
}

namespace {

// The cards' mark first. No program saves a time file before it has paid that mark, so a time that it still owes was
// saved after any time file still owed; paid first, it reaches the rows, and the merge then gives it back to its
// entrant. A merge paid first would give the entrant the rows' older time instead, and the card's would be lost for
// good.
void PayMarks(const Disks& disks, std::string_view fileName, const Event& event) {
  PayTimesOwed(disks, fileName, event);
  PayMergeOwed(disks, fileName, event);
}

}  // namespace

void PayWhatIsOwed(EventHold& hold, const Disks& disks, std::string_view fileName, const Event& event) {
  if (hold.Use == EventUse::Change) return PayMarks(disks, fileName, event);
  if (!OwesAnything(disks, fileName)) return;
  // Another window must not read the event half made meanwhile.
  HoldEvent(hold, disks, fileName, EventUse::Change);
  try {
    PayMarks(disks, fileName, event);
  } catch (const Failure&) {
    HoldEvent(hold, disks, fileName, EventUse::Read);
    throw;
  }
  HoldEvent(hold, disks, fileName, EventUse::Read);
}

}  // namespace lapwell
