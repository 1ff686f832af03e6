// The time files: the bibs and times of one time group exactly as typed. They are the only record of the order of
// arrival.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event/numbers.h"
#include "platform/drives.h"

namespace lapwell {

enum class TimeFileKind {
  Regular,      // NAME.TM1 and so on.
  AutoPlacing,  // NAME.TP1 and so on; each row also has a place.
};

struct TimeFileId {
  TimeFileKind Kind = TimeFileKind::Regular;
  int TimeNumber = 1;  // Which time group, counted from 1; the start time of an interval start is the first.
  bool operator==(const TimeFileId&) const = default;
};

std::string TimeFileName(std::string_view fileName, TimeFileId id);

struct TimeRow {
  std::string PlaceText;  // 4 characters; empty in a regular file.
  std::string BibText;    // 4 characters.
  std::string Time;       // Hours, minutes and seconds, laid out as in an entry record.

  lapwell::Bib Bib() const;
  bool operator==(const TimeRow&) const = default;
};

constexpr int TimeRowLength(TimeFileKind kind) { return kind == TimeFileKind::AutoPlacing ? 17 : 13; }

// A row as its bytes in the file, which are also its cells in the grid, and back.
std::string PackTimeRow(const TimeRow& row, TimeFileKind kind);
TimeRow UnpackTimeRow(std::string_view bytes, TimeFileKind kind);

struct TimeFile {
  int BibColumn = 1;          // Which leg's bibs these are. A damaged file may name one that the event lacks.
  std::vector<TimeRow> Rows;  // In order of arrival.
  bool operator==(const TimeFile&) const = default;
};

// Nothing when the file is missing or shorter than its header. More rows than an event can have entrants raise
// kErrFileCorrupt, and a failed file call 200 + its code.
std::optional<TimeFile> ReadTimeFile(const Disks& disks, std::string_view fileName, TimeFileId id);

// Replaces the file, all or nothing; without rows, deletes it. A failed file call raises 200 + its code.
void WriteTimeFile(const Disks& disks, std::string_view fileName, TimeFileId id, const TimeFile& times);

}  // namespace lapwell
