// A new event in the place of an old one of the same name. The new description is written first, beside the old one and
// under a hidden name of its own; then the old description goes, then the old event's other files, and only then does
// the new description take its name. The pending description is the mark of a replacement under way: one that is left
// beside an event without a description says that the old event's files may not all have gone, and the next save of a
// new event under the name, in any program that makes one, erases what is left before its description takes the name.
#pragma once

#include <string_view>

#include "platform/drives.h"
#include "toolkit/storage/files.h"

namespace lapwell {

// Whether a replacement of the event was stopped once its description had gone: a new one is still pending, and what is
// left of the old entrants and times is not to be taken for the new event's. Only another program that changes the
// event could be in the middle of one, so the caller holds the event. Raises when it cannot tell.
bool ReplacementWasCut(const Disks& disks, std::string_view fileName);

// What giving up a replacement leaves of the old event.
enum class GivenUp {
  OldEventWhole,  // Its description is there still, and so is the rest.
  PartlyErased,   // Its description has gone, and a replacement waits to be finished, this one or one before it.
  Replaced,       // The new description has taken its name: the old event is erased.
};

// Lets go of the new description of a replacement that is given up. It is deleted while the old description is there,
// and left once that has gone, so that the next save under the name, by any program, finishes the replacement. Raises
// nothing.
GivenUp GiveUpReplacement(const Disks& disks, std::string_view fileName, PendingFile& description);

// Deletes the pending descriptions of stopped replacements, which tell nothing once the event is described again.
// Raises nothing: one left is no reason to call a save a failure.
void ForgetCutReplacement(const Disks& disks, std::string_view fileName);

// Deletes the work files that programs which stopped left for the event's description and each of its other files, such
// as a ".99999.SPRING.new" that holds the entrants of a save that was killed, so that nothing of an old event outlives
// its erase. Those that a live program holds are its own. A failed file call raises 200 + its code.
void EraseDeadWorkFiles(const Disks& disks, std::string_view fileName);

}  // namespace lapwell
