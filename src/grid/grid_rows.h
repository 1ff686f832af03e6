// The rows of the working file, which is the entry file or a time file. Rows are numbered as records are: row 1 is the
// header, and is never edited.
//
// The entry file is held a page at a time, so any call may raise as those of EntryPages do, and has then changed
// nothing. A time file is held whole, as one page.
#pragma once

#include <string_view>
#include <variant>

#include "event/entry_pages.h"
#include "event/time_file.h"

namespace lapwell::grid {

class GridRows {
 public:
  explicit GridRows(EntryPages entries) : rows_(std::move(entries)) {}
  GridRows(const TimeFile& times, TimeFileKind kind);

  // The last row in use, which is the header when there is no other.
  RecordNumber RowCount() const;
  void SetRowCount(RecordNumber count);

  // The rows that can be edited on the page that holds `row`.
  PageRange PageAround(RecordNumber row) const;

  // The same for the page that is in memory, whose rows can be had without a file call.
  PageRange HeldPage() const;
  void Fetch(RecordNumber row);

  // Any row up to kRecordLimit, in use or not. The view lasts until the next call.
  std::string_view Row(RecordNumber row);
  void Store(RecordNumber row, std::string_view text);

  // At a row in use. These move all later rows, and change the count.
  void Insert(RecordNumber row, std::string_view text);
  void Delete(RecordNumber row);

  // For saving: the first of the entry file only, the second of a time file only.
  EntryPages& Entries() { return std::get<EntryPages>(rows_); }
  TimeFile Times(int bibColumn) const;

 private:
  struct TimeRows {
    TimeFileKind Kind;
    RecordBlock Block;  // Always of kRecordLimit rows.
    RecordNumber Count;
  };

  std::variant<EntryPages, TimeRows> rows_;
};

}  // namespace lapwell::grid
