// The dialogs that ask how one event is to be placed.
#pragma once

#include <optional>
#include <string>

#include "forms/filing.h"
#include "forms/pace.h"
#include "forms/questions.h"
#include "placing/options.h"
#include "placing/teams.h"

namespace lapwell::placing {

// They last from one run to the next.
struct FinalOptions : PlacingOptions {
  bool BySplitTime = false;
  int SplitLeg = 1;
  bool IncludeNonFinishers = false;
  bool Pacing = false;
  PaceSettings Pace;
  bool StartEnd = false;
  placing::TeamExclusion TeamExclusion = placing::TeamExclusion::Nobody;
};

// Where the two programs' FINAL PLACING and MORE OPTIONS dialogs have their items. What has no row is not asked.
struct DialogForm {
  Caption Title;
  HelpPage Help;
  std::string GroupedBy;
  Position NameField;
  int OutputRow = 0;  // This and the next three are those of the groups' titles.
  int ResultsRow = 0;
  std::optional<int> CategoryDisplayRow;
  int EqualTimesRow = 0;
  Position SplitTitle;

  int MoreOptionsTop = 0;
  std::optional<int> NewPageRow;
  int TieRuleRow = 0;
};

inline constexpr DialogResult kMoreOptions{8};
inline constexpr DialogResult kMainMenu{9};
inline constexpr DialogResult kFileDirectory{10};

// Places in its order of Tab.
inline constexpr int kFocusOnName = 1;
inline constexpr int kFocusOnOutput = 3;
inline constexpr int kFocusOnCategoryDisplay = 5;

// Every result but Cancel takes the answers, so that the destination chosen before a visit to the chooser is the one
// that is parked for the return.
DialogResult FinalPlacingDialog(Console& console, const DialogForm& form, int focus, FilingNames& names,
                                FinalOptions& options);

inline bool OffersStartEnd(const EventSettings& settings) { return settings.IntervalStart && settings.NumLegs == 1; }

DialogResult MoreOptionsDialog(Console& console, const DialogForm& form, const EventSettings& settings,
                               FinalOptions& options);

DialogResult SplitLegDialog(Console& console, const EventSettings& settings, FinalOptions& options);

// Whether to take the places from a file that has been found.
enum class SavedOrder { AutoFile, SortFile };
YesNo SavedOrderDialog(Console& console, SavedOrder found);

}  // namespace lapwell::placing
