/*
 * Keeps a placed list as rows of fixed width without separators, a place followed by a record
 * number, in the order of the list. WriteSortFile and ReadSortFile share the row layout, so a
 * change of either width makes existing files unreadable.
 */
#include "placing/sort_file.h"

#include "toolkit/failure.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr int kRecordWidth = 4;
constexpr std::size_t kRowLength = kPlaceWidth + kRecordWidth;

}  // namespace

void WriteSortFile(const Disks& disks, std::string_view fileName, const PlacedList& placed,
                   const std::set<RecordNumber>& tied) {
  std::string bytes;
  for (const auto& [place, record] : placed) {
    const std::string number = std::to_string(record.Value);
    // Only the alignment of the number marks a member of a tie group. ReadSortFile does not tell
    // the two forms apart and gives no tie groups back.
    bytes +=
        PlaceText(place) + (tied.contains(record) ? FitLeft(number, kRecordWidth) : FitRight(number, kRecordWidth));
  }
  Check(ReplaceFile(disks, SortFileName(fileName), bytes), kErrDiskFull);
}

bool RemoveSortFile(const Disks& disks, std::string_view fileName) {
  return FileKillIfThere(disks, SortFileName(fileName)) == FileCode::Ok;
}

std::optional<PlacedList> ReadSortFile(const Disks& disks, std::string_view fileName,
                                       std::span<const SortEntry> finishers) {
  // That is one row more than there can be entrants, so a longer file is found out too.
  const std::string bytes = Check(ReadWholeFile(disks, SortFileName(fileName), kRowLength * kRecordLimit.Value));
  if (bytes.size() % kRowLength != 0) return std::nullopt;

  std::set<RecordNumber> unlisted;
  for (const SortEntry& finisher : finishers) unlisted.insert(finisher.Record);
  PlacedList placed;
  for (std::string_view rest = bytes; !rest.empty(); rest.remove_prefix(kRowLength)) {
    const Place place{StrToInt(rest.substr(0, kPlaceWidth))};
    const RecordNumber record{StrToInt(rest.substr(kPlaceWidth, kRecordWidth))};
    // Erasing from `unlisted` catches two cases at once: a record that is no finisher, and one
    // that an earlier row has already used up.
    if (place < Place{} || unlisted.erase(record) == 0) return std::nullopt;
    placed.push_back({place, record});
  }
  // With no finishers an empty file passes the first test, so the second one refuses it.
  if (!unlisted.empty() || placed.empty()) return std::nullopt;
  return placed;
}

}  // namespace lapwell::placing
