// The permanent sort: the entry file written anew in another order.
#pragma once

#include <string_view>

#include "event/progress.h"
#include "listing/entry_list.h"

namespace lapwell::listing {

// Replaces the entry file with the list's records in the list's order, without the blank ones. If that renumbers any,
// the files that know entrants by their record number are deleted first: the bib indexes and the placing's sort file.
// The caller makes the first bib index again.
//
// A failed file call raises 200 + its code. Wherever it fails or the machine stops, the entry file is the old one or
// the new one, complete, and no other file leads to a wrong entrant.
void WriteSortedFile(const Disks& disks, std::string_view fileName, const ColumnLayout& layout, const EntryList& sorted,
                     const Progress& progress = {});

}  // namespace lapwell::listing
