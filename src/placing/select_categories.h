// The operator's choice of the categories to list.
#pragma once

#include <string>
#include <vector>

#include "errors/error_boxes.h"
#include "placing/categories.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::placing {

inline constexpr ErrorNumber kErrNoCategoriesSelected{156};

// On OK sets the codes, in the order of choice; OK with nothing marked raises kErrNoCategoriesSelected.
DialogResult SelectCategoriesDialog(Console& console, const CategoryScheme& scheme,
                                    std::vector<CategoryCode>& selectedCodes);

// For that error: rings the bell, and offers Try Again and Start Over. The hint stands behind `hintIndent` blanks.
RetryChoice NoCategoriesSelectedBox(const Reporter& reporter, int hintIndent);

}  // namespace lapwell::placing
