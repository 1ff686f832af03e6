// The ten programs, and the codes with which one tells the next why it was started.
#pragma once

#include <string_view>

namespace lapwell {

enum class ProgramName { Lapwell, PathPick, EvSetup, EntryForm, TimeGrid, Roster, Placer, CrewRank, EvMerge, Cloner };

// The name of the program's executable.
std::string_view ExecutableName(ProgramName program);

// A value means something only to its receiver, so several names share one.
enum class ProgCode {
  ColdStart = 0,
  FromMenu = 8,  // To every program that the main menu starts.

  // To the chooser: who calls it.
  PickForTimeGrid = 1,
  PickForPlacer = 2,
  PickForCrewRank = 3,
  PickForEntryForm = 4,
  PickForEvSetupNew = 5,
  PickForEvSetupOpen = 6,
  PickForRoster = 7,
  PickForMenuPlacing = 9,
  PickForStageScoring = 10,
  PickForStageCreation = 11,
  PickForGridNames = 20,
  PickForGridAll = 21,
  PickForGridTime = 22,
  PickForGridAutoPlace = 23,

  // From the chooser. A caller that visits it for two reasons tells them apart by the "Alt" pair.
  PickedFile = 1,
  PickCancelled = 2,
  PickedFileAlt = 3,
  PickCancelledAlt = 4,
  PickedForGrid = 25,

  // To the main menu: who is done.
  BackFromEvSetup = 10,
  BackFromEntryForm = 11,
  BackFromRoster = 12,
  BackFromTimeGrid = 14,
  BackFromPlacer = 15,
  BackFromCrewRank = 16,
  BackFromSeries = 17,  // Also from Cloner to EvMerge, when the operator gives up.
};

// Whom the chooser starts when it is done, and with which reply.
struct ChooserVisit {
  ProgramName Caller = ProgramName::Lapwell;
  ProgCode Chosen = ProgCode::PickedFile;
  ProgCode Cancelled = ProgCode::PickCancelled;
};

// A code that nobody sends leads back to the main menu.
ChooserVisit ChooserVisitFor(ProgCode received);

}  // namespace lapwell
