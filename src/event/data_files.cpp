/*
 * Lists the files that belong to an event, and finds how its name is spelt on the disk. The order
 * of the list matters to a caller that erases by it and may be stopped halfway.
 */
#include "event/data_files.h"

#include "event/bib_index.h"
#include "event/entry_file.h"
#include "event/event_file.h"
#include "event/index_owed.h"
#include "event/merge_owed.h"
#include "event/time_file.h"
#include "event/times_owed.h"
#include "platform/code_page.h"
#include "toolkit/storage/paths.h"

namespace lapwell {

std::vector<std::string> EventDataFiles(std::string_view fileName) {
  std::vector<std::string> names;
  for (const SortWork work : {SortWork::NewSortFile, SortWork::OldSortFile, SortWork::NewEntries}) {
    names.push_back(SortWorkName(fileName, work));
  }
  names.push_back(SortFileName(fileName));
  names.push_back(TimesOwedName(fileName));
  names.push_back(MergeOwedName(fileName));
  names.push_back(IndexOwedName(fileName));
  for (const TimeFileKind kind : {TimeFileKind::Regular, TimeFileKind::AutoPlacing}) {
    for (int group = 1; group <= kMaxTimeGroups; ++group) names.push_back(TimeFileName(fileName, {kind, group}));
  }
  for (int group = 1; group <= kMaxTimeGroups; ++group) names.push_back(BibIndexName(fileName, group));
  names.emplace_back(fileName);
  return names;
}

std::string EventSpelling(const Disks& disks, std::string_view fileName) {
  // Only as many characters as were typed are kept of the name on the disk, which cuts off the
  // description's extension: for a typed spring, found as Spring with an extension, the first 6
  // letters give Spring, behind the folder as typed.
  const std::size_t typed = LastName(fileName).size();
  for (const std::string& name : {EventFileName(fileName), std::string(fileName)}) {
    const FileResult<Location> at = Locate(disks, name);
    // A failed look, a missing file and a folder of that name all lead on to the next name, and in
    // the end to the name as given.
    if (at.Failed() || !at.Value.Facts || at.Value.Facts->IsFolder) continue;
    return std::string(fileName.substr(0, fileName.size() - typed)) + ImportText(at.Value.Name).substr(0, typed);
  }
  return std::string(fileName);
}

}  // namespace lapwell
