/*
 * Types keys into a grid of rows and checks the screen, the cursor, the bells and the edited
 * values. The grid runs as the desk's program and works on the desk's own table, so a test can
 * read there what was typed. The window is 19 columns wide and the full row 23, so reaching the
 * last cell takes a scroll of four columns.
 */
#include "placing/row_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/columns.h"
#include "kit/desk.h"

namespace lapwell::placing {
namespace {

using ::testing::ElementsAre;

// Two rows of a bib, a name and a sex, in a window that is too narrow for all three.
struct GridDesk : Desk {
  // The cells must be set before Start, because the program draws from this table.
  explicit GridDesk(SexCat sexes = SexCat::MenAndWomen) {
    Table.Cells = {{3, {"####"}, 1}, {10, {"????????"}}, {21, ColumnField({ColumnKind::Sex, 1}, {.SexCat = sexes})}};
    Start([this](Program& program) { RowGrid(program.Console, Table); });
  }

  GridTable Table{.Window = {5, 1, 6, 19},
                  .HeaderLines = {"  BIB    NAME       S"},
                  .Rows = {{"  12", "KIM", "W"}, {"   7", "LEE", "M"}}};
};

TEST(RowGrid, ScrollsSidewaysWithItsHeadingsToKeepTheCellInView) {
  GridDesk desk;
  const struct {
    const char* Keys;
    const char* Heading;
    const char* FirstRow;
    Position Cursor;
  } walk[] = {
      {"<Tab>", "  BIB    NAME", "│   12 │ KIM      │", {5, 10}},
      {"<End>", "B    NAME       S", "12 │ KIM      │ W │", {5, 17}},
      {"<Left>", "B    NAME       S", "12 │ KIM      │ W │", {5, 6}},
      {"<Tab><Tab>", "  BIB    NAME", "│   12 │ KIM      │", {6, 3}},
      {"<Enter>", "B    NAME       S", "12 │ KIM      │ W │", {6, 17}},
  };
  // The steps share one desk, so each begins where the last one ended. After <End> the sex at
  // column 21 shows at 17, and <Left> keeps that scroll because the name, at 10 - 4 = 6, is still
  // in view.
  for (const auto& [keys, heading, firstRow, cursor] : walk) {
    desk.Type(keys);
    EXPECT_EQ(desk.Row(4), heading) << keys;
    EXPECT_EQ(desk.Row(5), firstRow) << keys;
    EXPECT_EQ(desk.Cursor().At, cursor) << keys;
  }
}

TEST(RowGrid, TakesOnlyTheAllowedLettersAndReplacesOnlyNumbers) {
  for (const bool mixed : {false, true}) {
    GridDesk desk(mixed ? SexCat::MenWomenAndMixed : SexCat::MenAndWomen);
    // The 5 replaces the whole bib, while the 2 overwrites just the first letter of the name. The
    // q rings the bell in both runs, the x only where mixed is not allowed.
    desk.Type("5<Tab>2<Tab>qx<F7>");
    EXPECT_THAT(desk.Table.Rows[0], ElementsAre("   5", "2IM     ", mixed ? "X" : "W"));
    EXPECT_EQ(desk.Bells, mixed ? 1 : 2);
  }
}

}  // namespace
}  // namespace lapwell::placing
