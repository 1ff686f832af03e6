// Searching the entrants, or the rows of a grid, for a text or a bib.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "event/layout.h"
#include "event/numbers.h"

namespace lapwell {

struct SearchQuery {
  std::string Text;      // a to z match in either case. An empty text is never found.
  bool BibOnly = false;  // The match must lie in a bib column whose number is the text's.
};

struct SearchPlace {
  RecordNumber Record;
  int Field = -1;    // Among the fields searched, from 0; -1 lies before the first.
  int Position = 1;  // Within the field, from 1.
  bool operator==(const SearchPlace&) const = default;
};

// The first match that begins in one of `fields`, which are in the order of the record; it may run on past that field's
// end. The search starts after the field of `from`, goes on to `last`, and then from the first entrant round to where
// it started. `from` may lie beyond `last`. `recordAt` gives a record's bytes, and may raise.
std::optional<SearchPlace> SearchEntries(const SearchQuery& query, std::span<const Column> fields, SearchPlace from,
                                         RecordNumber last,
                                         const std::function<std::string_view(RecordNumber)>& recordAt);

}  // namespace lapwell
