// The bibs of the working file, so that a duplicate is noticed at once, however long the file and whichever page holds
// the other one.
#pragma once

#include <set>

#include "event/numbers.h"

namespace lapwell::grid {

// Each bib as often as it occurs. Bib 0 is never listed.
using BibList = std::multiset<Bib>;

inline void RemoveBib(BibList& bibs, Bib bib) {
  if (const auto found = bibs.find(bib); found != bibs.end()) bibs.erase(found);
}

inline void AddBib(BibList& bibs, Bib bib) {
  if (bib != Bib{}) bibs.insert(bib);
}

inline void UpdateBibList(BibList& bibs, Bib oldBib, Bib newBib) {
  RemoveBib(bibs, oldBib);
  AddBib(bibs, newBib);
}

inline bool IsDuplicate(const BibList& bibs, Bib bib) { return bibs.count(bib) > 1; }

}  // namespace lapwell::grid
