// What an event's time files and its entrants still owe each other while a change that reaches both is under way.
//
// A time saved on a card or in the entrants' grid is the time that every later save keeps, so the rows of that bib in
// the time files must take it; a save of a time file that leaves a bib without rows takes away the time that those
// rows gave. Before the first file of such a change is touched, what it owes is marked beside the event, hidden, with
// its folder synced, and only the payment removes the mark: a failure or a stop leaves it for whoever opens the event
// next, who pays it before reading or writing a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event/layout.h"
#include "event/numbers.h"
#include "platform/drives.h"

namespace lapwell {

// How the mark's name ends: ".SPRING.owed" beside SPRING.
inline constexpr std::string_view kTimesOwedEnd = ".owed";

// A time group that a save of the entrants gave the entrant with these bibs: the rows of those bibs in that group's
// time files take the time that the entrant holds, as long as it holds this one. A blank time clears them.
struct SavedTime {
  int TimeNumber = 1;
  std::vector<Bib> Bibs;  // One for each bib column of the event, in order.
  std::string Time;       // Hours, minutes and seconds, laid out as in a record.
  bool operator==(const SavedTime&) const = default;
};

// A bib that a save of a time file left without a row, and the time that its last row gave: its entrant loses that
// time, as long as it still holds it and no time file of the group has a row of that bib.
struct GoneRow {
  int TimeNumber = 1;
  int BibColumn = 1;
  lapwell::Bib Bib;
  std::string Time;  // As the row had it.
  bool operator==(const GoneRow&) const = default;
};

struct TimesOwed {
  std::vector<SavedTime> Saved;
  std::vector<GoneRow> Gone;

  bool Empty() const { return Saved.empty() && Gone.empty(); }
  bool operator==(const TimesOwed&) const = default;
};

// The mark's name as a path of the event's, for deleting it with the event's other files.
std::string TimesOwedName(std::string_view fileName);

// Nothing when the event has no mark. A damaged one raises kErrFileCorrupt, a failed file call 200 + its code.
std::optional<TimesOwed> ReadTimesOwed(const Disks& disks, std::string_view fileName);

// Whether the event has a mark. A failed file call raises 200 + its code.
bool TimesOwedLeft(const Disks& disks, std::string_view fileName);

// Adds to the mark, or makes one; nothing for nothing owed. Raises 200 + the code of a failed file call, and has then
// added nothing.
void OweTimes(const Disks& disks, std::string_view fileName, const TimesOwed& more);

// Brings the time files and the entry file to what the mark says, from the entrants as saved, and then removes the
// mark. Paying twice, or again after a stop half-way, gives the same files. A failed file call raises 200 + its code,
// and the mark stays.
void PayTimesOwed(const Disks& disks, std::string_view fileName, const Event& event);

}  // namespace lapwell
