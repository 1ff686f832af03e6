/*
 * Turns an event's settings and lead columns into the screen positions of its card. The time
 * groups are laid out first, each taking its columns off the front of one shared span, and the
 * columns left over become the category lines. A running row number passes from step to step and
 * in the end gives the bottom of the frame. Fields are added in the order of the columns, so one
 * field number serves for both, and the drawing and editing code relies on that.
 */
#include "entry/card_form.h"

#include <algorithm>
#include <map>

#include "forms/columns.h"
#include "toolkit/text.h"

namespace lapwell::entry {
namespace {

using Columns = std::span<const Column>;

// A card without extra columns is narrower, and begins this much further right.
int XOff(const EventSettings& settings) { return settings.NumExtraCols == 0 ? 7 : 0; }

// Legs count from 0.
bool HasName(const EventSettings& settings, int leg) { return !IsBlank(settings.LegName[leg]); }

int CardFormTop(const EventSettings& settings) {
  const bool any = settings.AnyCategories;
  const std::array lines{any && settings.SexCat != SexCat::None, any && settings.TeamType != TeamType::None,
                         any && settings.NumClasses > 0, any && (settings.AgeCat || settings.DesignOwn),
                         settings.TeamsNamed};
  const int categoryLines = 2 * static_cast<int>(std::ranges::count(lines, true));
  // Centres the card by the rows it will need, two for each category line. Three legs with sex and
  // classes, and nothing else, give (20 - 4 - 3) / 2 - 1 = 5; a very full card stops at row 3.
  return std::max((20 - categoryLines - settings.NumLegs - (settings.IntervalStart ? 2 : 0)) / 2 - 1, 3);
}

// Takes the columns up to and including the next seconds.
Columns TakeTimeGroup(Columns& rest) {
  // A Seconds column must still lie ahead, since it is what ends a group. Both spans only view the
  // layout's columns; none is copied.
  const auto seconds = std::ranges::find(rest, ColumnKind::Seconds, &Column::Kind);
  const Columns group(rest.begin(), seconds + 1);
  rest = rest.subspan(group.size());
  return group;
}

bool IsBeforeColon(ColumnKind kind) { return kind == ColumnKind::Hours || kind == ColumnKind::Minutes; }

// The screen column of each kind of field.
using TabStops = std::map<ColumnKind, int>;

TabStops SpreadOut(Columns group, int col) {
  TabStops stops;
  for (const Column& column : group) {
    // The gap of five shrinks to three before these two.
    if (column.Kind == ColumnKind::Extra2 || column.Kind == ColumnKind::Extra3) col -= 2;
    stops[column.Kind] = col;
    // After hours and minutes there is room for the colon alone: hours two wide at column 17 put
    // the colon at 19 and the minutes at 20.
    col += column.ColWidth + (IsBeforeColon(column.Kind) ? 1 : 5);
  }
  return stops;
}

void AddTimeGroup(CardForm& form, Columns group, const TabStops& stops, int row) {
  for (const Column& column : group) {
    // A kind that the stops lack would throw here, so a later leg may have only kinds that the
    // first leg has too.
    const int col = stops.at(column.Kind);
    form.Fields.push_back({row, col});
    if (IsBeforeColon(column.Kind)) form.Labels.push_back({":", {row, col + column.ColWidth}});
  }
}

void AddHeader(CardForm& form, const TabStops& stops, const EventSettings& settings, int row) {
  using enum ColumnKind;
  for (const auto& [kind, col] : stops) {
    // One heading over the minutes serves for the whole time, so hours and seconds get none.
    if (kind == Minutes) {
      form.Labels.push_back({"TIME", {row, col}});
    } else if (kind != Hours && kind != Seconds) {
      form.Labels.push_back({ColumnName(kind, settings), {row, kind == Name ? col + 9 : col}});
    }
  }
}

// Takes the time groups' columns, and returns the row after the last.
int AddTimeGroups(CardForm& form, Columns& rest, const EventSettings& settings, int row) {
  const int xOff = XOff(settings);
  if (settings.IntervalStart) {
    // The interval's columns lie before those of the legs and have to be taken first. They get
    // stops of their own, and a blank row follows.
    const Columns start = TakeTimeGroup(rest);
    form.Labels.push_back({"Starting Interval Time:", {row, xOff + 8}});
    AddTimeGroup(form, start, SpreadOut(start, xOff + 32), row);
    row += 2;
  }
  TabStops stops;  // The first leg has every kind of field, and the others stand under it.
  for (int leg = 0; leg < settings.NumLegs; ++leg, ++row) {
    const Columns group = TakeTimeGroup(rest);
    if (leg == 0) {
      stops = SpreadOut(group, xOff + (HasName(settings, leg) ? 13 : 10));
      // The headings take a row to themselves, so the first leg stands one row lower than where
      // the loop began.
      AddHeader(form, stops, settings, row++);
    }
    if (HasName(settings, leg)) form.Labels.push_back({settings.LegName[leg] + ":", {row, xOff + 3}});
    AddTimeGroup(form, group, stops, row);
  }
  return row;
}

// What decides whether the list of classes needs more room. A wide card has enough.
std::size_t ClassNameLength(const EventSettings& settings) {
  std::size_t length = 0;
  for (int i = 0; XOff(settings) > 0 && i < settings.NumClasses; ++i) length += settings.ClassName[i].size();
  return length;
}

int CatX(const EventSettings& settings) {
  // Long class names push the category lines to the left: at 30 characters on a narrow card the
  // labels begin at column 0 + 7 + 3 = 10.
  if (ClassNameLength(settings) >= 28) return 0;
  return HasName(settings, settings.IntervalStart ? 1 : 0) ? 10 : 7;
}

std::string ClassList(const EventSettings& settings) {
  // Past 35 characters the blank after each slash is dropped, which wins one column for each
  // class.
  const char* const separator = ClassNameLength(settings) > 35 ? "/" : "/ ";
  std::string list;
  for (int i = 0; i < settings.NumClasses; ++i)
    list += "  " + settings.ClassCode[i] + separator + settings.ClassName[i];
  return list;
}

// Columns are counted from CatX + XOff.
struct CategoryLine {
  std::string Label;
  int FieldCol = 0;
  std::string Legend;
  int LegendCol = 0;
};

CategoryLine CategoryLineOf(ColumnKind kind, const EventSettings& settings) {
  using enum ColumnKind;
  const bool mixed = settings.SexCat == SexCat::MenWomenAndMixed;
  switch (kind) {
    // Labels start at column 3 of this count, so "SEX: " fills 3 to 7 and its field follows at 8.
    case Sex: return {"SEX: ", 8, mixed ? "M/ MEN  W/ WOMEN  X/ MIXED" : "M/ MEN  W/ WOMEN", 12};
    case TeamOrSolo: return {"TEAM CATEGORY: ", 18, "   S/ SOLO  T/ TEAM", 19};
    case Class: return {"CLASS: ", 10, ClassList(settings), 12};
    case Age: return {"AGE:", 8};
    case CategoryCode: return {"CATEGORY CODE NUMBER: ", 25};
    default: return {"TEAM NUMBER:", 17};
  }
}

// Returns the row after the last line.
int AddCategoryLines(CardForm& form, Columns columns, const EventSettings& settings, int row) {
  const int left = CatX(settings) + XOff(settings);
  for (const Column& column : columns) {
    const CategoryLine line = CategoryLineOf(column.Kind, settings);
    // The row skipped here and the one the line stands on are the two that CardFormTop reckons
    // with.
    ++row;
    form.Labels.push_back({line.Label, {row, left + 3}});
    form.Fields.push_back({row, left + line.FieldCol});
    if (!line.Legend.empty()) form.Labels.push_back({line.Legend, {row, left + line.LegendCol}});
    ++row;
  }
  return row;
}

}  // namespace

CardForm LayOutCard(const Event& event) {
  const EventSettings& settings = event.Settings;
  const int top = CardFormTop(settings);
  // Only a card with room to spare gets a blank row above its first row and below its last.
  const int padding = top > 4 ? 1 : 0;

  CardForm form;
  Columns rest = event.Layout.Lead();
  // This has to run before the category lines, because it leaves in `rest` just the columns that
  // belong to them.
  int row = AddTimeGroups(form, rest, settings, top + 3 + padding);
  row = AddCategoryLines(form, rest, settings, row);
  form.Frame = {top, XOff(settings) + 1, row + padding, kScreenCols - XOff(settings)};
  return form;
}

}  // namespace lapwell::entry
