/*
 * Turns program names into executable names, and a caller's code into the chooser's way back.
 */
#include "handover/prog_code.h"

#include <array>

namespace lapwell {

std::string_view ExecutableName(ProgramName program) {
  // Indexed by the enum's value, so the names must stand in the order of ProgramName.
  constexpr std::array<std::string_view, 10> kNames{"Lapwell", "PathPick", "EvSetup",  "EntryForm", "TimeGrid",
                                                    "Roster",  "Placer",   "CrewRank", "EvMerge",   "Cloner"};
  return kNames[static_cast<std::size_t>(program)];
}

ChooserVisit ChooserVisitFor(ProgCode received) {
  using enum ProgCode;
  using enum ProgramName;
  // Only codes sent to the chooser can be cases here: PickedFile, for one, shares the value 1 with
  // PickForTimeGrid.
  switch (received) {
    case PickForTimeGrid: return {TimeGrid};
    case PickForPlacer: return {Placer};
    case PickForCrewRank: return {CrewRank};
    case PickForEntryForm: return {EntryForm};
    case PickForEvSetupNew: return {EvSetup};
    case PickForEvSetupOpen: return {EvSetup, PickedFileAlt, PickCancelledAlt};
    case PickForRoster: return {Roster};
    case PickForMenuPlacing: return {Lapwell, PickedFileAlt, PickCancelledAlt};
    case PickForStageScoring: return {EvMerge};
    case PickForStageCreation: return {EvMerge, PickedFileAlt, PickCancelledAlt};
    case PickForGridNames:
    case PickForGridAll:
    case PickForGridTime:
    // A grid that sent 22 gets 25 for a picked file and its own 22 for a cancel, which tells it
    // which mode to reopen.
    case PickForGridAutoPlace: return {TimeGrid, PickedForGrid, received};
    default: return {Lapwell};
  }
}

}  // namespace lapwell
