// The permanent sort: the entry file written anew in another order.
//
// The new files are made beside the event's before any of its own is touched: the entry file as NAME.$$$ and, when
// records move, the sort file with their new numbers as NAME.$$S. The old sort file is then set aside as NAME.$$O, and
// the rename of NAME.$$$ over the entry file decides: before it the event is the old one, after it the new one.
#pragma once

#include <string_view>

#include "event/progress.h"
#include "listing/entry_list.h"

namespace lapwell::listing {

// Replaces the entry file with the list's records in the list's order, without the blank ones. When that renumbers
// any, FinishPermanentSort is to follow. Either way the caller then makes the first bib index again.
//
// A full disk raises kErrDiskFull, any other failed file call 200 + its code, and an entry file that ends inside a
// record or before its count kErrFileCorrupt; the event's files are then as they were, and no work file is left.
// Wherever the machine stops, the entry file is the old one or the new one, complete, no sort file leads to a wrong
// entrant, and FinishPermanentSort puts the rest in step.
void WriteSortedFile(const Disks& disks, std::string_view fileName, const ColumnLayout& layout, const EntryList& sorted,
                     const Progress& progress = {});

// Puts the files of a permanent sort that was cut short in step with the entry file. When the new one has taken the
// old one's place, the renumbered sort file takes the old one's (unless placing has written a newer one meanwhile), and
// every bib index is deleted; true then, and the first is to be made again. Otherwise the event is as it was before
// that sort. Nothing is done, and false returned, for an event without such files. Raises 200 + the code of a failed
// file call; it can then be called again.
bool FinishPermanentSort(const Disks& disks, std::string_view fileName, const ColumnLayout& layout);

// Whether a permanent sort left work files that FinishPermanentSort must put in step. Raises as it does.
bool PermanentSortCutShort(const Disks& disks, std::string_view fileName);

}  // namespace lapwell::listing
