/*
 * Works out what a scrolling list shows after a key, without drawing. AfterKey hands single steps
 * and the two ends to Showing, and pages to Paged. Both change a copy of the view and return it.
 */
#include "toolkit/widgets/list_view.h"

#include <algorithm>

namespace lapwell {
namespace {

// The current item stays where it is for as long as it is in view.
ListView Paged(ListView view, int pages) {
  if (view.Count <= view.Height) return view;
  // With 20 items, 5 in view and First at 12, PgDn gives 17, which is held to 15 so that the last
  // page is full.
  view.First = std::clamp(view.First + pages * view.Height, 0, view.Count - view.Height);
  view.Current = std::clamp(view.Current, view.First, view.First + view.Height - 1);
  return view;
}

}  // namespace

ListView Showing(ListView view, int item) {
  view.Current = std::clamp(item, 0, view.Count - 1);
  view.First = std::clamp(view.First, std::max(view.Current - view.Height + 1, 0), view.Current);
  return view;
}

ListView AfterKey(ListView view, KeyName key) {
  using enum KeyName;
  switch (key) {
    case Up: return Showing(view, view.Current - 1);
    case Down: return Showing(view, view.Current + 1);
    case PgUp: return Paged(view, -1);
    case PgDn: return Paged(view, 1);
    case Home: return Showing(view, 0);
    // Starting from 0, Showing scrolls down only until the last item stands on the bottom row.
    case End: view.First = 0; return Showing(view, view.Count - 1);
    default: return view;
  }
}

}  // namespace lapwell
