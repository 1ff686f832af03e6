// What the steps of EvMerge share: the program's state, and the steps at which its parts lead into each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "event/event_hold.h"
#include "handover/flow.h"
#include "placing/report.h"
#include "series/combine.h"
#include "series/stage_dialogs.h"

namespace lapwell::series {

// What a scoring run has come to. It is kept so that a failed output need not cost the operator's adjustments.
struct Scoring {
  Event First;
  Event Last;  // Of those added so far.
  int OptionsFocus = kOutputGroup;
  series::Stage Stage;
  std::optional<placing::Report> Report;
  bool Underway = false;  // The window that says so is on the screen, and a box is not to be drawn over it.
};

struct Merge {
  lapwell::Program& Program;
  series::Mode Mode = series::Mode::Scoring;
  StageState Answers;
  std::vector<std::string> Paths;  // Of the events that the answers name.
  std::vector<EventHold> Holds;    // Of those events, while they are scored.
  CopyList ToCreate;
  placing::PlacingOptions Options{.Results = placing::Results::Both};
  series::Scoring Scoring;
};

inline constexpr StartProgram kToMain{ProgramName::Lapwell, ProgCode::BackFromSeries};

// In ev_merge.cpp.
Step<Merge> ShowMenu(Merge& merge);
Step<Merge> OpenFileDialog(Merge& merge);

// In scoring_steps.cpp.
Step<Merge> StartScoring(Merge& merge);
Step<Merge> AskCategories(Merge& merge);
Step<Merge> TestPrinter(Merge& merge);

}  // namespace lapwell::series
