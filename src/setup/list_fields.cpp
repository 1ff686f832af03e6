/*
 * Does the arithmetic between a field's number, its page and its place on the screen, and changes
 * the length and the codes of the list. Fields are counted from 0 through the whole list and pages
 * from 1, so the cursor can move by adding to a field number and testing it against the page's
 * First and Last. A ListPage made before ChangeTotal may no longer match the list.
 */
#include "setup/list_fields.h"

#include <algorithm>

#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

constexpr int kFirstRow = 6;
constexpr int kRowsPerPage = 17;
constexpr int kSecondEntryShift = 36;  // Columns from the first entry of a row to the second.
constexpr int kCodeWidth = 4;
constexpr int kLargestCode = 9999;

// Just after the last character, or on it when the field is full.
int EndOfText(const ListPage& page, const CatList& list, int field) {
  // In a field 4 wide, the text 12 gives position 3, and 1234 gives 4, not 5.
  const std::size_t length = TrimCtl(FieldText(list, field), Trim::Right).size();
  return static_cast<int>(std::min(length + 1, page.FormOf(field).Mask.size()));
}

}  // namespace

Position ListPage::PlaceOf(int field) const {
  // With 4 fields to a row and 2 to an entry, field 70 on the page that starts at 68 has 70 % 4 /
  // 2 = 1, so it belongs to the second entry of the first row and stands 36 columns further right.
  const int entryInRow = field % FieldsPerRow / FieldsPerEntry();
  return {kFirstRow + (field - First) / FieldsPerRow, FormOf(field).Col + entryInRow * kSecondEntryShift};
}

ListPage PageOfList(const EventSettings& settings, int number) {
  ListPage page{.Number = number};
  if (settings.CatList.Type == CatListType::Ages) {
    page.EntryFields = {{"From", "99", 27}, {"To", "99", 33}, {"Label", "????????????????", 39}};
    page.FieldsPerRow = 3;
  } else {
    page.EntryFields = {{"Number", "9999", 10}, {"Name", "??????????????????", 18}};
    page.FieldsPerRow = 4;
  }
  const int fieldsPerPage = kRowsPerPage * page.FieldsPerRow;
  const int fields = settings.NumCat * page.FieldsPerEntry();
  page.First = (number - 1) * fieldsPerPage;
  // The last page may be short. Forty teams make 80 fields at 68 to a page: page 1 holds 0 to 67
  // and has a next one, page 2 holds 68 to 79 and has none.
  page.Last = std::min(page.First + fieldsPerPage, fields) - 1;
  page.HasNext = page.Last + 1 < fields;
  return page;
}

ListCursor CursorAfter(Key key, ListCursor cursor, const ListPage& page, const CatList& list,
                       const JumpSettings& jump) {
  using enum KeyName;
  const int field = cursor.Field;
  const auto isOnPage = [&](int other) { return other >= page.First && other <= page.Last; };
  // A step off the page at either end lands on the page's first field; the cursor does not turn
  // pages.
  const auto startOf = [&](int other) { return ListCursor{isOnPage(other) ? other : page.First}; };
  const auto endOf = [&](int other) { return ListCursor{other, EndOfText(page, list, other)}; };
  // As in a text editor, the column is kept as far as the text there reaches.
  const auto sameColumnOf = [&](int other) {
    return ListCursor{other, std::min(cursor.Position, EndOfText(page, list, other))};
  };

  switch (key.Name()) {
    case Enter: {
      const int inEntry = field % page.FieldsPerEntry();
      // Counted from the first field of the entry, so the jump may lead into the same entry or a
      // later one.
      const int next = field - inEntry + jump.After(inEntry);
      return {isOnPage(next) ? next : page.First + jump.StartField};
    }
    case Tab:
    case Right: return startOf(field + 1);
    case ShiftTab: return startOf(field - 1);
    case Left: return isOnPage(field - 1) ? endOf(field - 1) : startOf(page.First);
    case Home: return startOf(field);
    case End: return endOf(field);
    case Down: return isOnPage(field + page.FieldsPerRow) ? sameColumnOf(field + page.FieldsPerRow) : cursor;
    case Up: return isOnPage(field - page.FieldsPerRow) ? sameColumnOf(field - page.FieldsPerRow) : startOf(page.First);
    case CtrlHome:
    case CtrlPgUp: return startOf(page.First);
    case CtrlEnd:
    case CtrlPgDn: return startOf(page.Last);
    // A typed character ends a field when the entry advances by itself, so the cursor goes on to
    // the next field.
    default: return key.Ascii >= '0' && key.Ascii <= 'z' ? startOf(field + 1) : cursor;
  }
}

// The list is cut to the old count before the new one is set. Going from 10 entries to 6 and then
// to 8 thus does not bring the old seventh and eighth back.
void ChangeTotal(EventSettings& settings, int total) {
  total = std::clamp(total, 1, kCategoryLimit);
  if (total > settings.NumCat) {
    // Entries that were dropped from view do not come back.
    CatList& list = settings.CatList;
    if (list.Type == CatListType::Ages) {
      list.Ages.resize(settings.NumCat);
    } else {
      list.Codes.resize(settings.NumCat);
    }
  }
  settings.NumCat = total;
  FitCatList(settings);
}

bool NumberList(EventSettings& settings, int first, int step) {
  // The last code is tested before any is written, so a refusal leaves the list unchanged. From 0
  // in steps of 1000, 10 entries end at 9000 and pass, while 11 would reach 10000 and are refused.
  if (first + (settings.NumCat - 1) * step > kLargestCode) return false;
  for (int entry = 0; entry < settings.NumCat; ++entry) {
    settings.CatList.Codes[entry].CatCode = FitLeft(std::to_string(first + entry * step), kCodeWidth);
  }
  return true;
}

}  // namespace lapwell::setup
