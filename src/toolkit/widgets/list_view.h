// Which item of a scrolling list is current, and which are in view. Items count from 0.
#pragma once

#include "platform/keys.h"

namespace lapwell {

struct ListView {
  int Count = 0;  // At least 1.
  int Height = 0;
  int Current = 0;
  int First = 0;  // The first item in view.

  bool operator==(const ListView&) const = default;
};

// The view with `item`, or the nearest that exists, made current, and scrolled just enough to show it.
ListView Showing(ListView view, int item);

// Up, Down, PgUp, PgDn, Home and End. Any other key changes nothing.
ListView AfterKey(ListView view, KeyName key);

// How far down its track of Height - 2 cells the thumb of the scroll bar lies, from 0.
constexpr int ThumbOffset(const ListView& view) { return (view.Height - 3) * (view.Current + 1) / view.Count; }

}  // namespace lapwell
