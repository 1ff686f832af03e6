// Making one event from another, and putting it in the place of an event that exists. A failed file call raises
// 200 + its code, and every call here may be made again after one.
#pragma once

#include <string>
#include <string_view>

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

// The name under which an event is made while the one that it will replace is still there.
inline std::string DraftName(std::string_view path) { return std::string(path) + ".$$$"; }

// Deletes all that an event knows of its entrants: the entry file, and the time files, sort file and indexes, which
// would give their times and places to the entrants who follow. Result files are the operator's, and stay.
void EraseEntrants(const Disks& disks, std::string_view path);

// Gives the files of the event's draft their proper names.
void AdoptDraft(const Disks& disks, std::string_view path);

// Deletes them, as far as that can be done. Never raises.
void DiscardDraft(const Disks& disks, std::string_view path);

}  // namespace lapwell::series
