// The two files in the current directory that carry the operator's answers across a switch of program. They raise the
// standard numbers of a text file, and a reader that raises leaves in place what it has read so far.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace lapwell::series {

inline constexpr int kMinStageFiles = 2;
inline constexpr int kMaxStageFiles = 8;

// Lives while the file chooser runs.
inline constexpr std::string_view kStageStateFile = "STAGE.TMP";

// The answers of the stage file dialog.
struct StageState {
  std::string EventName;  // Of the series as a whole; it heads the report, as does the date.
  std::string EventDate;
  int Focus = 1;
  std::array<std::string, 10> Files;  // The dialog shows the first kMaxStageFiles.
};

void WriteStageStateFile(const Disks& disks, const StageState& state);
void ReadStageStateFile(const Disks& disks, StageState& state);

// Lives while Cloner runs, or until EvMerge has read it back.
inline constexpr std::string_view kCopyListFile = "LWCOPY.TMP";

struct ListedEvent {
  std::string Path;  // With its directory, and without extension.
  std::string EventName;
  std::string EventDate;
};

// The source, which needs no name or date, and then the events that are to be made from it.
using CopyList = std::vector<ListedEvent>;

void WriteCopyListFile(const Disks& disks, const CopyList& list);

// A list that cannot be a series raises kErrEventFileCorrupt.
void ReadCopyListFile(const Disks& disks, CopyList& list);

}  // namespace lapwell::series
