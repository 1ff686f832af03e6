// What the keys that end the editing of a field mean, and the menu bar.
#pragma once

#include <optional>
#include <span>

#include "entry/card_entry.h"
#include "toolkit/widgets/menu_bar.h"

namespace lapwell::entry {

enum class Command {
  OpenFile,
  SaveAndContinue,
  SaveAndExit,
  NextCard,
  PreviousCard,
  FirstCard,
  LastCard,
  EraseCard,
  Continue,
  SetJump,
  ResetJump,
  AutoTerminate,
  Search,
  RepeatSearch,
  Splits,
  Pace,
  BibChecking,
  Reindex,
  SwitchMode,
  Help,
};

MenuBar CardMenuBar(EntryMode mode);

// The command that has this key for itself.
std::optional<Command> Shortcut(Key key);

struct CardPlace {
  int Field = 0;     // From 0.
  int Position = 1;  // From 1.
};

// Where the key takes the cursor from `field`; nothing when it is no such key. The cursor never leaves the card.
std::optional<CardPlace> PlaceAfter(Key key, int field, std::span<const Column> fields, const JumpSettings& jump);

}  // namespace lapwell::entry
