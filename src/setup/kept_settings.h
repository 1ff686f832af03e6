// What a save keeps of the operator's answers. The summary page and its printout show this, so that neither promises
// a list that the description file will not hold.
#pragma once

#include "event/settings.h"

namespace lapwell::setup {

// A team event has no list of categories, and no other event has one of teams.
void DropForeignList(EventSettings& settings);

// As the file will have them: without the categories and lists that other answers rule out, or that are too long
// (whose count is then 0), and without the categories of the event's own design and the teams that have no number.
EventSettings AsSaved(EventSettings settings);

// Whether the operator asked for a list of categories that is too long to be kept.
bool ListTooLong(const EventSettings& settings);

// Whether the operator made a list of categories of the event's own design or of teams, and gave none of them a
// number, so that the save keeps none.
bool NoEntryNumbered(const EventSettings& settings);

}  // namespace lapwell::setup
