/*
 * Derives an event's categories from its lead columns and settings, and places entries within
 * them. The constructor makes a dimension of each sex, team and class column, and groups from the
 * age or category code column. CodeOf joins a record's letters and group number into a code of
 * fixed width, which HeadingOf takes apart again; both rely on dimensions_ keeping the order of
 * the columns. PlaceByCategory then gathers entries by code and places each category by itself,
 * and OnlySelected picks from the result.
 */
#include "placing/categories.h"

#include <algorithm>
#include <map>

#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr int kLettersWidth = 3;
constexpr int kGroupWidth = 4;
constexpr int kGroupNameWidth = 17;
constexpr std::string_view kNoGroup = "####";

// Letters "MT" and group "40" give "MT   40". The fixed widths let HeadingOf cut the code at
// kLettersWidth, and the right-justified number makes 8 sort before 40, as a blank comes before a
// digit.
CategoryCode MakeCode(std::string_view letters, std::string_view group) {
  return {FitLeft(letters, kLettersWidth) + FitRight(group, kGroupWidth)};
}

}  // namespace

CategoryScheme::CategoryScheme(const Event& event) {
  const EventSettings& settings = event.Settings;
  for (const Column& column : event.Layout.Lead()) {
    if (column.Kind == ColumnKind::Sex) {
      dimensions_.push_back({column, 6, {{'M', "MEN'S "}, {'W', "WOMEN'S "}}});
      if (settings.SexCat == SexCat::MenWomenAndMixed) dimensions_.back().Letters.push_back({'X', "MIXED "});
    } else if (column.Kind == ColumnKind::TeamOrSolo) {
      dimensions_.push_back({column, 5, {{'T', "TEAM "}, {'S', "SOLO "}}});
    } else if (column.Kind == ColumnKind::Class) {
      dimensions_.push_back({column, 11, {}});
      for (int i = 0; i < settings.NumClasses; ++i) {
        // FitLeft turns an empty class code into a blank, so there is a first character to take.
        dimensions_.back().Letters.push_back({FitLeft(settings.ClassCode[i], 1)[0], settings.ClassName[i] + " "});
      }
    } else if (column.Kind == ColumnKind::Age || column.Kind == ColumnKind::CategoryCode) {
      // If several lead columns are of these kinds, the last one is used.
      groupField_ = column;
    }
  }
  // Without a group column no groups are made, whatever NumCat says.
  for (int i = 0; groupField_ && i < settings.NumCat; ++i) {
    if (settings.AgeCat) {
      const AgeCategory& ages = settings.CatList.Ages[i];
      groups_.push_back({RoundedValue(ages.AgeFrom), RoundedValue(ages.AgeTo), ages.AgeLabel});
    } else {
      const CodedCategory& own = settings.CatList.Codes[i];
      // An own category is a range of a single number, so the search in CodeOf serves both kinds.
      groups_.push_back({RoundedValue(own.CatCode), RoundedValue(own.CatCode), own.CatName});
    }
  }
}

CategoryCode CategoryScheme::CodeOf(std::string_view record) const {
  std::string letters;
  for (const Dimension& dimension : dimensions_) letters += TrimCtl(FieldOf(record, dimension.Field), Trim::Both);
  if (!groupField_) return MakeCode(letters, "");

  const std::string_view field = FieldOf(record, *groupField_);
  // An age that was never typed is no age, and must not put its entrant among the youngest.
  if (groupField_->Kind == ColumnKind::Age && IsBlank(field)) return MakeCode(letters, kNoGroup);
  const int number = RoundedValue(field);
  // The first group that holds the number wins if ranges overlap. The code carries the group's
  // From, not the number itself: age 43 in a group from 40 to 44 gives "  40".
  const auto group = std::ranges::find_if(groups_, [&](const Group& g) { return g.From <= number && number <= g.To; });
  return group == groups_.end() ? MakeCode(letters, kNoGroup) : MakeCode(letters, std::to_string(group->From));
}

