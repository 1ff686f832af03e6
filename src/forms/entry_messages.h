// The messages about the entry file and its bib index that several programs show.
#pragma once

#include <string_view>

#include "event/bib_index.h"
#include "handover/program.h"

namespace lapwell {

void LimitReachedBox(const Reporter& reporter);

// After a search.
void NotFoundBox(const Reporter& reporter, HelpPage help);

// Rings the bell, and explains a status other than Ok.
void IndexErrorMsg(const Reporter& reporter, IndexStatus status);

// OpenBibIndex. One that card entry left unfinished is nothing to alarm the operator with: it is first made again from
// the saved cards, which may raise.
IndexStatus OpenIndexAsLeft(Program& program, IndexBlock& index, std::string_view fileName, const ColumnLayout& layout,
                            int bibColumn);

// OpenIndexAsLeft, with the message when it fails. True when the index is open.
bool OpenIndexOrExplain(Program& program, IndexBlock& index, std::string_view fileName, const ColumnLayout& layout,
                        int bibColumn);

// RebuildBibIndex, with "INDEXING: " counting in the status cells and the message when it fails. True when the index is
// whole. It raises as RebuildBibIndex does.
bool RebuildIndexOrExplain(Program& program, std::string_view fileName, const ColumnLayout& layout, int bibColumn);

}  // namespace lapwell
