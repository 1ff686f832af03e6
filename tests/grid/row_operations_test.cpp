/*
 * Checks what editing rows does to finish places, cell text and record order. The place tests
 * build a sheet from a plain list of places, run operations on it and read the places back as
 * numbers. The random test works at program level: it sends keys to a desk while making the same
 * edits to a vector, saves, and expects both to hold the same records. The case table counts
 * finishers from 1, while the operations take a record number, which is one higher.
 */
#include "grid/row_operations.h"

#include <numeric>

#include "event/entry_pages.h"
#include "grid/grid_desk.h"
#include "grid/places.h"

namespace lapwell::grid {
namespace {

Sheet PlacedSheet(const std::vector<int>& places) {
  TimeFile times;
  for (const int place : places) {
    times.Rows.push_back({std::to_string(place), std::to_string(times.Rows.size() + 1), "  2000"});
  }
  return TimeSheet("RACE", RoadRace(), {GridMode::TimeMode, 1, 1, true}, times);
}

std::vector<int> Places(const Sheet& sheet) {
  std::vector<int> places;
  for (const TimeRow& row : sheet.Rows.Times(1).Rows) places.push_back(StrToInt(row.PlaceText));
  return places;
}

using Operation = void (*)(Sheet&, RecordNumber);
const Operation kInsert = [](Sheet& sheet, RecordNumber row) { InsertRow(sheet, row, ""); };
// The 77 turns up in no expected result: a row put back gets its place from where it lands, not
// from its own text.
const Operation kRestore = [](Sheet& sheet, RecordNumber row) { InsertRow(sheet, row, "  77   9  2100   "); };
const Operation kDelete = [](Sheet& sheet, RecordNumber row) { DeleteRow(sheet, row); };
const Operation kErase = [](Sheet& sheet, RecordNumber row) { EraseRow(sheet, row); };
const Operation kTie = [](Sheet& sheet, RecordNumber row) { Tie(sheet.Rows, row); };
const Operation kUntie = [](Sheet& sheet, RecordNumber row) { Untie(sheet.Rows, row); };
const Operation kRenumber = [](Sheet& sheet, RecordNumber row) { RenumberPlaces(sheet.Rows, row); };

TEST(GridPlaces, FollowTheRowOperations) {
  // Inserting at finisher 3 of 1, 2, 2, 3 lands inside the tie, so the new row shares place 2. At
  // finisher 2 it lands ahead of the tie, takes 2 itself and pushes the tied pair to 3. Erasing
  // keeps the row, so the places stay; deleting closes the gap.
  const struct {
    std::vector<int> Before;
    Operation What;
    int Finisher;
    std::vector<int> After;
  } cases[] = {
      {{1, 2, 3}, kTie, 2, {1, 1, 2}},
      {{1, 2, 3}, kTie, 1, {1, 2, 3}},
      {{1, 1, 2}, kTie, 2, {1, 1, 2}},
      {{1, 1, 2}, kUntie, 2, {1, 2, 3}},
      {{1, 2, 3}, kUntie, 1, {1, 2, 3}},
      {{1, 1, 2, 2, 3}, kRenumber, 4, {1, 1, 2, 4, 5}},
      {{1, 2, 3}, kInsert, 2, {1, 2, 3, 4}},
      {{1, 2, 2, 3}, kInsert, 3, {1, 2, 2, 2, 3}},
      {{1, 2, 2, 3}, kInsert, 2, {1, 2, 3, 3, 4}},
      {{1, 2}, kRestore, 1, {1, 2, 3}},
      {{1, 2}, kRestore, 3, {1, 2, 3}},
      {{1, 2}, kRestore, 5, {1, 2, 0, 0, 0}},
      {{1, 2, 3, 4}, kDelete, 2, {1, 2, 3}},
      {{1, 2, 2, 3}, kDelete, 2, {1, 2, 3}},
      {{1, 2, 2, 3}, kDelete, 3, {1, 2, 3}},
      {{1, 2, 2, 3}, kDelete, 1, {1, 1, 2}},
      {{1, 2, 3}, kErase, 2, {1, 2, 3}},
  };
  for (const auto& one : cases) {
    Sheet sheet = PlacedSheet(one.Before);
    one.What(sheet, {one.Finisher + 1});
    // The loop variable refers into the array, so its address gives the case index; a copy would
    // not.
    EXPECT_EQ(Places(sheet), one.After) << "case " << &one - cases;
  }
}

TEST(GridPlaces, StayWithinAFullFile) {
  // Finisher n sits in record n + 1, so one finisher fewer than the record limit fills the file.
  std::vector<int> places(kRecordLimit.Value - 1);
  std::iota(places.begin(), places.end(), 1);
  Sheet sheet = PlacedSheet(places);
  // On the last row the tie lowers the place by one, the untie restores it and the renumbering
  // gives the same number, all with no row after it.
  for (const Operation operation : {kTie, kUntie, kRenumber}) operation(sheet, kRecordLimit);
  EXPECT_EQ(Places(sheet), places);
  kDelete(sheet, kRecordLimit);
  places.pop_back();
  EXPECT_EQ(Places(sheet), places);
  EXPECT_FALSE(HasRoomForRow(sheet));
}

TEST(GridCells, StepWholeNumbersThatFit) {
  EXPECT_EQ(SteppedCell(" 101", 1, true), " 102");
  EXPECT_EQ(SteppedCell(" 100", -1, true), "  99");
  // Stepping drops the fraction, 30.5 to 31, yet a step of 0 leaves the text alone.
  EXPECT_EQ(SteppedCell("30.5 ", 1, false), "31   ");
  EXPECT_EQ(SteppedCell("30.5 ", 0, false), "30.5 ");
  EXPECT_EQ(SteppedCell("KIM ", 1, false), "KIM ");
  // 10000 would need a fifth column, so the cell stays as it was.
  EXPECT_EQ(SteppedCell("9999", 1, true), "9999");
}

// Does the same to the real program, by its keys, and to a plain vector of rows.
class RandomEditing {
 public:
  RandomEditing(GridDesk& desk, unsigned seed) : Rows(desk.Entrants()), desk_(desk), random_(seed) {}

