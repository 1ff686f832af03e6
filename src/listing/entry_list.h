// An event's entries in the order in which they are to be listed or stored.
#pragma once

#include <string_view>
#include <vector>

#include "event/entry_file.h"
#include "event/layout.h"

namespace lapwell::listing {

struct EntryList {
  EntryFile Entries;
  std::vector<RecordNumber> Order;

  int Count() const { return static_cast<int>(Order.size()); }

  // Positions count from 0.
  std::string_view Record(int position) const { return Entries.Record(Order[position]); }
};

// All the records that the header counts, blank ones too, in the order of the file. A damaged file that ends before
// its count gives those that it holds. A file without a count raises kErrNoRecords; otherwise it raises as
// ReadEntryFile does.
EntryList ReadEntryList(const Disks& disks, std::string_view fileName, const ColumnLayout& layout);

}  // namespace lapwell::listing
