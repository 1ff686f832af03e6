// Loading the working file into the grid, and saving it. A failed file call raises; after a save that did, the grid
// still holds every row, and the save can be tried again.
#pragma once

#include <optional>

#include "grid/editor.h"

namespace lapwell::grid {

// For the event of the shared block. Nothing when it cannot be edited; the operator has then been told.
std::optional<Editor> LoadGrid(Program& program, Habits& habits, const Event& event, const GridChoice& choice);

// False when the time file of `choice` holds the bibs of another column than the one chosen, whose times would go to
// the wrong entrants; the operator has then been told. A missing time file fits any choice.
bool FitsTimeFile(Program& program, const Event& event, const GridChoice& choice);

// Saves the entrants and makes their index anew; or saves the times, merges them into the entry file and lists the bibs
// that belong to nobody. False when something is left undone, and the operator has been told.
bool SaveGrid(Editor& editor);

// Writes the times typed so far to their time file, as the first step of a save does, with the cell being typed if it
// could be left as it stands. The entrants are owed them, and get them from the next program that opens the event.
// Nothing where the file holds them already, and nothing for entrants, whose pages are written as they are turned. A
// failed file call raises 200 + its code.
void KeepTypedTimes(Editor& editor);

// Asks which bib column, where the event has several, and makes its index anew. Times go on being looked up in the
// column that they are typed under.
void Reindex(Editor& editor);

}  // namespace lapwell::grid
