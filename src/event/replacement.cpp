/*
 * Tells from two files, the event's description and a pending one beside it, how far a replacement
 * came, and clears up after it.
 */
#include "event/replacement.h"

#include <string>
#include <tuple>
#include <vector>

#include "event/data_files.h"
#include "event/event_file.h"
#include "toolkit/failure.h"
#include "toolkit/storage/file_search.h"

namespace lapwell {

bool ReplacementWasCut(const Disks& disks, std::string_view fileName) {
  const std::string description = EventFileName(fileName);
  return !Check(FileExists(disks, description)) && Check(PendingFileLeft(disks, description));
}

GivenUp GiveUpReplacement(const Disks& disks, std::string_view fileName, PendingFile& description) {
  const bool placed = description.Held && description.Held->Placed;
  const std::string name = EventFileName(fileName);
  const FileResult<bool> oldDescription = FileExists(disks, name);
  // A check that failed counts as a missing description, so the new one is kept rather than lost.
  const bool kept = description.Held && !placed && (oldDescription.Failed() || !oldDescription.Value);
  if (kept) KeepPendingFile(description);
  // Lets go of the pending file, so whether it was placed or must be kept has to be settled before
  // this.
  description = {};
  if (placed) return GivenUp::Replaced;
  if (kept) return GivenUp::PartlyErased;
  if (oldDescription.Failed() || oldDescription.Value) return GivenUp::OldEventWhole;
  // Reached when this replacement held no description and the old one is missing: a pending file
  // found now is from an earlier replacement.
  const FileResult<bool> left = PendingFileLeft(disks, name);
  return !left.Failed() && left.Value ? GivenUp::PartlyErased : GivenUp::OldEventWhole;
}

void ForgetCutReplacement(const Disks& disks, std::string_view fileName) {
  std::ignore = ForgetPendingFiles(disks, EventFileName(fileName));
}

void EraseDeadWorkFiles(const Disks& disks, std::string_view fileName) {
  std::vector<std::string> names = EventDataFiles(fileName);
  names.push_back(EventFileName(fileName));
  Check(ForgetDeadWorkFiles(disks, names));
}

}  // namespace lapwell
