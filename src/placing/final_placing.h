// The flow of both programs that place one event: a loop of runs, each of questions (final_questions.cpp), the placing
// (final_run.cpp) and a report. What differs between the programs is a Variant.
#pragma once

#include <set>
#include <vector>

#include "event/event_hold.h"
#include "handover/flow.h"
#include "placing/event_report.h"
#include "placing/final_dialogs.h"
#include "placing/finishers.h"

namespace lapwell::placing {

inline constexpr ErrorNumber kErrWrongProgram{180};  // The event is one for the other of the two.

struct Placing;

struct Variant {
  bool ScoresTeams = false;
  ProgCode ToChooser;
  ProgCode ToMenu;
  MessageLines WrongProgram;
  DialogForm Dialogs;
  bool AnnouncesMoreTies = false;  // Between two adjustment screens.
  Report (*MakeReport)(Placing&);  // From the placed list.
};

// What a run has found so far. Each begins afresh, so that nothing of the last one lingers.
struct PlacingRun {
  bool InOptionDialogs = true;
  bool MoreOptionsAsked = false;
  lapwell::Event Event;
  PlacedTime By;
  bool UseAutoFile = false;
  bool UseSortFile = false;
  EntryFile Entries;
  std::vector<SortEntry> Finishers;  // For the placing pass, where there is one.
  PlacedList Placed;
  std::set<RecordNumber> Tied;  // Those who were on an adjustment screen.
  std::vector<int> EliminatedTeams;
};

struct Placing {
  lapwell::Program& Program;
  const placing::Variant& Variant;
  FinalOptions Options;
  int Focus = kFocusOnName;
  EventHold Hold;
  PlacingRun Run;
};

void RunPlacing(Program& program, const Variant& variant);

// The steps at which the files meet, and at which the error handler resumes.
using Next = Step<Placing>;
Next Begin(Placing& placing);
Next Restart(Placing& placing);
Next AskOptions(Placing& placing);
Next TestPrinter(Placing& placing);
Next OfferAutoFile(Placing& placing);

// Back to the main menu, or to the restart.
Next GoTo(const Placing& placing, Leave leave);

// The run, as a report needs it.
ReportSource SourceOf(const Placing& placing);

// The team number of an entrant, where teams are scored.
int TeamOf(const PlacingRun& run, RecordNumber record);

}  // namespace lapwell::placing
