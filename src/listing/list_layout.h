// How the list is laid out, the same on the screen and on paper: one line for each of an entry's time groups, under one
// line of column titles.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "event/layout.h"
#include "forms/screen_pager.h"

namespace lapwell::listing {

// The event's name and date, centred.
std::string EventTitle(const EventSettings& settings);

struct ColumnTitles {
  std::string Line;
  std::map<ColumnKind, int> TitleColumn;  // Where the fields of a kind begin, on every leg's line.
};

ColumnTitles MakeColumnTitles(const Event& event);

// Each line's items run from left to right. The categories are on the last line.
std::vector<ScreenLine> EntryLines(const Event& event, const ColumnTitles& titles, std::string_view record);

}  // namespace lapwell::listing
