/*
 * Shows the scheme's categories in a list where several can be marked, and gives back the codes of
 * those marked, in the order of the marks. A separate box tells the operator that none was marked
 * and asks whether to try again.
 */
#include "placing/select_categories.h"

#include <algorithm>

#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr int kNarrowestList = 20;

PickList CategoryList(const Console& console, std::span<const NamedCategory> categories, int nameWidth) {
  const int width = std::max(nameWidth, kNarrowestList);
  PickList list{.TopLeft = {6, (kScreenCols - width) / 2}, .Bottom = 13, .Colours = Window1(console), .Marking = true};
  for (const NamedCategory& category : categories) {
    // Names are centred only in a list widened to the minimum: a name of 10 letters in a width of
    // 20 has 10 to spare, so 5 more blanks go before it. The max keeps a name longer than the
    // width from giving a negative count.
    const int spare = nameWidth < kNarrowestList ? std::max(width - static_cast<int>(category.Name.size()), 0) : 0;
    list.ListItems.push_back(FitLeft("   " + std::string(spare / 2, ' ') + category.Name, width + 4));
  }
  return list;
}

}  // namespace

DialogResult SelectCategoriesDialog(Console& console, const CategoryScheme& scheme,
                                    std::vector<CategoryCode>& selectedCodes) {
  const std::vector<NamedCategory> categories = scheme.AllCategories();
  PickList list = CategoryList(console, categories, scheme.NameWidth());
  Dialog dialog{
      .Box = {{4, 7, 22, 73}, FrameStyle::Single, Window2(console)},
      .HelpTopic = HelpPage{35},
      .List = &list,
      .Buttons = OkCancelHelp(22, 16, 35, 57),
      .Captions = {{"SELECT CATEGORIES:", {4, 8}},
                   {"From the list, above, select one or more categories. Selected", {16, 10}},
                   {"categories will appear on result sheets in the order they are", {17, 10}},
                   {"selected.  (To make a selection, press SPACEBAR.  Pressing", {18, 10}},
                   {"SPACEBAR again de-selects it.)", {19, 10}}},
  };
  // The caller's codes are cleared only after both checks, so Cancel and an empty selection leave
  // them as they were.
  if (DIALBOX2(console, dialog) != DialogResult::Ok) return DialogResult::Cancel;
  if (list.Marked.empty()) Raise(kErrNoCategoriesSelected);
  selectedCodes.clear();
  // Marks are indexes into the list, which was filled from `categories` in the same order and so
  // shares its numbering.
  for (const int item : list.Marked) selectedCodes.push_back(categories[item].Code);
  return DialogResult::Ok;
}

// `hintIndent` is the number of blanks before the hint and must not be negative.
RetryChoice NoCategoriesSelectedBox(const Reporter& reporter, int hintIndent) {
  Bell(reporter.Console);
  return RetryBox(reporter, {"", "     No categories were selected.    ",
                             std::string(hintIndent, ' ') + "To make selections, press SPACEBAR."});
}

}  // namespace lapwell::placing
