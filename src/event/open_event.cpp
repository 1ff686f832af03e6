#include "event/open_event.h"

#include "event/event_file.h"
#include "event/index_owed.h"
#include "event/sort_cut_short.h"
#include "event/times_owed.h"

namespace lapwell {
namespace {

// In this order: a sort cut short decides which entry file stands, the index is made from that one, and the times'
// payment finds its entrants by the index.
void PayAll(const Disks& disks, std::string_view fileName, const Event& event) {
  FinishPermanentSort(disks, fileName, event.Layout);
  PayIndexOwed(disks, fileName, event.Layout);
  PayTimesOwed(disks, fileName, event);
}

}  // namespace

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
  return PermanentSortCutShort(disks, fileName) || IndexOwedLeft(disks, fileName) || TimesOwedLeft(disks, fileName);
}

void PayWhatIsOwed(EventHold& hold, const Disks& disks, std::string_view fileName, const Event& event) {
  if (hold.Use == EventUse::Change) {
    PayAll(disks, fileName, event);
    return;
  }
  if (!OwesAnything(disks, fileName)) return;
  // Nobody may read the event half made meanwhile, so a program that only reads it has it alone while it pays.
  HoldEvent(hold, disks, fileName, EventUse::Change);
  try {
    PayAll(disks, fileName, event);
  } catch (const Failure&) {
    HoldEvent(hold, disks, fileName, EventUse::Read);
    throw;
  }
  HoldEvent(hold, disks, fileName, EventUse::Read);
}

}  // namespace lapwell
