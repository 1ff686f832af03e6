// The columns of an entry record, which follow from the event's settings.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "event/settings.h"

namespace lapwell {

// Numbered as in the description file.
enum class ColumnKind {
  Computed = 0,
  Bib,
  Name,
  Hours,
  Minutes,
  Seconds,
  Extra1,
  Extra2,
  Extra3,
  Sex,
  Class,
  TeamOrSolo,
  Age,
  CategoryCode,
  TeamNumber,
};

inline constexpr int kBibWidth = 4;
inline constexpr int kTimeGroupWidth = 9;  // Hours 2, minutes 2, seconds 5.
inline constexpr int kComputedWidth = 11;

struct Column {
  ColumnKind Kind = ColumnKind::Computed;
  int ColWidth = 0;
  int Offset = 0;  // From the start of the record.
  bool operator==(const Column&) const = default;
};

// The lead columns, which are typed, and then the computed ones: each leg's time, the final time, the final seconds.
struct ColumnLayout {
  std::vector<Column> Columns;
  int NumLead = 0;

  int NumCols() const { return static_cast<int>(Columns.size()); }
  int TotalWidth() const { return Columns.back().Offset + Columns.back().ColWidth; }
  std::span<const Column> Lead() const { return std::span(Columns).first(NumLead); }

  const Column& LegTime(int leg) const { return Columns[NumLead + leg - 1]; }  // Legs count from 1.
  const Column& FinalTimeText() const { return Columns[Columns.size() - 2]; }
  const Column& FinalSeconds() const { return Columns.back(); }

  // The index of the `ordinal`-th lead column of a kind, the first being ordinal 1.
  std::optional<int> Find(ColumnKind kind, int ordinal = 1) const;

  // That column itself; raises kErrOutOfRange when there is none.
  const Column& Nth(ColumnKind kind, int ordinal) const;

  bool operator==(const ColumnLayout&) const = default;
};

// An event as its description file gives it.
struct Event {
  EventSettings Settings;
  ColumnLayout Layout;
};

// Names the legs, reconciles the settings and lays out the record for them. Counts outside their ranges raise
// kErrOutOfRange.
ColumnLayout BuildColumnLayout(EventSettings& settings);

// Sets each column's offset from the widths before it.
void ColumnOffsets(std::span<Column> columns);

inline std::string_view FieldOf(std::string_view record, const Column& column) {
  return record.substr(column.Offset, column.ColWidth);
}

// The text is cut, or filled with blanks, to the column's width.
void SetField(std::string& record, const Column& column, std::string_view text);

}  // namespace lapwell
