// Keys written readably: "12<Tab>KIM<F7>".
//
// A name stands in angle brackets: Enter, Esc, Tab, Backspace, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
// F1 to F12, KP+ and KP-, a single character, or Alt for that key alone. "Shift+", "Ctrl+" and "Alt+" may precede it,
// as in <Shift+Tab> and <Alt+F>. <lt> is the bracket itself. Everything else is typed as it stands, in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/input.h"

namespace lapwell {

// What a terminal sends for the keys, in forms that no timing can make ambiguous. Throws on an unknown name.
std::string KeyBytes(std::string_view script);

EventQueue KeyEvents(std::string_view script);

}  // namespace lapwell
