#include "setup/overwriting.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "event/bib_index.h"
#include "event/data_files.h"
#include "event/drafts.h"
#include "event/entry_file.h"
#include "event/event_file.h"
#include "event/replacement.h"
#include "event/time_file.h"
#include "forms/filing.h"
#include "platform/code_page.h"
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

// The files made from the entrants in `entrants`, their placed list and their bib indexes, and then the entrants, in
// the order in which they are set aside. The placed list names their records, which new entrants would take over.
std::vector<std::string> EntrantFiles(std::string_view entrants) {
  std::vector<std::string> names;
  names.reserve(kMaxTimeGroups + 2);
  names.push_back(SortFileName(entrants));
  for (int group = 1; group <= kMaxTimeGroups; ++group) names.push_back(BibIndexName(entrants, group));
  names.emplace_back(entrants);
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

std::vector<std::string> DataFilesToErase(const Disks& disks, std::string_view fileName) {
  // A series creation stopped while it put the event in place left its draft, which is no longer wanted.
  const std::array<std::string, 3> drafts = DraftFiles(fileName);
  std::vector<std::string> names(drafts.begin(), drafts.end());
  std::ranges::copy(EventDataFiles(fileName), std::back_inserter(names));
  std::vector<std::string> found;
  for (const std::string& name : names) {
    const std::optional<FileFacts> facts = Check(Locate(disks, name)).Facts;
    if (!facts || facts->IsFolder) continue;
    // Nothing goes unless all of it can, so that a file kept read-only stops the save before anything is lost.
    if (facts->IsReadOnly()) Raise(FileError(FileCode::AccessDenied));
    found.push_back(name);
  }
  return found;
}

void EraseEventData(const Disks& disks, std::string_view fileName, std::span<const std::string> data) {
  // A deletion and its folder's sync are writes, and a full disk can refuse them as it can the description's.
  Check(FileKillIfThere(disks, EventFileName(fileName)), kErrDiskFull);
  EraseDeadWorkFiles(disks, fileName);
  for (const std::string& name : data) Check(FileKill(disks, name), kErrDiskFull);
}

std::string SavedDescriptionName(const Disks& disks, std::string_view fileName, std::string_view dirName) {
  std::string typed = EventFileName(BaseName(fileName, dirName));
  const FileResult<Location> at = Locate(disks, EventFileName(fileName));
  if (at.Failed() || !at.Value.Facts) return typed;
  return typed.substr(0, typed.size() - LastName(typed).size()) + ImportText(at.Value.Name);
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

std::string EntrantsAsideName(std::string_view fileName, int number) {
  return std::string(fileName) + ".E" + std::to_string(number);
}

void SetEntrantsAside(const Disks& disks, std::string_view fileName) {
  const std::vector<std::string> names = EntrantFiles(fileName);
  const auto there = [&](const std::string& name) { return Check(FileExists(disks, name)); };
  std::vector<std::size_t> going;
  going.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (there(names[i])) going.push_back(i);
  }
  // Each file that goes finds its new name free, and so do the entrants, which are set aside under each number once:
  // one tried again after a failure takes the number that the files gone before it took.
  const auto free = [&](const std::vector<std::string>& aside) {
    return !there(aside.back()) && std::ranges::none_of(going, [&](std::size_t i) { return there(aside[i]); });
  };
  int number = 1;
  while (!free(EntrantFiles(EntrantsAsideName(fileName, number)))) ++number;
  const std::vector<std::string> aside = EntrantFiles(EntrantsAsideName(fileName, number));
  for (const std::size_t i : going) Check(FileRename(disks, names[i], aside[i]));
}

}  // namespace lapwell::setup
