// The jump settings: which fields of a card or a row Enter stops in. Fields count from 0.
#pragma once

#include <string>
#include <vector>

#include "toolkit/screen/console.h"

namespace lapwell {

// The default skips nothing, however many fields there are.
struct JumpSettings {
  int StartField = 0;          // Where Enter goes on after the last field that it stops in.
  std::vector<int> JumpSkips;  // How many fields Enter passes over after each.

  // Where Enter goes from `field`. From the last stop, that is StartField counted on into the next card or row.
  int After(int field) const;
  bool operator==(const JumpSettings&) const = default;
};

// Whether Enter stops in each of `count` fields, and the settings that make it so. With no stop at all, nothing is
// skipped.
std::vector<bool> JumpStops(const JumpSettings& jump, int count);
JumpSettings JumpThrough(const std::vector<bool>& stops);

// A check box for each label. Cancel changes nothing. The second is the list editor's, for its two or three fields.
void JumpDialog(Console& console, const std::vector<std::string>& labels, JumpSettings& jump);
void ListJumpDialog(Console& console, const std::vector<std::string>& labels, JumpSettings& jump);

}  // namespace lapwell
