// A permanent sort of the entry file that was cut short, put in step with the entry file as it stands.
//
// The sort writes its new files beside the event's (NAME.$$$, and NAME.$$S with the records' new numbers for the sort
// file), sets the old sort file aside as NAME.$$O, and renames NAME.$$$ over the entry file, which decides: before that
// rename the event is the old one, after it the new one. A stop anywhere leaves work files that tell which.
#pragma once

#include <string_view>

#include "event/layout.h"
#include "platform/drives.h"

namespace lapwell {

// Whether a permanent sort left work files that FinishPermanentSort must put in step. A failed file call raises
// 200 + its code.
bool PermanentSortCutShort(const Disks& disks, std::string_view fileName);

// When the new entry file has taken the old one's place, the renumbered sort file takes the old one's (unless placing
// has written a newer one meanwhile), and every bib index is deleted under the mark that the index is owed, which
// PayIndexOwed then pays. Otherwise the event is as it was before that sort. Nothing is done for an event without such
// files. Raises 200 + the code of a failed file call; it can then be called again.
void FinishPermanentSort(const Disks& disks, std::string_view fileName, const ColumnLayout& layout);

}  // namespace lapwell
