#include "event/data_files.h"

#include "event/bib_index.h"
#include "event/entry_file.h"
#include "event/index_owed.h"
#include "event/time_file.h"
#include "event/times_owed.h"

namespace lapwell {

std::vector<std::string> EventDataFiles(std::string_view fileName) {
  std::vector<std::string> names;
  for (const SortWork work : {SortWork::NewSortFile, SortWork::OldSortFile, SortWork::NewEntries}) {
    names.push_back(SortWorkName(fileName, work));
  }
  names.push_back(SortFileName(fileName));
  names.push_back(TimesOwedName(fileName));
  names.push_back(IndexOwedName(fileName));
  for (const TimeFileKind kind : {TimeFileKind::Regular, TimeFileKind::AutoPlacing}) {
    for (int group = 1; group <= kMaxTimeGroups; ++group) names.push_back(TimeFileName(fileName, {kind, group}));
  }
  for (int group = 1; group <= kMaxTimeGroups; ++group) names.push_back(BibIndexName(fileName, group));
  names.emplace_back(fileName);
  return names;
}

}  // namespace lapwell
