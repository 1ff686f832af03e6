// The bibs and times of each entrant as the entry file has them, to tell what a save of the entry pages owes the time
// files: each time group that it changes, clears or gives for the first time. A time cleared on a record that has taken
// other bibs since is owed to nobody: the rows of the new bibs hold times that were never on the record. Nor is
// anything owed to the rows of a bib that the record holds (BibHolders) only with another, which the rows belong to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "event/bib_index.h"
#include "event/entry_file.h"
#include "event/times_owed.h"

namespace lapwell {

class SavedTimes {
 public:
  SavedTimes(const Event& event, const EntryFile& entries);

  // What saving these records, the first of which is `first`, owes the time files, when the file then has its records
  // in use up to `entryCount`.
  TimesOwed Owed(RecordNumber first, std::string_view records, RecordNumber entryCount) const;

  // Once what they owe is marked, the records count as saved.
  void Keep(RecordNumber first, std::string_view records);

  // As the entry pages move their records.
  void Insert(RecordNumber record);
  void Delete(RecordNumber record);

 private:
  std::vector<Bib> BibsOf(std::string_view record) const;
  std::vector<int> GroupsOwed(const std::string& before, std::string_view record, bool sameBibs) const;
  std::vector<BibHolders> HoldersOnceSaved(RecordNumber first, std::string_view records, RecordNumber entryCount) const;

  int recordLength_;
  std::vector<Column> bibs_;        // Of each leg that has one.
  std::vector<Column> groups_;      // Each time group's hours, minutes and seconds.
  std::vector<std::string> saved_;  // For each record from the header on; empty for one never saved.
};

}  // namespace lapwell
