// The list on the screen, a page at a time.
#pragma once

#include "forms/questions.h"
#include "forms/screen_pager.h"
#include "listing/entry_list.h"

namespace lapwell::listing {

// The last row of the screen at the end of any list.
ScreenItem EndPrompt(int entriesListed);

// Lets the operator page through the list until they choose where to go next, which is never Cancel.
LeaveChoice ShowList(Console& console, const Event& event, const EntryList& list);

}  // namespace lapwell::listing
