// An index with pages so small that a short file is a deep tree.
#pragma once

#include "toolkit/storage/index_format.h"

namespace lapwell {

inline constexpr IndexShape kSmallIndex{.KeyLength = 2, .Order = 2, .DepthLimit = 5};

}  // namespace lapwell
