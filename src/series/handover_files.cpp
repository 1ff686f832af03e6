/*
 * Stores the operator's answers as plain items without field names. Each reader must therefore ask
 * for them in exactly the order in which its writer put them, and a change to one side needs the
 * same change to the other.
 */
#include "series/handover_files.h"

#include "toolkit/failure.h"
#include "toolkit/storage/item_file.h"
#include "toolkit/text.h"

namespace lapwell::series {

void WriteStageStateFile(const Disks& disks, const StageState& state) {
  ItemWriter items;
  items.Line(state.EventName, state.EventDate, state.Focus);
  for (const std::string& file : state.Files) items.Line(file);
  WriteItemFile(disks, kStageStateFile, items);
}

void ReadStageStateFile(const Disks& disks, StageState& state) {
  ItemReader items = ReadItemFile(disks, kStageStateFile);
  state.EventName = items.Text();
  state.EventDate = items.Text();
  state.Focus = items.Number();
  for (std::string& file : state.Files) file = items.Text();
}

void WriteCopyListFile(const Disks& disks, const CopyList& list) {
  ItemWriter items;
  items.Line(static_cast<int>(list.size()));
  for (const ListedEvent& event : list) items.Line(event.Path, event.EventName, event.EventDate);
  WriteItemFile(disks, kCopyListFile, items);
}

void ReadCopyListFile(const Disks& disks, CopyList& list) {
  list.clear();
  ItemReader items = ReadItemFile(disks, kCopyListFile);
  for (int left = items.Number(kMinStageFiles, kMaxStageFiles); left > 0; --left) {
    // Braces make the three reads run from left to right, as the items lie in the file; the
    // arguments of an ordinary call would have no fixed order.
    list.push_back({items.Text(), items.Text(), items.Text()});
    if (IsBlank(list.back().Path)) Raise(kErrEventFileCorrupt);
  }
}

}  // namespace lapwell::series
