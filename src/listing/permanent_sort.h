// The permanent sort: the entry file written anew in another order.
//
// The new files are made beside the event's before any of its own is touched: the entry file as NAME.$$$ and, when
// records move, the sort file with their new numbers as NAME.$$S. Then the index is marked as owed, the old sort file
// is set aside as NAME.$$O, and the rename of NAME.$$$ over the entry file decides: before it the event is the old one,
// after it the new one. Whoever opens the event next puts a sort that stopped in between in step
// (event/sort_cut_short.h).
#pragma once

#include <string_view>

#include "event/progress.h"
#include "event/sort_cut_short.h"
#include "listing/entry_list.h"

namespace lapwell::listing {

// Replaces the entry file with the list's records in the list's order, without the blank ones. When that renumbers
// any, FinishPermanentSort is to follow. Either way the caller then makes the first bib index again, and only then
// removes the mark that it is owed.
//
// A full disk raises kErrDiskFull, any other failed file call 200 + its code, and an entry file that ends inside a
// record or before its count kErrFileCorrupt; the event's files are then as they were, but for the mark that the
// index is owed, and no work file is left.
// Wherever the machine stops, the entry file is the old one or the new one, complete, no sort file leads to a wrong
// entrant, and FinishPermanentSort and the index's mark put the rest in step.
void WriteSortedFile(const Disks& disks, std::string_view fileName, const ColumnLayout& layout, const EntryList& sorted,
                     const Progress& progress = {});

}  // namespace lapwell::listing
