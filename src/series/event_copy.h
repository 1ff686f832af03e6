// Making one event from another, and putting it in the place of an event that exists. A failed file call raises
// 200 + its code, and every call here may be made again after one.
#pragma once

#include <string>
#include <string_view>

#include "event/drafts.h"
#include "event/layout.h"
#include "event/progress.h"
#include "platform/drives.h"
#include "series/handover_files.h"

namespace lapwell::series {

// Whether two of the paths lead to the same event, however they are spelt.
bool NamesOneEventTwice(const Disks& disks, const CopyList& list);

// Whether any file of an event of that name is there. In a missing directory none is.
bool EventExists(const Disks& disks, std::string_view path);

// Gives `destination` the entrants of `source`, in the same records and without any of their times. A source whose
// header counts nothing is not found; one that holds less than it counts raises kErrShortRead.
void CopyEntries(const Disks& disks, std::string_view source, std::string_view destination, const ColumnLayout& layout,
                 const Progress& progress = {});

// Puts the draft in the place of whatever the event holds, and may be called again after a failure or a stop until it
// succeeds. The event's description goes first, so that meanwhile no program takes what is left for an event; then,
// as when the event is set up anew, the work files that dead programs left for any of its files, the work files of a
// sort cut short, its sort file, times and other indexes, which would give their times and places to the new entrants;
// the draft's description comes last. Result files are the
// operator's, and stay. A draft without a description is in place.
void PutDraftInPlace(const Disks& disks, std::string_view path);

// Deletes the draft, as far as that can be done. Never raises.
void DiscardDraft(const Disks& disks, std::string_view path);

// As DiscardDraft, and also the files that the draft has put in place so far: for an event that was not there before.
void DiscardEvent(const Disks& disks, std::string_view path);

}  // namespace lapwell::series
