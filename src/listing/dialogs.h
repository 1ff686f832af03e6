// What the listing program asks the operator, and its own messages.
#pragma once

#include <functional>

#include "forms/questions.h"
#include "handover/program.h"
#include "listing/sort_keys.h"

namespace lapwell::listing {

enum class Output { Screen, Printer, None };

struct ListOptions {
  Output DisplayOption = Output::Screen;
  bool SortFirst = false;
  bool TemporarySort = true;
};

// Numbered by their place in the order of Tab.
enum class OptionsFocus { FileName = 1, DisplayOptions = 3 };

// Ok, which also makes the named event the current one; Cancel; or kViewDirectory. It stays on the screen.
DialogResult ListOptionsDialog(Program& program, ListOptions& options, OptionsFocus focus);

// Asks until the keys pass their check, and explains each mistake. False after Cancel; `keys` then holds what was last
// confirmed, right or wrong, to be shown again.
bool SortKeysDialog(Program& program, const Event& event, SortKeys& keys);

DialogResult NameSortDialog(Console& console, bool& reverseNames);

void KeysTooWideBox(const Reporter& reporter);

LeaveChoice AfterListDialog(Console& console);

// Runs `wait`, if there is one, and the AfterListDialog in turns until the answer is not Cancel.
LeaveChoice AskUntilLeft(Console& console, const std::function<void()>& wait = {});

}  // namespace lapwell::listing
