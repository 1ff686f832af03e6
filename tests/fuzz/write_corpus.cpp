// Writes a sound input for each fuzz target to start from, into a fresh folder.

#include <filesystem>
#include <fstream>

#include "event/event_file.h"
#include "fuzz/small_index.h"
#include "kit/key_script.h"
#include "kit/memory_files.h"
#include "kit/sample_events.h"
#include "toolkit/storage/index.h"

namespace lapwell {
namespace {

// The bytes come from the program's own writer, on a disk in memory, so this input follows the
// file format when that changes.
std::string EventFileBytes(const EventSettings& settings) {
  const MemoryDisks disks;
  WriteEventFile(disks, "EV1", settings);
  return disks.Files->Get("/races/EV1.PRE").value();
}

// Three levels, and a free list.
std::string IndexBytes() {
  const MemoryDisks disks;
  IndexBlock index;
  std::ignore = IndexOpen(index, disks, "X", kSmallIndex);
  // Each key is a single letter, stored with its character code as the record number. Deleting the
  // first four afterwards is what gives the free list its pages.
  for (char c = 'A'; c <= 'Z'; ++c) std::ignore = IndexAdd(index, std::string{c}, c);
  for (char c = 'A'; c <= 'D'; ++c) std::ignore = IndexDelete(index, std::string{c});
  return disks.Files->Get("/races/X").value();
}

// The first part of each name is the folder for one target, the second the file in it.
void WriteCorpus(const std::filesystem::path& folder) {
  const ColumnLayout layout = RoadRace().Layout;
  // The first byte of the key inputs is the choice that the key target reads. The blank is 32,
  // which gives dialect 2 and pieces of 11 bytes; \001 gives dialect 1 and one byte at a time.
  const std::pair<const char*, std::string> inputs[] = {
      {"keys/progressive", " " + KeyBytes("é1<Alt><Ctrl+KP+><Shift+F4><Up><Esc>")},
      {"keys/classic", "\001\033f\033OR\033O5k\033[[A\033[2$\033[27;5;13~\033[<0;1;1M\033]0;x\a\033P1\033\\"},
      {"event_file/road", EventFileBytes(RoadRace().Settings)},
      {"event_file/teams", EventFileBytes({.IntervalStart = true,
                                           .NumLegs = 2,
                                           .NumExtraCols = 1,
                                           .TeamType = TeamType::TeamsScored,
                                           .NumCat = 1,
                                           .TeamsNamed = true,
                                           .CatList = {CatListType::Teams, {}, {{"1", "HARRIERS"}}}})},
      {"entry_file/two", EntryFileBytes(layout, {MakeRecord(layout, {"12", "KIM", " 1", "02", "03.45", "W", "34"}),
                                                 MakeRecord(layout, {"7", "LEE"})})},
      {"index/deep", IndexBytes()},
      {"time_file/regular", " 1             12 10203.45   7  21 5   "},
  };
  // Deletes everything under the given path, so it must name a folder that holds nothing else.
  std::filesystem::remove_all(folder);
  for (const auto& [name, bytes] : inputs) {
    std::filesystem::create_directories((folder / name).parent_path());
    // Binary mode keeps line ends and control bytes from being translated.
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
}

}  // namespace
}  // namespace lapwell

// Without exactly one argument it returns 2 before any folder is touched.
int main(int count, char** arguments) {
  if (count != 2) return 2;
  lapwell::WriteCorpus(arguments[1]);
}
