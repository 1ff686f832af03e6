/*
 * Names the three files of an event's draft, and recognises such a file by the mark that DraftName
 * puts into its name.
 */
#include "event/drafts.h"

#include "event/bib_index.h"
#include "event/event_file.h"

namespace lapwell {

std::array<std::string, 3> DraftFiles(std::string_view path) {
  const std::string draft = DraftName(path);
  return {draft, BibIndexName(draft, 1), EventFileName(draft)};
}

bool IsDraftFile(std::string_view name) {
  const std::string mark = DraftName("");
  // RACE.$$D.dx1 counts and RACE.$$DX does not, but the search goes on, since a later mark may
  // still fit.
  for (std::size_t at = name.find(mark); at != std::string_view::npos; at = name.find(mark, at + 1)) {
    const std::string_view rest = name.substr(at + mark.size());
    if (rest.empty() || rest.starts_with('.')) return true;
  }
  return false;
}

}  // namespace lapwell
