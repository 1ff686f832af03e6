#include "placing/places.h"

#include <algorithm>

#include "toolkit/storage/sorts.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

// The place that follows these, which must not be empty.
Place PlaceAfter(std::span<const PlacedEntry> placed, TieRule rule) {
  const Place last = placed.back().Place;
  const auto other =
      std::find_if(placed.rbegin(), placed.rend(), [&](const auto& entry) { return entry.Place != last; });
  return std::min(last + (rule == TieRule::Skip ? static_cast<int>(other - placed.rbegin()) : 1), kLastPlace);
}

// One pass over the sorted finishers, a run of equal times at a time.
class Pass {
 public:
  Pass(const PlacingRules& rules, const Adjuster& adjust, std::size_t finishers)
      : rules_(rules), adjust_(adjust), finishers_(finishers) {
    placed_.reserve(finishers);
  }

  // False when the adjuster abandons the placing.
  bool PlaceRun(std::span<SortEntry> run) {
    runStart_ = placed_.size();
    if (run.size() == 1 || rules_.EqualTimes == EqualTimes::SameTimeTie) {
      for (const SortEntry& finisher : run) placed_.push_back({next_, finisher.Record});
      MoveOn();
      return true;
    }
    ApplyArrivalOrder(run);
    while (!run.empty()) {
      const std::size_t size = std::min<std::size_t>(run.size(), kTieGroupLimit);
      TieGroup group = MakeTieGroup(run.first(size));
      if (rules_.EqualTimes == EqualTimes::Pause && !adjust_(group)) return false;
      ApplyTieGroup(group);
      run = run.subspan(size);
    }
    return true;
  }

  PlacedList Result() && { return std::move(placed_); }

 private:
  // The whole run is ordered before it is cut into groups, so that an early arrival is never left to a later group.
  void ApplyArrivalOrder(std::span<SortEntry> run) const {
    if (!rules_.Arrival) return;
    std::ranges::stable_sort(run, {}, [&](const SortEntry& finisher) { return rules_.Arrival(finisher.Record); });
  }

  TieGroup MakeTieGroup(std::span<const SortEntry> members) const {
    TieGroup group{.EndsAtLastFinisher = placed_.size() + members.size() == finishers_};
    for (const SortEntry& member : members) {
      const Place place = std::min(next_ + static_cast<int>(group.TieRows.size()), kLastPlace);
      group.TieRows.push_back({place, place, member.Record});
    }
    return group;
  }

  void ApplyTieGroup(const TieGroup& group) {
    for (const TieRow& row : group.TieRows) placed_.push_back({row.NewPlace, row.Record});
    const std::span<PlacedEntry> run = std::span(placed_).subspan(runStart_);
    if (rules_.EqualTimes == EqualTimes::Pause) std::ranges::stable_sort(run, {}, &PlacedEntry::Place);
    MoveOn();
  }

  void MoveOn() { next_ = PlaceAfter(std::span(placed_).subspan(runStart_), rules_.TieRule); }

  const PlacingRules& rules_;
  const Adjuster& adjust_;
  const std::size_t finishers_;
  PlacedList placed_;
  std::size_t runStart_ = 0;
  Place next_{1};
};

}  // namespace

std::string PlaceText(Place place) {
  return FitRight(place == Place{} ? "" : std::to_string(place.Value), kPlaceWidth);
}

std::optional<PlacedList> PlaceFinishers(std::vector<SortEntry> finishers, const PlacingRules& rules,
                                         const Adjuster& adjust) {
  // Those without a time are sorted with the rest: they have a say in the order that the sort leaves equal times in.
  SortFarRecords(finishers, [](const SortEntry& a, const SortEntry& b) { return a.Time < b.Time; });
  std::erase_if(finishers, [](const SortEntry& finisher) { return !finisher.Time.IsPositive(); });

  Pass pass(rules, adjust, finishers.size());
  for (auto first = finishers.begin(); first != finishers.end();) {
    const auto end = std::find_if(first, finishers.end(), [&](const auto& other) { return other.Time != first->Time; });
    if (!pass.PlaceRun({first, end})) return std::nullopt;
    first = end;
  }
  return std::move(pass).Result();
}

void SortByPlace(PlacedList& list) { std::ranges::stable_sort(list, IsAhead, &PlacedEntry::Place); }

std::vector<Place> PlacesWithinGroup(std::span<const PlacedEntry> overall, TieRule rule) {
  std::vector<Place> places;
  Place place;
  for (int i = 0; i < std::ssize(overall); ++i) {
    if (i == 0 || overall[i].Place != overall[i - 1].Place) place = rule == TieRule::Skip ? Place{i + 1} : place + 1;
    places.push_back(overall[i].Place == Place{} ? Place{} : place);
  }
  return places;
}

}  // namespace lapwell::placing
