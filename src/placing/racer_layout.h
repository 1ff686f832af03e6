// The columns of an event's results, and a competitor's block in them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "event/layout.h"
#include "forms/pace.h"
#include "placing/report.h"

namespace lapwell::placing {

// The places at the start of each block.
enum class PlaceColumns { PlaceOnly, OverallThenTeam, TeamThenOverall };

// What a block shows besides its legs.
struct BlockExtras {
  std::optional<PaceSettings> Pace;
  bool StartEnd = false;  // Only for an interval start of one leg.
};

class RacerLayout {
 public:
  // The event must outlast the layout.
  RacerLayout(const Event& event, BlockExtras extras, PlaceColumns places);

  const std::string& ColumnHeadings() const { return heading_; }
  BlockStyle Style() const;

  // A line for each leg, and one more for the pace and the end time. `places` has one for each place column.
  ReportBlock PrintRacerLine(std::string_view record, std::initializer_list<Place> places) const;

 private:
  struct Slot {
    int ColumnPosition = 0;
    int FieldNumber = 0;
  };

  // A column of the record, and where it is shown.
  struct Cell {
    Column Source;
    Slot At;
  };

  // A line of a block in the making.
  struct Line {
    ReportLine Items;
    bool TabByField = false;  // In the file, each item is tabbed to its field instead of following the one before.
    int LastField = 0;

    void Add(std::string text, Slot slot);
  };

  void LayOutLead(PlaceColumns places);
  void LayOutLegs();
  Slot AddHeading(std::string_view text);
  void AddLeg(Line& line, std::string_view record, int leg) const;
  static void AddCells(Line& line, std::string_view record, std::span<const Cell> cells);
  ReportLine PaceAndEndLine(std::string_view record) const;
  bool HasLegs() const { return event_.Settings.NumLegs > 1; }
  bool HasSplitColumn() const { return HasLegs() || extras_.StartEnd; }

  const Event& event_;
  const BlockExtras extras_;
  std::string heading_;
  int lastField_ = 0;
  int firstPlaceCol_ = 1;
  bool legsBelowName_ = false;  // The first line has no room for a leg's name, so the legs begin on the second.
  Slot bib_;
  Slot leg_;
  Slot name_;
  Slot split_;
  Slot final_;
  std::vector<std::vector<Cell>> legCells_;  // Each leg's bib, name and extra columns, where it has them.
  std::vector<Cell> ownLineCells_;           // With legsBelowName_, those of the first leg are here instead.
};

}  // namespace lapwell::placing
