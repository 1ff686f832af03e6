// The plain letter under the accents of a Latin letter, for the letters that code page 437 lacks.
#pragma once

#include <optional>

namespace lapwell {

// È gives E, ş gives s, Ł gives L: the letter without its accents, hooks or strokes. Nothing for a character that has
// no such letter, such as a ligature (Œ, Ĳ), a letter of its own (Þ, Ŋ) or a sign; one key gives one letter.
std::optional<char> PlainLetter(char32_t character);

}  // namespace lapwell
