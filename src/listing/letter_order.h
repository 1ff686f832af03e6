// The order of letters in a sort key, which is the order of the alphabet also for names typed with accents.
#pragma once

#include <string>
#include <string_view>

namespace lapwell::listing {

// A key that KeyBefore puts in the order of the alphabet: a letter with an accent goes with its plain letter, whatever
// its case, and after it when the keys are equal apart from their accents. Every other byte keeps its place in the
// order. Keys that are to be compared must have the same length.
std::string AlphabeticalKey(std::string_view key);

}  // namespace lapwell::listing
