/*
 * Reads an entry file and sets up its listing order, which at first is the order of the file.
 */
#include "listing/entry_list.h"

#include "toolkit/failure.h"

namespace lapwell::listing {

EntryList ReadEntryList(const Disks& disks, std::string_view fileName, const ColumnLayout& layout) {
  EntryList list{ReadEntryFile(disks, fileName, layout.TotalWidth())};
  // The count includes the header record, so an event without entrants passes.
  if (list.Entries.EntryCount < kHeaderRecord) Raise(kErrNoRecords);
  for (RecordNumber record = kFirstEntrant; record <= list.Entries.LastRecord(); ++record) list.Order.push_back(record);
  return list;
}

}  // namespace lapwell::listing
