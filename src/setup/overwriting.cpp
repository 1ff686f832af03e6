#include "setup/overwriting.h"

#include <vector>

#include "event/bib_index.h"
#include "event/entry_file.h"
#include "event/event_file.h"
#include "event/time_file.h"
#include "toolkit/failure.h"
#include "toolkit/storage/file_search.h"
#include "toolkit/storage/files.h"
#include "toolkit/storage/paths.h"
#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

// The entry file's header is a count in so many bytes, and then blanks to the length of a record.
constexpr std::size_t kCountWidth = 6;
constexpr std::size_t kLargestEntryFile = 1 << 22;

// The entry file does not name its columns, but its header and its size betray the length of its records.
bool HasRecordsOf(std::string_view entries, const ColumnLayout& layout) {
  const int width = layout.TotalWidth();
  const int count = RoundedValue(entries.substr(0, kCountWidth));
  return entries.size() % width == 0 && std::ssize(entries) / width >= count &&
         IsBlank(entries.substr(kCountWidth, width - kCountWidth));
}

// Nothing when the description file is missing or damaged.
std::optional<ColumnLayout> DescribedLayout(const Disks& disks, std::string_view fileName) try {
  return ReadEventFile(disks, fileName).Layout;
} catch (const Failure& failure) {
  if (failure.Number != kErrFileNotFound && !MeansDamage(failure.Number)) throw;
  return std::nullopt;
}

// Every file that another program would take for the event's own: the entrants first, then what refers to them. An
// event has a bib column, and a time file of each kind, at most for each time group. Result files are the operator's.
std::vector<std::string> DataFileNames(std::string_view fileName) {
  std::vector<std::string> names{std::string(fileName)};
  for (int group = 1; group <= kMaxTimeGroups; ++group) names.push_back(BibIndexName(fileName, group));
  for (const TimeFileKind kind : {TimeFileKind::Regular, TimeFileKind::AutoPlacing}) {
    for (int group = 1; group <= kMaxTimeGroups; ++group) names.push_back(TimeFileName(fileName, {kind, group}));
  }
  names.push_back(SortFileName(fileName));
  return names;
}

}  // namespace

FileResult<bool> NameIsTaken(const Disks& disks, std::string_view fileName) {
  const std::string path = EventFileName(fileName);
  if (!CanNameNewFile(LastName(path))) return {FileCode::BadName};
  return FileExists(disks, path);
}

bool IsSameEvent(const Disks& disks, std::string_view fileName, std::string_view otherName) {
  const FileResult<Location> one = Locate(disks, EventFileName(fileName));
  const FileResult<Location> other = Locate(disks, EventFileName(otherName));
  return !one.Failed() && !other.Failed() && one.Value.Path() == other.Value.Path();
}

std::string ReplacedEvent(const Disks& disks, std::string_view fileName) try {
  return DescribedLayout(disks, fileName) ? std::string(fileName) : std::string();
} catch (const Failure&) {
  return {};
}

bool EraseEventData(const Disks& disks, std::string_view fileName) {
  bool erased = false;
  for (const std::string& name : DataFileNames(fileName)) {
    if (!Check(FileExists(disks, name))) continue;
    Check(FileKill(disks, name));
    erased = true;
  }
  return erased;
}

bool StrandsEntrants(const Disks& disks, std::string_view fileName, EventSettings settings) {
  if (!Check(FileExists(disks, fileName))) return false;
  const std::string entries = Check(ReadWholeFile(disks, fileName, kLargestEntryFile));
  if (entries.size() <= kCountWidth || IsBlank(std::string_view(entries).substr(kCountWidth))) return false;

  // The description is not believed once it has parted from the entrants, so putting their columns back is no change.
  const ColumnLayout layout = BuildColumnLayout(settings);
  const std::optional<ColumnLayout> described = DescribedLayout(disks, fileName);
  return described && HasRecordsOf(entries, *described) ? layout != *described : !HasRecordsOf(entries, layout);
}

}  // namespace lapwell::setup
