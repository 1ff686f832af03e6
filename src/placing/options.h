// What the operator chooses for any placing, of one event or of a series, and the option groups that ask for it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "forms/printer_dialogs.h"
#include "placing/categories.h"
#include "placing/places.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::placing {

// Both in the order of their options.
enum class Destination { Screen, Printer, BibPlaceFile, FullResultsFile };
enum class Results {
  CategoryOnly,  // Where teams are scored, they stand in for the categories.
  OverallOnly,
  Both,
};

struct PlacingOptions {
  Destination Output = Destination::Screen;
  placing::Results Results = placing::Results::CategoryOnly;
  bool SelectedCategories = false;
  std::vector<CategoryCode> SelectedCodes;  // In the order of choice.
  placing::EqualTimes EqualTimes = placing::EqualTimes::NoPause;
  placing::TieRule TieRule = placing::TieRule::Skip;
  bool NewPagePerCategory = false;
  PrintOptions Print;
};

// Places the entries within their categories, and gives those categories that the options ask for.
std::vector<PlacedCategory> ListedCategories(std::span<const CategoryEntry> entries, const PlacingOptions& options,
                                             const Progress& progress);

// Each is framed, with its title in the frame on `titleRow` and its options on the rows below.
OptionGroup OutputGroup(int titleRow, Destination& output);
OptionGroup ResultsGroup(int titleRow, const std::string& groupedBy, Results& results);  // "Category" or "Team".
OptionGroup CategoryDisplayGroup(int titleRow, bool& selectedCategories);
OptionGroup EqualTimesGroup(int titleRow, EqualTimes& equalTimes);
OptionGroup TieRuleGroup(const Caption& title, int optionsCol, TieRule& rule);

}  // namespace lapwell::placing
