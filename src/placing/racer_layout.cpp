#include "placing/racer_layout.h"

#include <algorithm>
#include <utility>

#include "event/time_columns.h"
#include "event/time_text.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr int kPlaceColumnWidth = 6;

// The headings before the name's, and where their items stand.
struct Lead {
  std::string Heading;
  int PlaceCol = 0;
  int BibCol = 0;
  int NameCol = 0;
};

// A report with a split column needs the whole width, and begins at the margin.
Lead LeadOf(PlaceColumns places, bool wide, bool hasLegs) {
  if (places == PlaceColumns::PlaceOnly) {
    const std::string leg = hasLegs ? "  LEG   " : "        ";
    return wide ? Lead{"PLACE BIB#  " + leg + "  ", 1, 7, 23} : Lead{"      PLACE    BIB#      ", 8, 16, 24};
  }
  const std::string labels = places == PlaceColumns::OverallThenTeam ? "PLACE TEAM  " : "TEAM  ALL   ";
  return wide ? Lead{labels + "BIB#  ", 1, 13, 19} : Lead{"      " + labels + " BIB#  ", 7, 20, 26};
}

std::string ClockReading(std::string_view record, const ColumnLayout& layout, int timeNumber) {
  const int offset = layout.Nth(ColumnKind::Hours, timeNumber).Offset;
  return TypedTimeText(NormaliseTimeGroup(record.substr(offset, kTimeGroupWidth)));
}

std::string PaceText(std::string_view time, const PaceSettings& pace) {
  return " (Pace= " + std::string(time) + "/" + STRIP(pace.PaceUnit) + ")";
}

}  // namespace

RacerLayout::RacerLayout(const Event& event, BlockExtras extras, PlaceColumns places)
    : event_(event), extras_(std::move(extras)) {
  LayOutLead(places);
  LayOutLegs();
  if (HasSplitColumn()) split_ = AddHeading(extras_.StartEnd ? " START/END  " : " SPLIT TIME ");
  final_ = AddHeading(" FINAL TIME");
}

// Everything up to the name.
void RacerLayout::LayOutLead(PlaceColumns places) {
  const Lead lead = LeadOf(places, HasSplitColumn(), HasLegs());
  const bool twoPlaces = places != PlaceColumns::PlaceOnly;
  heading_ = lead.Heading + "      NAME              ";
  firstPlaceCol_ = lead.PlaceCol;
  bib_ = {lead.BibCol, twoPlaces ? 3 : 2};
  name_ = {lead.NameCol, 4};
  lastField_ = name_.FieldNumber;

  // A second place takes the room of the legs' column. Their names then stand under the bib or, where that would cover
  // a leg's own bib or name, under the places.
  const BlanksCode repeated = event_.Settings.BlanksCode;
  leg_ = twoPlaces && (repeated.Bib || repeated.Name) ? Slot{3, 2} : Slot{13, 3};
  legsBelowName_ = twoPlaces && HasLegs();
}

void RacerLayout::LayOutLegs() {
  const EventSettings& settings = event_.Settings;
  std::vector<Slot> extraSlots;
  extraSlots.reserve(settings.NumExtraCols);
  for (int extra = 0; extra < settings.NumExtraCols; ++extra) {
    extraSlots.push_back(AddHeading(settings.ColLabel[extra] + (HasSplitColumn() ? " " : "  ")));
  }

  using enum ColumnKind;
  std::vector<Cell> cells;
  for (const Column& column : event_.Layout.Lead()) {
    if (column.Kind == Bib) cells.push_back({column, bib_});
    if (column.Kind == Name) cells.push_back({column, name_});
    if (column.Kind >= Extra1 && column.Kind <= Extra3) {
      cells.push_back({column, extraSlots[static_cast<int>(column.Kind) - static_cast<int>(Extra1)]});
    }
    if (column.Kind == Seconds) legCells_.push_back(std::exchange(cells, {}));
  }
  if (settings.IntervalStart) legCells_.erase(legCells_.begin());  // The start time is not a leg.
}

RacerLayout::Slot RacerLayout::AddHeading(std::string_view text) {
  const Slot slot{static_cast<int>(heading_.size()) + 1, ++lastField_};
  heading_ += text;
  return slot;
}

BlockStyle RacerLayout::Style() const {
  const bool extraLine = extras_.Pace || extras_.StartEnd;
  return {.BlockLines = event_.Settings.NumLegs + (legsBelowName_ ? 1 : 0),
          .RuleOnScreen = HasLegs() || extraLine,
          .EmptyLinesOnPaper = (HasLegs() ? 1 : 0) + (extraLine ? 1 : 0),
          .EmptyLinesInFile = HasLegs() && !extraLine ? 2 : 1};
}

// With one leg, each item in the file simply follows the one before.
ReportItem RacerLayout::Item(std::string text, Slot slot) const {
  return {std::move(text), slot.ColumnPosition, HasLegs() ? slot.FieldNumber : 0};
}

ReportBlock RacerLayout::PrintRacerLine(std::string_view record, std::initializer_list<Place> places) const {
  const ColumnLayout& layout = event_.Layout;
  const auto field = [&](const Column& column) { return std::string(FieldOf(record, column)); };
  ReportBlock block;
  ReportLine line;
  for (const Place place : places) {
    line.push_back({STRIP(PlaceText(place)), firstPlaceCol_ + kPlaceColumnWidth * static_cast<int>(line.size())});
    block.BibPlaceItems.push_back(PlaceText(place));
  }
  block.BibPlaceItems.push_back(field(layout.Nth(ColumnKind::Bib, 1)));

  for (int leg = 1; leg <= event_.Settings.NumLegs; ++leg) {
    for (const auto& [source, at] : legCells_[leg - 1]) {
      line.push_back(Item(source.Kind == ColumnKind::Bib ? STRIP(field(source)) : field(source), at));
    }
    if (leg == 1 && legsBelowName_) block.Lines.push_back(std::exchange(line, {}));
    if (HasLegs()) {
      const auto after = std::ranges::upper_bound(line, leg_.ColumnPosition, {}, &ReportItem::Col);
      line.insert(after, Item(event_.Settings.LegName[leg - 1], leg_));
      line.push_back(Item(field(layout.LegTime(leg)), split_));
    }
    if (extras_.StartEnd) line.push_back(Item(ClockReading(record, layout, 1), split_));
    block.Lines.push_back(std::exchange(line, {}));
  }
  block.Lines.back().push_back(Item(field(layout.FinalTimeText()), final_));
  if (extras_.Pace || extras_.StartEnd) block.Lines.push_back(PaceAndEndLine(record));
  return block;
}

ReportLine RacerLayout::PaceAndEndLine(std::string_view record) const {
  ReportLine line;
  if (extras_.Pace) {
    const std::string time = TimeText(PaceOf(FinalTime(record, event_.Layout), *extras_.Pace));
    const std::string text = PaceText(time, *extras_.Pace);
    // The time gives up its blanks where the text would run into the end time.
    const bool fits = !extras_.StartEnd || name_.ColumnPosition + std::ssize(text) <= split_.ColumnPosition;
    line.push_back(Item(fits ? text : PaceText(STRIP(time), *extras_.Pace), name_));
  }
  if (extras_.StartEnd) line.push_back(Item(ClockReading(record, event_.Layout, 2), split_));
  return line;
}

}  // namespace lapwell::placing
