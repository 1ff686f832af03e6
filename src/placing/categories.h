// An event's categories: which one a competitor is in, what it is called, and the places within each.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "event/layout.h"
#include "event/progress.h"
#include "placing/places.h"

namespace lapwell::placing {

// The sex, team or solo and class letters that are not blank, filled to 3; then the number of the age group or own
// category, right-justified in 4. That is "####" for someone who is in none, a blank age included, and blanks where the
// event has none.
// Categories are listed in the order of their codes.
struct CategoryCode {
  std::string Text;
  bool operator==(const CategoryCode&) const = default;
  bool operator<(const CategoryCode& other) const { return Text < other.Text; }
};

struct NamedCategory {
  CategoryCode Code;
  std::string Name;
};

class CategoryScheme {
 public:
  explicit CategoryScheme(const Event& event);

  CategoryCode CodeOf(std::string_view record) const;

  // Such as "WOMEN'S MASTERS". Whatever the code lacks is left out.
  std::string HeadingOf(const CategoryCode& code) const;

  // Every combination, the sex varying slowest and the group fastest.
  std::vector<NamedCategory> AllCategories() const;

  // The room that their names take in a list.
  int NameWidth() const;

  // Whether both have the same categories, by whatever names.
  bool HasCodesOf(const CategoryScheme& other) const;

 private:
  struct Letter {
    char Code;
    std::string Name;
  };
  struct Dimension {
    Column Field;
    int NameWidth;
    std::vector<Letter> Letters;
  };
  struct Group {
    int From;  // Also its code.
    int To;
    std::string Name;
  };

  std::vector<Dimension> dimensions_;
  std::optional<Column> groupField_;
  std::vector<Group> groups_;
};

struct CategoryEntry {
  PlacedEntry Overall;
  CategoryCode Code;
};

struct PlacedCategory {
  CategoryCode Code;
  PlacedList Members;  // With their places in the category.
};

// The categories that have members, in the order of their codes.
std::vector<PlacedCategory> PlaceByCategory(std::span<const CategoryEntry> entries, TieRule rule,
                                            const Progress& progress = {});

// Those of `selectedCodes`, each once, in the order of choice.
std::vector<PlacedCategory> OnlySelected(std::vector<PlacedCategory> categories,
                                         std::span<const CategoryCode> selectedCodes);

}  // namespace lapwell::placing
