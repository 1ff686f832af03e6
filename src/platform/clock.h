// The clock behind delays and time-outs. Race times are typed, and never come from here.
#pragma once

#include <chrono>

namespace lapwell {

using Clock = std::chrono::steady_clock;
using Duration = Clock::duration;

// The system tick: about 18.2 a second.
inline constexpr Duration kTick = std::chrono::microseconds(54925);

// One horizontal retrace of the display.
inline constexpr Duration kRetrace = std::chrono::microseconds(64);

// The time from `now` until the tick count has changed `ticks` times.
constexpr Duration UntilTicks(Clock::time_point now, int ticks) {
  return ticks <= 0 ? Duration::zero() : ticks * kTick - now.time_since_epoch() % kTick;
}

}  // namespace lapwell
