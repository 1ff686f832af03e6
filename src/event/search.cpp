/*
 * Looks for a text field by field, taking up after the place of the last match and going round
 * once. SearchEntries chooses the records and the field to start from, and SearchRecord tests the
 * fields of one record.
 */
#include "event/search.h"

#include <algorithm>

#include "toolkit/storage/records.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// The first match in the record that begins in a field from `first` on.
std::optional<SearchPlace> SearchRecord(const SearchQuery& query, std::span<const Column> fields, int first,
                                        RecordNumber number, std::string_view record) {
  for (int field = first; field < std::ssize(fields); ++field) {
    const Column& column = fields[field];
    if (query.BibOnly &&
        (column.Kind != ColumnKind::Bib || NumericValue(FieldOf(record, column)) != NumericValue(query.Text))) {
      continue;
    }
    // Long enough for a match that begins on the field's last character: a field of 4 and a text
    // of 3 give 6 characters, so a match can begin at offsets 0 to 3.
    const std::string_view reach = record.substr(column.Offset, column.ColWidth + query.Text.size() - 1);
    if (const std::optional<std::size_t> offset = RecSearch(reach, 0, query.Text, LetterCase::Ignored)) {
      return SearchPlace{number, field, static_cast<int>(*offset) + 1};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<SearchPlace> SearchEntries(const SearchQuery& query, std::span<const Column> fields, SearchPlace from,
                                         RecordNumber last,
                                         const std::function<std::string_view(RecordNumber)>& recordAt) {
  for (RecordNumber record = from.Record; record <= last; ++record) {
    const int first = record == from.Record ? from.Field + 1 : 0;
    if (auto found = SearchRecord(query, fields, first, record, recordAt(record))) return found;
  }
  // The starting record is searched again, now from its first field, so a match in the fields
  // skipped above, or the only match there is, is still found.
  for (RecordNumber record = kFirstEntrant; record <= std::min(from.Record, last); ++record) {
    if (auto found = SearchRecord(query, fields, 0, record, recordAt(record))) return found;
  }
  return std::nullopt;
}

}  // namespace lapwell
