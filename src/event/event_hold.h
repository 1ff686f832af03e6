// One event in one changing program at a time. A program that changes an event's entrants, index or times holds the
// event alone; programs that only read it share it with each other, never with one that changes it. A hold ends when
// its program lets go of it, leaves for another program or ends, whatever way it ends, so a crash leaves nothing
// locked.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/failure.h"
#include "toolkit/storage/files.h"

namespace lapwell {

// The box that a program shows when another window has the event.
inline constexpr ErrorNumber kErrEventInUse{170};

enum class EventUse { Read, Change };

struct EventHold {
  File Lock;
  std::string FileName;
  EventUse Use = EventUse::Read;
};

// Takes the event whose path without extension is `fileName`, and then lets go of whatever `hold` held before. Raises
// kErrEventInUse when another program's hold rules this one out, and the number of any other failure; `hold` then
// keeps what it had, unless that was this same event. Taking the event that it holds again, for the same use, keeps the
// hold.
void HoldEvent(EventHold& hold, const Disks& disks, std::string_view fileName, EventUse use);

// Lets go at once, as the end of the program would.
void ReleaseEvent(EventHold& hold);

// Lets go of an event whose files have all been deleted, and takes away the mark of the hold too. Nothing is raised: a
// mark that stays behind is only an empty hidden file.
void ForgetEvent(EventHold& hold, const Disks& disks);

}  // namespace lapwell
