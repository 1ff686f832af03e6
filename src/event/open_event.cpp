#include "event/open_event.h"

#include "event/data_files.h"
#include "event/event_file.h"
#include "event/times_owed.h"

namespace lapwell {

Event OpenEvent(EventHold& hold, const Disks& disks, std::string& fileName, EventUse use,
                std::optional<ErrorNumber> damaged) {
  fileName = EventSpelling(disks, fileName);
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

bool OwesAnything(const Disks& disks, std::string_view fileName) { return TimesOwedLeft(disks, fileName); }

void PayWhatIsOwed(EventHold& hold, const Disks& disks, std::string_view fileName, const Event& event) {
  if (hold.Use == EventUse::Change) {
    PayTimesOwed(disks, fileName, event);
  } else {
    PayTimesOwedToRead(hold, disks, fileName, event);
  }
}

}  // namespace lapwell
