// All that the card program knows while it runs. Of this, only the cards and the bib index ever reach the disk.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "entry/card_form.h"
#include "event/entry_pages.h"
#include "event/event_hold.h"
#include "forms/entry_options.h"
#include "forms/jump.h"
#include "forms/pace.h"
#include "handover/program.h"
#include "toolkit/storage/index.h"
#include "toolkit/widgets/masked_entry.h"

namespace lapwell::entry {

enum class EntryMode {
  TypeIn,  // New entrants, at the end.
  Update,  // Each entrant is first searched for.
};

// The card on the screen: a copy of one record, until it is stored.
struct Card {
  RecordNumber Record;
  std::string Text;
  Bib OldBib;            // The last that drew no duplicate warning.
  bool Changed = false;  // The cursor has left a field that is, or was, not blank.
};

// Each load makes this anew. Fields count from 0.
struct LoadedEvent : Event {
  std::string FileName;
  std::string DirName;
  CardForm Form;
  EntryPages Pages;
  std::optional<IndexBlock> Index;  // Of the first leg's bibs. After a failure there is none, until the next save.
  bool Unsaved = false;
  entry::Card Card;
  int Field = 0;
  JumpSettings Jump;
  int LastSearchField = -1;  // Of the last hit in UPDATE mode.

  const Column& BibField() const { return Layout.Nth(ColumnKind::Bib, 1); }
  bool CardIsInUse() const { return Card.Record <= Pages.EntryCount(); }
};

struct CardEntry {
  lapwell::Program& Program;
  std::string WorkingName;  // Becomes the shared FileName once its description has been read.
  int FileDialogFocus = 1;
  std::optional<LoadedEvent> Event;  // Stays behind the file dialog after File > Open, for Cancel to go back to.
  EventHold Hold;                    // Of the event that is open, or is being opened.

  entry::EntryMode EntryMode = entry::EntryMode::TypeIn;
  EntryCursor Cursor;
  bool AutoTerminate = true;
  lapwell::BibCheckLevel BibCheckLevel = lapwell::BibCheckLevel::Warn;
  SearchQuery Search;
  PaceSettings Pace;
};

}  // namespace lapwell::entry
