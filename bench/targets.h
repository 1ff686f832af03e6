// Speed targets. Each is a ratio to a yardstick measured in turns with it in the same run, or a plain limit, so that
// the table means the same on any machine. Files go to the current folder, which should be on a real disk.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace lapwell {

// Does its work once, and returns the time of the part that counts.
using Trial = std::function<Duration()>;

Duration TimeOf(const std::function<void()>& work);

// Adds a row for the medians of the two. Call it once in a benchmark that has a fixed number of iterations.
void Compare(benchmark::State& state, const std::string& what, const Trial& subject, double atMostTimes,
             const std::string& yardstickName, const Trial& yardstick);

// Adds a row for a figure that is not a time.
void Limit(const std::string& what, double measured, double atMost, const std::string& unit);

// Runs a command to its end; throws when it fails.
void Run(const std::vector<std::string>& words, std::string_view input = "");

}  // namespace lapwell
