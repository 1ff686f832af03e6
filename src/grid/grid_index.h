// The grid's dealings with the bib index. It never changes a key: it looks bibs up while times are typed, and makes the
// index anew when entrants have been saved.
#pragma once

#include <optional>
#include <string_view>

#include "event/bib_index.h"
#include "grid/sheet.h"
#include "handover/program.h"

namespace lapwell::grid {

// Opens the index of the sheet's bib column. One that is missing or damaged is made anew if the operator agrees. One
// that does not match the entry file, as after a stop between writing the two, is made anew without asking. Nothing
// when there is no index to work with; the operator has then been told.
std::optional<IndexBlock> OpenGridIndex(Program& program, const Sheet& sheet, bool workingFileIsNew);

// Makes the index of one of the event's bib columns anew; it must not be open. False when that failed, and the operator
// has been told.
bool RebuildIndex(Program& program, const Sheet& sheet, int bibColumn);

BibList BuildBibList(IndexBlock& index);

}  // namespace lapwell::grid
