/*
 * Reads and writes the entry file whole: the read takes EntryCount from the header record, and the
 * write makes that record anew from EntryCount.
 */
#include "event/entry_file.h"

#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell {

std::string EntryHeader(RecordNumber entryCount, int totalWidth) {
  return FitLeft(" " + std::to_string(entryCount.Value), totalWidth);
}

RecordNumber ReadEntryHeader(std::string_view header) {
  // A blank, then up to five digits: 12 is stored as " 12" and blanks to the end. With no digits
  // the test below passes too, so a blank header is accepted.
  const std::string_view digits = TrimCtl(header.substr(1, 5), Trim::Both);
  const RecordNumber count{RoundedValue(digits)};
  const bool wellFormed = IsBlank(header[0]) && std::ranges::all_of(digits, IsDigit) && IsBlank(header.substr(6));
  if (!wellFormed || count > kRecordLimit) Raise(kErrFileCorrupt);
  return count;
}

EntryFile ReadEntryFile(const Disks& disks, std::string_view fileName, int totalWidth) {
  const std::size_t largest = static_cast<std::size_t>(totalWidth) * kRecordLimit.Value;
  EntryFile entries{{totalWidth, Check(ReadWholeFile(disks, fileName, largest))}};
  // A count larger than the number of records read is not refused here; CheckEntryFile finds it.
  if (entries.Records.Count() > 0) entries.EntryCount = ReadEntryHeader(entries.Record(kHeaderRecord));
  return entries;
}

FileCode WriteEntryFile(const Disks& disks, std::string_view fileName, EntryFile entries) {
  RecordBlock& records = entries.Records;
  // With no bytes at all, this adds the header as the first record.
  records.Bytes.replace(0, records.RecordLength, EntryHeader(entries.EntryCount, records.RecordLength));
  return ReplaceFile(disks, fileName, records.Bytes);
}

}  // namespace lapwell
