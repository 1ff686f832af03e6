// The one way into an event. Every program that reads or changes an event's files first holds the event, reads its
// description and pays what the hidden marks beside it say that a change cut short still owes, so that nothing it
// then reads is half made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "event/event_hold.h"
#include "event/layout.h"
#include "event/mark_failures.h"
#include "platform/drives.h"
#include "toolkit/failure.h"

namespace lapwell {

// Holds the event for `use`, reads its description, and pays what is owed: it finishes a permanent sort that was cut
// short, makes anew an index that is owed, and brings the times and the entrants in step, in that order. `fileName` is
// first spelt as the event's files are on the disk (EventSpelling), so that whatever the program then writes under it
// joins them. A program that only reads takes the event alone while it pays, and then holds it for reading again.
// Raises kErrEventInUse while another window has it, the reader's numbers for a description that cannot be read
// (`damaged`, where it is given, for one whose bytes are wrong), kErrMarkUnreadable, kErrTimesWait, and the number of a
// payment that fails otherwise; the marks then stay for the next program.
Event OpenEvent(EventHold& hold, const Disks& disks, std::string& fileName, EventUse use,
                std::optional<ErrorNumber> damaged = std::nullopt);

// Whether a mark beside the event, or a permanent sort's work file, says that something is owed, or a mark stands there
// and cannot be read. A failed file call raises 200 + its code.
bool OwesAnything(const Disks& disks, std::string_view fileName);

// The payment alone, for a program that holds the event already and has its description, as OpenEvent pays.
void PayWhatIsOwed(EventHold& hold, const Disks& disks, std::string_view fileName, const Event& event);

}  // namespace lapwell
