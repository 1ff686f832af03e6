#include "event/open_event.h"

#include <tuple>

#include "event/data_files.h"
#include "event/event_file.h"
#include "event/index_owed.h"
#include "event/merge_owed.h"
#include "event/sort_cut_short.h"
#include "event/times_owed.h"
#include "toolkit/storage/name_marks.h"

namespace lapwell {
namespace {

// A kind of mark beside an event: how its name ends, its reader, which raises kErrFileCorrupt for bytes that are not a
// mark of the kind, and its payment, which removes it. They are paid in this order. What the box says of one that
// cannot be read is a row of src/forms/owed_marks.cpp.
struct OwedMark {
  std::string_view End;
  void (*Read)(const Disks& disks, std::string_view fileName);
  void (*Pay)(const Disks& disks, std::string_view fileName, const Event& event);
};

// The index first: placing, series scoring and card entry look bibs up through it. Then the cards' mark: no program
// saves a time file before it has paid that mark, so a time that it still owes was saved after any time file still
// owed; paid first, it reaches the rows, and the merge then gives it back to its entrant. A merge paid first would give
// the entrant the rows' older time instead, and the card's would be lost for good.
constexpr OwedMark kOwedMarks[] = {
    {kIndexOwedEnd, [](const Disks& disks, std::string_view fileName) { std::ignore = ReadIndexOwed(disks, fileName); },
     [](const Disks& disks, std::string_view fileName, const Event& event) {
       PayIndexOwed(disks, fileName, event.Layout);
     }},
    {kTimesOwedEnd, [](const Disks& disks, std::string_view fileName) { std::ignore = ReadTimesOwed(disks, fileName); },
     PayTimesOwed},
    {kMergeOwedEnd, [](const Disks& disks, std::string_view fileName) { std::ignore = ReadMergeOwed(disks, fileName); },
     PayMergeOwed},
};

bool Refuses(ErrorNumber number) {
  return number == FileError(FileCode::AccessDenied) || number == FileError(FileCode::WriteProtected);
}

// A permanent sort cut short goes before every mark: it decides which entry file stands, and the index is made from
// that one.
void PayEach(const Disks& disks, std::string_view fileName, const Event& event) {
  FinishPermanentSort(disks, fileName, event.Layout);
  for (const OwedMark& mark : kOwedMarks) {
    if (!Check(MarkBesideLeft(disks, fileName, mark.End))) continue;
    ReadMarkOrNameIt(MarkBesideName(fileName, mark.End), [&] { mark.Read(disks, fileName); });
    try {
      mark.Pay(disks, fileName, event);
    } catch (const Failure& failure) {
      if (failure.File.empty() || !Refuses(failure.Number)) throw;
      Raise(kErrTimesWait, failure.File);
    }
  }
}

}  // namespace

Event OpenEvent(EventHold& hold, const Disks& disks, std::string& fileName, EventUse use,
                std::optional<ErrorNumber> damaged) {
  fileName = EventSpelling(disks, fileName);
  HoldEvent(hold, disks, fileName, use);
  Event event;
  try {
    event = ReadEventFile(disks, fileName);
  } catch (const Failure& failure) {
    if (!damaged || !MeansDamage(failure.Number)) throw;
    Raise(*damaged);
  }
  PayWhatIsOwed(hold, disks, fileName, event);
  return event;
}

bool OwesAnything(const Disks& disks, std::string_view fileName) {
  if (PermanentSortCutShort(disks, fileName)) return true;
  for (const OwedMark& mark : kOwedMarks) {
    if (Check(MarkBesideLeft(disks, fileName, mark.End))) return true;
  }
  return false;
}

// A program that only reads must not read the event half-made meanwhile, so another window that has it gives
// kErrEventInUse.
void PayWhatIsOwed(EventHold& hold, const Disks& disks, std::string_view fileName, const Event& event) {
  if (hold.Use == EventUse::Change) return PayEach(disks, fileName, event);
  if (!OwesAnything(disks, fileName)) return;
  HoldEvent(hold, disks, fileName, EventUse::Change);
  try {
    PayEach(disks, fileName, event);
  } catch (const Failure&) {
    HoldEvent(hold, disks, fileName, EventUse::Read);
    throw;
  }
  HoldEvent(hold, disks, fileName, EventUse::Read);
}

}  // namespace lapwell
