// The dialogs of the main menu. Cancel changes no setting in any of them.
#pragma once

#include <optional>

#include "handover/program.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::shell {

// Ok, which makes the typed names the current event, Cancel or kViewDirectory. The last two leave FileName without its
// directory. Ok is refused, with its box, while the name is too long for the files beside it, and the dialog asks
// again with the name as typed. `focusItem` is where the dialog opens, and afterwards where it closed.
DialogResult FilingDialog(Program& program, int& focusItem);

enum class DefaultsEditor { Colours, Values };

// Nothing after Cancel.
std::optional<DefaultsEditor> DefaultsChooser(Console& console);

// On Ok sets LinesPerPage and SnowCheck.
DialogResult DefaultValuesDialog(Program& program);

enum class Confirm { Quit, LeaveColourEditor };

// True only for YES.
bool ConfirmDialog(Console& console, Confirm what);

}  // namespace lapwell::shell
