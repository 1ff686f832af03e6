/*
 * Times pieces of work and prints a table that sets each against its target. The main function
 * prints the heading and runs the registered benchmarks, which add their own rows through Compare
 * or Limit while they run. The library's own report is silenced, so that the table stands alone.
 */
#include "targets.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/command.h"

namespace lapwell {
namespace {

// Needs at least one time. An even count gives the upper of the two middle ones: of 1500 sorted
// times, times[750].
double MedianMicroseconds(std::vector<Duration> times) {
  std::ranges::sort(times);
  return std::chrono::duration<double, std::micro>(times[times.size() / 2]).count();
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// The rows above are the whole report.
class SilentReporter final : public benchmark::BenchmarkReporter {
  // A false here would keep the benchmarks from running.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>&) override {}
};

}  // namespace

Duration TimeOf(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return Clock::now() - start;
}

void Compare(benchmark::State& state, const std::string& what, const Trial& subject, double atMostTimes,
             const std::string& yardstickName, const Trial& yardstick) {
  std::vector<Duration> subjectTimes;
  std::vector<Duration> yardstickTimes;
  // Taking turns spreads a slow spell of the machine over both sides, so it disturbs the ratio
  // less.
  while (state.KeepRunning()) {
    subjectTimes.push_back(subject());
    yardstickTimes.push_back(yardstick());
  }
  const double measured = MedianMicroseconds(subjectTimes);
  const double yard = MedianMicroseconds(yardstickTimes);
  std::printf("%-34s %9.0f us     %-28s %8.0f us %6.2f %7.1f  %s\n", what.c_str(), measured, yardstickName.c_str(),
              yard, measured / yard, atMostTimes, Verdict(measured / yard <= atMostTimes));
}

void Limit(const std::string& what, double measured, double atMost, const std::string& unit) {
  // The field of 55 characters spans the yardstick and ratio columns, so the limit lands under "At
  // most".
  std::printf("%-34s %9.1f %-6s %55.1f  %s\n", what.c_str(), measured, unit.c_str(), atMost,
              Verdict(measured <= atMost));
}

void Run(const std::vector<std::string>& words, std::string_view input) {
  if (!RunCommand(words, input, std::chrono::minutes(1))) throw std::runtime_error(words.front() + " failed");
}

}  // namespace lapwell

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  std::printf("%-34s %12s     %-40s %6s %7s\n", "Target", "Measured", "Yardstick", "Ratio", "At most");
  lapwell::SilentReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
