// The list of categories or teams as its editor sees it: a run of fields, cut into pages. Fields count from 0 through
// the whole list, and pages from 1.
#pragma once

#include <string>
#include <vector>

#include "event/settings.h"
#include "forms/jump.h"

namespace lapwell::setup {

struct ListField {
  std::string Label;
  std::string Mask;
  int Col = 0;  // In the first entry of a row.
};

struct ListPage {
  int Number = 1;
  std::vector<ListField> EntryFields;
  int FieldsPerRow = 0;
  int First = 0;
  int Last = 0;
  bool HasNext = false;

  int FieldsPerEntry() const { return static_cast<int>(EntryFields.size()); }
  const ListField& FormOf(int field) const { return EntryFields[field % FieldsPerEntry()]; }
  Position PlaceOf(int field) const;
};

// The list must have been fitted to the settings, and reach that page.
ListPage PageOfList(const EventSettings& settings, int number);

// As const as the list.
auto& FieldText(auto& list, int field) {
  if (list.Type == CatListType::Ages) {
    constexpr std::array kMembers{&AgeCategory::AgeFrom, &AgeCategory::AgeTo, &AgeCategory::AgeLabel};
    return list.Ages[field / 3].*kMembers[field % 3];
  }
  return field % 2 == 0 ? list.Codes[field / 2].CatCode : list.Codes[field / 2].CatName;
}

struct ListCursor {
  int Field = 0;
  int Position = 1;  // In the field, from 1.
  bool operator==(const ListCursor&) const = default;
};

// Where the key that ended a field leads. The cursor never leaves the page, and stays for a key that does not move it.
ListCursor CursorAfter(Key key, ListCursor cursor, const ListPage& page, const CatList& list, const JumpSettings& jump);

// Makes NumCat the nearest number from 1 to kCategoryLimit. The entries that are added are blank.
void ChangeTotal(EventSettings& settings, int total);

// Gives the teams or own categories the numbers `first`, `first` + `step` and so on. False, with nothing changed, when
// the last would not fit its four digits.
[[nodiscard]] bool NumberList(EventSettings& settings, int first, int step);

}  // namespace lapwell::setup
