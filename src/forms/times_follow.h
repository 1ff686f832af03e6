// What a program that saves entrants says when their times cannot yet reach the time files.
#pragma once

#include <string_view>

#include "errors/error_boxes.h"

namespace lapwell {

// Rings the bell and says why, that `saved` ("cards", "entrants") are saved, and that the time files follow them when
// they can, or when the event is next opened. True for Try Again.
bool TimeFilesFollowLater(const Reporter& reporter, ErrorNumber number, std::string_view saved);

}  // namespace lapwell
