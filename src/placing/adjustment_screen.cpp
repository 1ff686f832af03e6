/*
 * Lets the operator edit the new places of one group of tied finishers in a grid.
 * PlacingAdjustmentScreen fills the grid from the group and runs it until F7 finds all new places
 * acceptable, or Esc leads to a choice to leave. The typed text lives in the grid's table, and the
 * group changes only when every row has passed. Places go back by row index, so the table's rows
 * and TieRows must stay in the same order.
 */
#include "placing/adjustment_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "placing/row_grid.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/window.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr int kNewPlaceCell = 1;

std::string Blanks(std::size_t count) { return FitLeft("", count); }

std::string HeadingRow(const std::vector<std::string>& cells) {
  std::string row = Blanks(9) + kVerticalLine;
  for (const std::string& cell : cells) row += cell + kVerticalLine;
  return row;
}

// The cells follow the order of the titles, and each is two characters narrower than its title.
// After 9 blanks and a rule, the first title takes columns 11 to 16 and its cell 12 to 15; the
// next rule is at 17, and the second cell starts at 19. A changed width therefore moves every
// later cell.
GridTable EmptyTable() {
  return {
      .Window = {9, 1, 24, 80},
      .HeaderLines = {"     The competitors listed below have the same time.   Make any changes",
                      "     in placing (if any) by entering the change in the New Place column.",
                      "     To save & continue: press <F7>.  To restart final placing: <ESC>.", "",
                      HeadingRow({" Old  ", " New  ", " Bib# ", "         Name            ", "    Time     "}),
                      HeadingRow({"Place ", "Place ", Blanks(6), Blanks(25), Blanks(13)})},
      .Cells = {{12, {Blanks(4)}}, {19, {"####"}}, {26, {Blanks(4)}}, {33, {Blanks(23)}}, {59, {Blanks(11)}}},
  };
}

void ShowKeyLine(Console& console, std::string_view line) {
  VidPrint(console, FitLeft(line, kScreenCols), {kScreenRows, 1}, Colour::InfoLine);
}

void DrawFrame(Console& console) {
  ClearScreen(console);
  VidChars(console, "PLACING ADJUSTMENT SCREEN", {2, 27});
  AttrBox(console, {1, 1, 2, kScreenCols}, Colour::InfoLine);
  ShowKeyLine(console, "       <F7 = Save & Continue>        <ESC = Restart Final Placing Again>        ");
}

// The places that the group holds. Its finishers may share them or change round within them, but a place outside
// would move finishers who are not in the group, or leave them behind someone slower.
struct Block {
  Place First;
  Place Last;
};

// Reads only the two end rows, so the group must not be empty and its rows must be in the order of
// their old places.
Block BlockOf(const TieGroup& group) { return {group.TieRows.front().OldPlace, group.TieRows.back().OldPlace}; }

// Gives nothing for text that is not a place in the block. In a group holding 5 to 7, "6" is
// taken, while "8", "6A" and an empty cell are refused. The digits are checked first, so StrToInt
// never meets anything else.
std::optional<Place> NewPlace(const std::vector<std::string>& row, Block block) {
  const std::string typed = STRIP(row[kNewPlaceCell]);
  if (typed.empty() || !std::ranges::all_of(typed, IsDigit)) return std::nullopt;
  const Place place{StrToInt(typed)};
  if (place < block.First || block.Last < place) return std::nullopt;
  return place;
}

// False, with the cursor on the first row whose place will not do and the range at the foot of the screen, when there
// is one. Nothing typed is lost.
bool TakeNewPlaces(Console& console, GridTable& table, TieGroup& group) {
  const Block block = BlockOf(group);
  const auto fits = [&](const std::vector<std::string>& row) { return NewPlace(row, block).has_value(); };
  // All rows are checked before any is stored, so a refusal leaves the group as it was.
  if (const auto bad = std::ranges::find_if_not(table.Rows, fits); bad != table.Rows.end()) {
    table.CurrentRow = static_cast<int>(bad - table.Rows.begin());
    ShowKeyLine(console, "  NOT SAVED: new places in this tie are " + std::to_string(block.First.Value) + " to " +
                             std::to_string(block.Last.Value) + ".  Correct it, then <F7>.");
    return false;
  }
  for (std::size_t row = 0; row < table.Rows.size(); ++row) {
    // Each row has already passed the same test, so value() has a place to give.
    group.TieRows[row].NewPlace = NewPlace(table.Rows[row], block).value();
  }
  return true;
}

}  // namespace

std::optional<Leave> PlacingAdjustmentScreen(Console& console, TieGroup& group,
                                             const std::function<TiedRacer(RecordNumber)>& describe) {
  GridTable table = EmptyTable();
  // The cells are pushed in the order of the titles in EmptyTable, with the new place at
  // kNewPlaceCell. It starts as the group's present NewPlace.
  for (const TieRow& row : group.TieRows) {
    const TiedRacer racer = describe(row.Record);
    table.Rows.push_back({PlaceText(row.OldPlace), PlaceText(row.NewPlace), racer.Bib, racer.Name, racer.Time});
  }
  DrawFrame(console);
  // The table outlives each round, so after a refused F7, or an Esc that ends in no choice, the
  // grid opens again with what was typed.
  for (;;) {
    const Key key = RowGrid(console, table);
    if (key == KeyName::F7) {
      if (TakeNewPlaces(console, table, group)) return std::nullopt;
      Bell(console);
    } else if (key == KeyName::Esc) {
      if (const std::optional<Leave> leave = LeavePlacingDialog(console)) return leave;
    }
  }
}

}  // namespace lapwell::placing
