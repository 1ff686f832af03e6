// What a complete escape sequence means: the classic xterm, rxvt and Linux console forms, modifyOtherKeys, the
// progressive keyboard protocol and mouse reports.
#pragma once

#include <optional>
#include <string_view>

#include "platform/input.h"
#include "platform/terminal_traits.h"

namespace lapwell {

// The event for typing `character`, which may also be Enter, Tab, Backspace (8 or 127) or Esc. A letter that the code
// page lacks is typed as its plain letter; any other character that it lacks is a foreign character.
std::optional<InputEvent> CharacterEvent(char32_t character, ShiftState shifts);

// `body` is what follows "ESC [", up to and including the final byte. Unknown sequences and releases give nothing.
std::optional<InputEvent> ControlSequenceEvent(std::string_view body, Dialect dialect);

// The same for what follows "ESC O".
std::optional<InputEvent> SingleShiftEvent(std::string_view body, Dialect dialect);

}  // namespace lapwell
