// The listing program at a desk, and the keys that lead through its options.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/desk.h"
#include "kit/sample_events.h"
#include "listing/roster.h"

namespace lapwell::listing {

// From the options as they first open, with an event chosen.
inline const std::string kToScreen = "<Enter>";
inline const std::string kToPrinter = "<Down><Enter>";
inline const std::string kTemporarySort = "<Tab><Down><Enter>";
inline const std::string kPermanentSort = "<Tab><Down><Tab><Down><Enter>";

// Entrants with the bibs 1 to `count`, in that order.
inline std::vector<std::string> Runners(const Event& event, int count) {
  std::vector<std::string> records;
  for (int bib = 1; bib <= count; ++bib) {
    records.push_back(MakeRecord(event.Layout, {std::to_string(bib), "RUNNER " + std::to_string(bib) + "."}));
  }
  return records;
}

// Starts the program with EV1 as the current event.
inline void StartRoster(Desk& desk, const Event& event, const std::vector<std::string>& records) {
  PutEvent(desk.Disks(), "EV1", event, records);
  desk.Shared.FileName = "EV1";
  desk.Start(RunRoster, ProgramName::Roster);
}

inline testing::AssertionResult Shows(const Desk& desk, std::string_view text) {
  if (desk.Text().find(text) != std::string::npos) return testing::AssertionSuccess() << desk.Text();
  return testing::AssertionFailure() << "no \"" << text << "\" in\n" << desk.Text();
}

}  // namespace lapwell::listing
