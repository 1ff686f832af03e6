// Where the labels and fields of an event's card lie: a row for each time group, and a line for each category field.
#pragma once

#include <vector>

#include "event/layout.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::entry {

struct CardForm {
  Rect Frame;  // Its top, the CardFormTop, is two rows above the line under the title.
  std::vector<Caption> Labels;
  std::vector<Position> Fields;  // One for each lead column.
};

CardForm LayOutCard(const Event& event);

}  // namespace lapwell::entry
