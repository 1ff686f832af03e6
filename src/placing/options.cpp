/*
 * Builds the option groups of the placing dialogs and applies the category choice to the placed
 * entries. The group functions differ in wording and position and share TitledGroup, which ties
 * each group to the caller's variable. That variable must therefore outlive the group.
 */
#include "placing/options.h"

namespace lapwell::placing {
namespace {

// The options start on the row below the title, in a column of their own.
OptionGroup TitledGroup(const Caption& title, int col, const std::vector<std::string>& options, OptionAnswer answer) {
  return {Stacked({title.At.Row + 1, col}, options), std::move(answer), FrameStyle::Single, title};
}

}  // namespace

std::vector<PlacedCategory> ListedCategories(std::span<const CategoryEntry> entries, const PlacingOptions& options,
                                             const Progress& progress) {
  // Categories are placed before the selection is applied, so the choice only decides which of
  // them are listed.
  std::vector<PlacedCategory> categories = PlaceByCategory(entries, options.TieRule, progress);
  if (!options.SelectedCategories) return categories;
  return OnlySelected(std::move(categories), options.SelectedCodes);
}

// The texts must stay in the order of Destination, as the answer is matched to them by position.
OptionGroup OutputGroup(int titleRow, Destination& output) {
  return TitledGroup({" Send Output To: ", {titleRow, 8}}, 7,
                     {"Screen", "Printer", "File (Bib & Place Only) ", "File (All Information)"}, output);
}

OptionGroup ResultsGroup(int titleRow, const std::string& groupedBy, Results& results) {
  OptionGroup group =
      TitledGroup({" Results to be Displayed: ", {titleRow, 44}}, 44,
                  {groupedBy + " Results Only", "Overall Results Only", "Both " + groupedBy + " & Overall"}, results);
  group.Area.Right = 71;  // Room for the title, however short the options are.
  return group;
}

OptionGroup CategoryDisplayGroup(int titleRow, bool& selectedCategories) {
  return TitledGroup({" Category Display Options: ", {titleRow, 6}}, 6,
                     {"Display All Categories     ", "Display Selected Categories"}, selectedCategories);
}

OptionGroup EqualTimesGroup(int titleRow, EqualTimes& equalTimes) {
  return TitledGroup({" Racers With Equal Times: ", {titleRow, 44}}, 43,
                     {"No Pause, No Adjustment", "Pause for Placing Adjustment", "No Pause, Same Time = Tie"},
                     equalTimes);
}

// The first text is TieRule::Skip (1, 2, 2, 4), the second TieRule::Dense (1, 2, 2, 3).
OptionGroup TieRuleGroup(const Caption& title, int optionsCol, TieRule& rule) {
  return TitledGroup(title, optionsCol, {"If tied for 2nd, next place is 4th", "If tied for 2nd, next place is 3rd"},
                     rule);
}

}  // namespace lapwell::placing
