#include "event/drafts.h"

namespace lapwell {

bool IsDraftFile(std::string_view name) {
  const std::string mark = DraftName("");
  for (std::size_t at = name.find(mark); at != std::string_view::npos; at = name.find(mark, at + 1)) {
    const std::string_view rest = name.substr(at + mark.size());
    if (rest.empty() || rest.starts_with('.')) return true;
  }
  return false;
}

}  // namespace lapwell