  void Step() {
    GoNearAPageEnd();
    const auto at = Rows.begin() + row_;
    switch (random_() % 8) {
      case 0: return Insert("<F2>", Blank());
      case 1: return Insert("<Shift+F6>", deleted_);
      case 2: return Insert("<Shift+F9>", copied_);
      case 3:
        desk_.Type("<F9>");
        copied_ = *at;
        return;
      case 4:
        desk_.Type("<Alt+E>E");
        deleted_ = std::exchange(*at, Blank());
        return;
      case 5: return Rename(*at);
      default:
        desk_.Type("<F6>");
        deleted_ = *at;
        Rows.erase(at);
    }
  }

  std::vector<std::string> Rows;

 private:
  std::string Blank() const { return MakeRecord(desk_.Event.Layout, {}); }

  void GoNearAPageEnd() {
    const int perPage = RecordsPerPage(desk_.Event.Layout.TotalWidth());
    // With 20 records to a page, say, the targets around the first page end run from 16 to 21,
    // counted from 0, so edits fall on both sides of row 20. The clamp keeps targets near the top
    // from going negative.
    const int target = std::max(static_cast<int>(random_() % 3 * perPage + random_() % 6) - 4, 0);
    std::string keys;
    for (; row_ < target; ++row_) keys += "<Down>";
    for (; row_ > target; --row_) keys += "<Up>";
    desk_.Type(keys);
  }

  void Insert(std::string_view key, const std::string& text) {
    desk_.Type(key);
    // Until something is copied or deleted the text is empty, and the program is expected to
    // insert a blank row.
    Rows.insert(Rows.begin() + row_, text.empty() ? Blank() : text);
  }

  void Rename(std::string& record) {
    const Column& column = desk_.Event.Layout.Nth(ColumnKind::Name, 1);
    const std::string name = "EDITED " + std::to_string(1000 + random_() % 9000);
    // Home returns to the first column, from which the next Tab reaches the name again.
    desk_.Type("<Tab>" + name + "<Home>");
    SetField(record, column, name);
  }

  GridDesk& desk_;
  std::mt19937 random_;
  int row_ = 0;
  std::string deleted_;
  std::string copied_;
};

TEST(GridRows, RandomEditingOverSeveralPagesAgreesWithAVector) {
  // The widest records make the shortest pages.
  const Event event = MakeEvent({.NumLegs = 8, .NumExtraCols = 1, .BlanksCode = {true, true, true}});
  const std::string openWithoutWarnings = "<Enter><Alt+U>B<Down><Enter>";  // Copies have duplicate bibs.
  for (const unsigned seed : {1U, 2U}) {
    GridDesk desk(170, event);
    desk.Open(openWithoutWarnings);
    RandomEditing editing(desk, seed);
    for (int step = 0; step < 40; ++step) editing.Step();
    desk.Type("<Alt+F>E");
    ASSERT_EQ(desk.StartedProgram, "Lapwell") << desk.Text();
    EXPECT_EQ(desk.Entrants(), editing.Rows) << "seed " << seed;

    desk.Open(openWithoutWarnings + "<Ctrl+PgDn>");
    const std::string count = std::to_string(editing.Rows.size());
    EXPECT_EQ(desk.Status(), count + "/" + count);
    EXPECT_TRUE(desk.Shows(editing.Rows.back().substr(4, 23)));
  }
}

}  // namespace
}  // namespace lapwell::grid
