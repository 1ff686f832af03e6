#include "event/event_hold.h"

namespace lapwell {

void HoldEvent(EventHold& hold, const Disks& disks, std::string_view fileName, EventUse use) {
  if (hold.FileName == fileName) {
    if (hold.Lock.Open && hold.Use == use) return;
    ReleaseEvent(hold);  // A second lock of this program's own would rule the first out.
  }
  FileResult<File> taken = HoldName(disks, fileName, use == EventUse::Change);
  if (taken.Code == FileCode::AccessDenied) Raise(kErrEventInUse);
  hold = {.Lock = Check(std::move(taken)), .FileName = std::string(fileName), .Use = use};
}

// Nothing was written to the mark, so there is nothing to make safe.
void ReleaseEvent(EventHold& hold) { hold = {}; }

void ForgetEvent(EventHold& hold, const Disks& disks) {
  std::ignore = ForgetHold(disks, hold.Lock, hold.FileName);
  hold = {};
}

}  // namespace lapwell
