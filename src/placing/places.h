// The placing engine: places from times, and places within a group from overall places. It has no screen; whoever is to
// adjust equal times is handed to it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "event/numbers.h"

namespace lapwell::placing {

// In the order of the dialogs' options.
enum class EqualTimes {
  NoPause,      // Each gets a place of its own.
  Pause,        // So they do, until the adjuster says otherwise.
  SameTimeTie,  // They share a place.
};

enum class TieRule {
  Skip,   // 1, 2, 2, 4
  Dense,  // 1, 2, 2, 3
};

// A place has four digits on every screen and in every file.
inline constexpr int kPlaceWidth = 4;
inline constexpr Place kLastPlace{9999};

// Right-justified; blanks for no place.
std::string PlaceText(Place place);

// The engine only hands a record number back, so it may be that of any file.
struct SortEntry {
  RecordNumber Record;
  Hundredths Time;
};

struct PlacedEntry {
  lapwell::Place Place;
  RecordNumber Record;
  bool operator==(const PlacedEntry&) const = default;
};

using PlacedList = std::vector<PlacedEntry>;

struct TieRow {
  Place OldPlace;
  Place NewPlace;
  RecordNumber Record;
};

// A longer tie goes on in a further group.
inline constexpr int kTieGroupLimit = 50;

// Finishers with the same time, in consecutive places.
struct TieGroup {
  std::vector<TieRow> TieRows;
  bool EndsAtLastFinisher = false;
};

// May change the new places. False abandons the placing.
using Adjuster = std::function<bool(TieGroup&)>;

struct PlacingRules {
  placing::EqualTimes EqualTimes = placing::EqualTimes::NoPause;
  placing::TieRule TieRule = placing::TieRule::Skip;

  // Orders equal times that do not share a place, the lowest first. Without it they stay as the sort leaves them.
  std::function<int(RecordNumber)> Arrival;
};

// Lists every finisher with a positive time exactly once, and never behind a slower one. `adjust` is asked only with
// EqualTimes::Pause, and the places go on from the highest that it gives. Nothing when it abandons the placing.
std::optional<PlacedList> PlaceFinishers(std::vector<SortEntry> finishers, const PlacingRules& rules,
                                         const Adjuster& adjust);

// Whether `a` is listed ahead of `b`. No place, which a row of the auto placing file can have, comes after all others.
constexpr bool IsAhead(Place a, Place b) { return a != Place{} && (b == Place{} || a < b); }

// Those who share a place keep their order.
void SortByPlace(PlacedList& list);

// The places of a category's or a team's members among themselves, from their overall places in ascending order. They
// follow the overall places as listed, so a tie made by hand stays a tie, and whoever has no place gets none.
std::vector<Place> PlacesWithinGroup(std::span<const PlacedEntry> overall, TieRule rule);

}  // namespace lapwell::placing
