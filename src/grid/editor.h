// All that the grid holds while an event is open. It outlasts any failure, so that nothing typed is lost with one.
#pragma once

#include <optional>
#include <string>

#include "event/bib_index.h"
#include "forms/entry_options.h"
#include "forms/jump.h"
#include "grid/sheet.h"
#include "handover/program.h"
#include "toolkit/widgets/masked_entry.h"

namespace lapwell::grid {

// What stays as it is when another event is opened.
struct Habits {
  lapwell::BibCheckLevel BibCheckLevel = lapwell::BibCheckLevel::Warn;
  bool AutoTerminate = true;
  SearchQuery Search;
  std::string DeletedRow;
  std::string CopiedRow;
};

struct GridCursor {
  RecordNumber Row = kFirstEntrant;
  int Column = 0;
  EntryCursor Text;
  std::optional<std::string> Copied;  // Brought from the row above: the cell opens with this, as if it had been typed.
};

// The part of the grid that is on the screen.
struct GridView {
  RecordNumber Top = kFirstEntrant;
  int Left = 0;  // How many screen columns have scrolled off.
};

struct Editor {
  lapwell::Program& Program;
  grid::Habits& Habits;
  grid::Sheet Sheet;
  std::optional<IndexBlock> Index;  // Open while times are typed, unless it has been lost to a failed Reindex.
  GridCursor Cursor;
  GridView View;
  JumpSettings Jump;
  const std::string* Typing = nullptr;  // The cursor's cell while it is typed into, before the sheet has it.

  const Column& CursorColumn() const { return Sheet.Layout.Columns[Cursor.Column]; }
};

}  // namespace lapwell::grid
