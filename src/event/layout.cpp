/*
 * Turns an event's settings into the fixed-width columns of an entry record. BuildColumnLayout
 * checks the counts, has the settings named and reconciled, appends the typed columns and then the
 * computed ones, and sets the offsets last. Find and Nth look typed columns up by kind and
 * ordinal, and SetField writes at the offset that the layout gave.
 */
#include "event/layout.h"

#include "toolkit/failure.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

bool CountsAreInRange(const EventSettings& settings) {
  return settings.NumLegs >= 1 && settings.TimeGroups() <= kMaxTimeGroups && settings.NumExtraCols >= 0 &&
         settings.NumExtraCols <= kMaxExtraCols && settings.NumClasses >= 0 && settings.NumClasses <= kMaxClasses &&
         settings.NumCat >= 0;
}

// A time group, and the columns that stand before it.
void AddTimeGroup(std::vector<Column>& columns, BlanksCode blanks, int numExtraCols) {
  using enum ColumnKind;
  if (blanks.Bib) columns.push_back({Bib, kBibWidth});
  if (blanks.Name) columns.push_back({Name, 23});
  for (int extra = 0; blanks.ExtraCols && extra < numExtraCols; ++extra) {
    columns.push_back({std::array{Extra1, Extra2, Extra3}[extra], ExtraColumnWidth(numExtraCols)});
  }
  columns.insert(columns.end(), {{Hours, 2}, {Minutes, 2}, {Seconds, 5}});
}

void AddCategoryColumns(std::vector<Column>& columns, const EventSettings& settings) {
  using enum ColumnKind;
  if (settings.SexCat != SexCat::None) columns.push_back({Sex, 1});
  if (settings.TeamType == TeamType::TeamAndSolo) columns.push_back({TeamOrSolo, 1});
  if (settings.NumClasses > 0) columns.push_back({Class, 1});
  if (settings.AgeCat) columns.push_back({Age, 2});
  if (settings.DesignOwn) columns.push_back({CategoryCode, 4});
  if (settings.TeamType == TeamType::TeamsScored) columns.push_back({TeamNumber, 4});
}

}  // namespace

// Only a column of the kind raises the count, and the computed columns are not searched. With an
// interval start, Hours 1 is the start's and Hours 2 the first leg's. An ordinal below 1 finds
// nothing.
std::optional<int> ColumnLayout::Find(ColumnKind kind, int ordinal) const {
  int seen = 0;
  for (int index = 0; index < NumLead; ++index) {
    if (Columns[index].Kind == kind && ++seen == ordinal) return index;
  }
  return std::nullopt;
}

const Column& ColumnLayout::Nth(ColumnKind kind, int ordinal) const {
  const std::optional<int> index = Find(kind, ordinal);
  if (!index) Raise(kErrOutOfRange);
  return Columns[*index];
}

ColumnLayout BuildColumnLayout(EventSettings& settings) {
  if (!CountsAreInRange(settings)) Raise(kErrOutOfRange);
  NameLegs(settings);
  ReconcileSettings(settings);

  ColumnLayout layout;
  if (settings.IntervalStart) AddTimeGroup(layout.Columns, {}, 0);
  AddTimeGroup(layout.Columns, {.Name = true, .Bib = true, .ExtraCols = true}, settings.NumExtraCols);
  for (int leg = 2; leg <= settings.NumLegs; ++leg) {
    AddTimeGroup(layout.Columns, settings.BlanksCode, settings.NumExtraCols);
  }
  AddCategoryColumns(layout.Columns, settings);
  // Must be taken before the computed columns are added, as LegTime counts from it.
  layout.NumLead = layout.NumCols();
  layout.Columns.insert(layout.Columns.end(), settings.NumLegs + 2, {ColumnKind::Computed, kComputedWidth});
  // With one leg, no interval start and no extra columns, the bib is at 0, the name at 4, hours at
  // 27, minutes at 29 and seconds at 31.
  ColumnOffsets(layout.Columns);
  return layout;
}

void ColumnOffsets(std::span<Column> columns) {
  int offset = 0;
  for (Column& column : columns) {
    column.Offset = offset;
    offset += column.ColWidth;
  }
}

// The record must already reach the column's offset. Its length stays the same, so later columns
// do not shift.
void SetField(std::string& record, const Column& column, std::string_view text) {
  record.replace(column.Offset, column.ColWidth, FitLeft(text, column.ColWidth));
}

}  // namespace lapwell
