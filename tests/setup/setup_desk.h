// EvSetup on a desk, and the ways into it that its tests share.
#pragma once

#include <gmock/gmock.h>

#include "event/event_file.h"
#include "kit/desk.h"
#include "kit/sample_events.h"
#include "setup/ev_setup.h"

namespace lapwell::setup {

struct SetupDesk : Desk {
  void Run(ProgCode code = ProgCode::FromMenu) {
    Shared.ProgCode = code;
    Start(RunEvSetup, ProgramName::EvSetup);
  }

  // To the first question screen of the new event EV.
  void BeginNew() {
    Run();
    Type("<Enter>EV<Enter>");
  }

  // To the summary page of EV.
  void Open() {
    Shared.FileName = "EV";
    Run(ProgCode::PickedFileAlt);
  }

  void Open(const EventSettings& settings) {
    WriteEventFile(Disks(), "EV", settings);
    Open();
  }

  EventSettings Saved(std::string_view name = "EV") { return ReadEventFile(Disks(), name).Settings; }

  testing::AssertionResult Shows(std::string_view text) const {
    return testing::AssertionResult(Text().find(text) != std::string::npos) << "the screen is\n" << Text();
  }

  // Types each group of keys in turn, and expects its text on the screen.
  void Walk(const std::vector<std::pair<std::string_view, std::string_view>>& steps) {
    for (const auto& [keys, text] : steps) {
      Type(keys);
      ASSERT_TRUE(Shows(text)) << "after " << keys << " there is no " << text;
    }
  }
};

// Teams 1, 2 and so on, named T1, T2 and so on.
inline EventSettings TeamMeet(int teams) {
  EventSettings meet{.EventName = "Meet",
                     .EventDate = "10/3",
                     .TeamType = TeamType::TeamsScored,
                     .NumCat = teams,
                     .TeamsNamed = true,
                     .TeamMembers = 5,
                     .CatList = {CatListType::Teams}};
  for (int team = 1; team <= teams; ++team) {
    meet.CatList.Codes.push_back({std::to_string(team), "T" + std::to_string(team)});
  }
  return meet;
}

}  // namespace lapwell::setup