std::string CategoryScheme::HeadingOf(const CategoryCode& code) const {
  std::string heading;
  // A blank field has no letter, so each letter belongs to the first dimension left that knows it.
  auto unused = dimensions_.begin();
  for (const char c : STRIP(code.Text.substr(0, kLettersWidth))) {
    // The search starts after the dimension last used. If 'M' is both a sex and a class, the code
    // "MM" therefore gives the sex's name and then the class's. A letter that no remaining
    // dimension knows adds nothing.
    for (auto dimension = unused; dimension != dimensions_.end(); ++dimension) {
      const auto letter = std::ranges::find(dimension->Letters, c, &Letter::Code);
      if (letter == dimension->Letters.end()) continue;
      heading += letter->Name;
      unused = dimension + 1;
      break;
    }
  }
  const std::string number = code.Text.substr(kLettersWidth);
  const auto group = std::ranges::find(groups_, RoundedValue(number), &Group::From);
  // "####" is compared as text, so whatever number RoundedValue makes of it cannot pick a group.
  return number == kNoGroup || group == groups_.end() ? heading : heading + group->Name;
}

std::vector<NamedCategory> CategoryScheme::AllCategories() const {
  struct Stem {
    std::string Letters;
    std::string Name;
  };
  // The single empty stem is what the first dimension extends. Two sexes with team or solo grow it
  // to MT, MS, WT and WS, and three groups then make 12 categories.
  std::vector<Stem> stems(1);
  for (const Dimension& dimension : dimensions_) {
    std::vector<Stem> longer;
    for (const Stem& stem : stems) {
      for (const Letter& letter : dimension.Letters) {
        longer.push_back({stem.Letters + letter.Code, stem.Name + letter.Name});
      }
    }
    stems = std::move(longer);
  }

  std::vector<NamedCategory> all;
  for (const Stem& stem : stems) {
    // "####" is listed only where a group column exists but no groups do. With groups, CodeOf can
    // still give a "####" code that is not in this list.
    if (groups_.empty()) all.push_back({MakeCode(stem.Letters, groupField_ ? kNoGroup : ""), stem.Name});
    for (const Group& group : groups_) {
      all.push_back({MakeCode(stem.Letters, std::to_string(group.From)), stem.Name + group.Name + " "});
    }
  }
  return all;
}

int CategoryScheme::NameWidth() const {
  int width = groupField_ ? kGroupNameWidth : 0;
  for (const Dimension& dimension : dimensions_) width += dimension.NameWidth;
  return width;
}

bool CategoryScheme::HasCodesOf(const CategoryScheme& other) const {
  // Codes are compared pair by pair, so their order must agree too.
  return std::ranges::equal(AllCategories(), other.AllCategories(), {}, &NamedCategory::Code, &NamedCategory::Code);
}

std::vector<PlacedCategory> PlaceByCategory(std::span<const CategoryEntry> entries, TieRule rule,
                                            const Progress& progress) {
  // The map keeps the categories in the order of their codes.
  std::map<CategoryCode, PlacedList> byCode;
  for (int count = 0; const CategoryEntry& entry : entries) {
    byCode[entry.Code].push_back(entry.Overall);
    ReportProgress(progress, ++count);
  }

  std::vector<PlacedCategory> categories;
  for (auto& [code, members] : byCode) {
    // Sorting has to come first: it goes by the overall places, which the loop below overwrites,
    // and places[i] belongs to the member at i in the sorted list.
    SortByPlace(members);
    const std::vector<Place> places = PlacesWithinGroup(members, rule);
    for (std::size_t i = 0; i < members.size(); ++i) members[i].Place = places[i];
    categories.push_back({code, std::move(members)});
  }
  return categories;
}

std::vector<PlacedCategory> OnlySelected(std::vector<PlacedCategory> categories,
                                         std::span<const CategoryCode> selectedCodes) {
  std::vector<PlacedCategory> selected;
  for (const CategoryCode& code : selectedCodes) {
    const auto category = std::ranges::find(categories, code, &PlacedCategory::Code);
    if (category == categories.end()) continue;
    selected.push_back(std::move(*category));
    // Once taken, a category is gone from the list, so a code chosen twice finds nothing the
    // second time.
    categories.erase(category);
  }
  return selected;
}

}  // namespace lapwell::placing
