/*
 * Reads and writes the defaults as a plain sequence of items, whose order is the file's format, so
 * ReadDefaults and WriteDefaults must change together.
 */
#include "shell/defaults_file.h"

#include "toolkit/storage/item_file.h"

namespace lapwell::shell {

void ReadDefaults(const Disks& disks, SharedBlock& shared) {
  ItemReader items = ReadItemFile(disks, kDefaultsFile);
  for (Attr& entry : shared.Screen.ColourTable.Entries) entry = static_cast<Attr>(items.Number(0, 255));
  shared.ColourSet = static_cast<ColourSet>(items.Number());
  shared.LinesPerPage = items.Number();
  shared.Screen.SnowCheck = items.Flag() ? Snow::Direct : Snow::Suppress;
}

void UseBuiltInValues(SharedBlock& shared) {
  // The colour table is left as it is. None makes the menu choose one to suit the adapter and
  // write a new file.
  shared.ColourSet = ColourSet::None;
  shared.LinesPerPage = 66;
  shared.Screen.SnowCheck = Snow::Direct;
}

void WriteDefaults(const Disks& disks, const SharedBlock& shared) {
  ItemWriter items;
  for (const Attr entry : shared.Screen.ColourTable.Entries) items.Line(static_cast<int>(entry));
  items.Line(static_cast<int>(shared.ColourSet));
  items.Line(shared.LinesPerPage);
  items.Line(shared.Screen.SnowCheck == Snow::Direct);
  WriteItemFile(disks, kDefaultsFile, items);
}

}  // namespace lapwell::shell
