// Events with results, and a desk to place them on.
#pragma once

#include <string>
#include <vector>

#include "event/time_columns.h"
#include "event/time_file.h"
#include "kit/desk.h"
#include "kit/sample_events.h"
#include "placing/crew_rank.h"
#include "placing/final_dialogs.h"
#include "placing/placer.h"
#include "toolkit/text.h"

namespace lapwell::placing {

using Fields = std::vector<std::string>;

// Keys that move the dot of an option group so far down, and go on to the next item.
inline std::string Choose(int steps) {
  std::string keys;
  for (int step = 0; step < steps; ++step) keys += "<Down>";
  return keys + "<Tab>";
}

// The choices of the FINAL PLACING dialog, as a program that has just started shows it.
struct Choices {
  Destination Output = Destination::Screen;
  placing::Results Results = placing::Results::CategoryOnly;
  placing::EqualTimes EqualTimes = placing::EqualTimes::NoPause;
  bool Selected = false;
  bool Split = false;
  bool MoreOptions = false;
};

struct RaceDesk : Desk {
  // Each entrant is its lead columns.
  RaceDesk(const Event& event, const std::vector<Fields>& entrants)
      : ScoresTeams(event.Settings.TeamType == TeamType::TeamsScored) {
    std::vector<std::string> records;
    for (const Fields& fields : entrants) {
      records.push_back(MakeRecord(event.Layout, fields));
      TimeColumns(records.back(), event);
    }
    PutEvent(Disks(), "EV1", event, records);
    Shared.FileName = "EV1";
  }

  void Open() {
    Start(ScoresTeams ? RunCrewRank : RunPlacer, ScoresTeams ? ProgramName::CrewRank : ProgramName::Placer);
  }

  void Run(const Choices& choices) {
    Open();
    const std::string equalTimes = Choose(static_cast<int>(choices.EqualTimes));
    const std::string split = Choose(choices.Split);
    Type(Choose(static_cast<int>(choices.Output)) + Choose(static_cast<int>(choices.Results)) +
         (ScoresTeams ? split + equalTimes : Choose(choices.Selected) + equalTimes + split) +
         (choices.MoreOptions ? "<Tab><Enter>" : "<Enter>"));
  }

  void PutArrivals(const std::vector<int>& bibs, int timeNumber = 1, int bibColumn = 1) {
    TimeFile times{bibColumn};
    for (const int bib : bibs) times.Rows.push_back({"", FitRight(bib, 4)});
    WriteTimeFile(Disks(), "EV1", {TimeFileKind::Regular, timeNumber}, times);
  }

  std::string File(const std::string& extension) const {
    return Files().Get("/races/EV1" + extension).value_or("none");
  }

  // The lines of EV1.TXT as "1:12 2:7 ".
  std::string Listed() const {
    std::string listed;
    for (const char c : File(".TXT")) {
      if (c != '"' && c != ' ' && c != '\r') listed += c == ',' ? ':' : c == '\n' ? ' ' : c;
    }
    return listed;
  }

  const bool ScoresTeams;
};

inline Event TeamMeet(TeamScoreBy scoreBy, int teamMembers, int legs = 1) {
  return MakeEvent(
      {.EventName = "County Meet",
       .EventDate = "10/03/26",
       .NumLegs = legs,
       .TeamType = TeamType::TeamsScored,
       .NumCat = 3,
       .TeamsNamed = true,
       .TeamScoreBy = scoreBy,
       .TeamMembers = teamMembers,
       .CatList = {.Type = CatListType::Teams, .Codes = {{"1", "HILLTOP"}, {"2", "RIVERSIDE"}, {"7", "LAKES"}}}});
}

}  // namespace lapwell::placing
