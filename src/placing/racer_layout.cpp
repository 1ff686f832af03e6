/*
 * Measures where each item of a results line goes, then turns a competitor's record into a block
 * of such lines. The constructor does the measuring once: it builds the heading text from left to
 * right, and the items after the name take their columns from the length of that text so far.
 * PrintRacerLine then only reads what was laid out, so one layout serves many records. An item
 * carries a column for screen and paper, and a count of tabs for the file.
 */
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
  // Columns count from 1 and must agree with the heading text. In the wide form "PLACE " fills six
  // columns, so the next item begins at 7; with two places that is also where kPlaceColumnWidth
  // puts the second, 1 + 6.
  if (places == PlaceColumns::PlaceOnly) {
    // The blank text is as long as the one with LEG, so the name stays at column 23 with or
    // without legs.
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
  // The order of these steps matters. LayOutLead sets legsBelowName_ and the field count that the
  // rest go on from, and AddHeading hands out the next free column and field: after the name's
  // field 4, two extra columns get 5 and 6, the split time 7 and the final time 8.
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
  bib_ = {lead.BibCol, 3};
  name_ = {lead.NameCol, 4};
  lastField_ = name_.FieldNumber;

  // A second place takes the room of the legs' column. Their names then stand under the bib or, where that would cover
  // a leg's own bib or name, under the places.
  const BlanksCode repeated = event_.Settings.BlanksCode;
  leg_ = {twoPlaces && (repeated.Bib || repeated.Name) ? 3 : 13, twoPlaces && repeated.Bib ? 2 : 3};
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
  // Cells gather until a Seconds column closes the leg, so an entry of legCells_ holds what stands
  // in the record between one time and the next.
  std::vector<Cell> cells;
  for (const Column& column : event_.Layout.Lead()) {
    if (column.Kind == Bib) cells.push_back({column, bib_});
    if (column.Kind == Name) cells.push_back({column, name_});
    if (column.Kind >= Extra1 && column.Kind <= Extra3) {
      // The slots are indexed from Extra1, which needs the Extra kinds to follow one another in
      // the enum and NumExtraCols to cover those in use.
      cells.push_back({column, extraSlots[static_cast<int>(column.Kind) - static_cast<int>(Extra1)]});
    }
    if (column.Kind == Seconds) legCells_.push_back(std::exchange(cells, {}));
  }
  if (settings.IntervalStart) legCells_.erase(legCells_.begin());  // The start time is not a leg.
  // The emptied entry stays in legCells_, so AddLeg can still find a leg's cells at leg - 1.
  if (legsBelowName_) ownLineCells_ = std::exchange(legCells_.front(), {});
}

RacerLayout::Slot RacerLayout::AddHeading(std::string_view text) {
  // Taken before the text is added: when the heading has 40 characters, the slot is column 41.
  const Slot slot{static_cast<int>(heading_.size()) + 1, ++lastField_};
  heading_ += text;
  return slot;
}

BlockStyle RacerLayout::Style() const {
  const bool extraLine = extras_.Pace || extras_.StartEnd;
  // Three legs that begin below the name give 4.
  return {.BlockLines = event_.Settings.NumLegs + (legsBelowName_ ? 1 : 0),
          .RuleOnScreen = HasLegs() || extraLine,
          .EmptyLinesOnPaper = (HasLegs() ? 1 : 0) + (extraLine ? 1 : 0),
          .EmptyLinesInFile = HasLegs() && !extraLine ? 2 : 1};
}

void RacerLayout::Line::Add(std::string text, Slot slot) {
  // A later leg's bib and the leg's name have one field number, and each gets all its tabs.
  if (slot.FieldNumber <= LastField) LastField = 0;
  // On a line tabbed by field, a leg's name in field 3 gets three tabs, and a split time in field
  // 7 then gets 7 - 3 = 4, which steps over the empty fields between them.
  Items.push_back({std::move(text), slot.ColumnPosition, TabByField ? slot.FieldNumber - LastField : 1});
  LastField = slot.FieldNumber;
}

// The leg's name goes between its cells, where its column is.
void RacerLayout::AddLeg(Line& line, std::string_view record, int leg) const {
  const std::vector<Cell>& cells = legCells_[leg - 1];
  const auto afterName =
      std::ranges::find_if(cells, [&](const Cell& cell) { return cell.At.ColumnPosition >= leg_.ColumnPosition; });
  AddCells(line, record, {cells.begin(), afterName});
  if (HasLegs()) line.Add(event_.Settings.LegName[leg - 1], leg_);
  AddCells(line, record, {afterName, cells.end()});
  if (HasLegs()) line.Add(std::string(FieldOf(record, event_.Layout.LegTime(leg))), split_);
  // A start time is shown only for an event of one leg, which has no leg time, so the two never
  // compete for this slot.
  if (extras_.StartEnd) line.Add(ClockReading(record, event_.Layout, 1), split_);
}

void RacerLayout::AddCells(Line& line, std::string_view record, std::span<const Cell> cells) {
  for (const auto& [source, at] : cells) {
    const std::string_view text = FieldOf(record, source);
    line.Add(source.Kind == ColumnKind::Bib ? STRIP(text) : std::string(text), at);
  }
}

ReportBlock RacerLayout::PrintRacerLine(std::string_view record, std::initializer_list<Place> places) const {
  const ColumnLayout& layout = event_.Layout;
  ReportBlock block;
  Line line;
  // The first line of a block has one tab before each item; those begun here are tabbed by field,
  // because they may lack the bib or name that would fill the fields before.
  const auto endLine = [&] { block.Lines.push_back(std::exchange(line, {.TabByField = true}).Items); };
  for (int col = firstPlaceCol_; const Place place : places) {
    line.Items.push_back({STRIP(PlaceText(place)), col});
    block.BibPlaceItems.push_back(PlaceText(place));
    col += kPlaceColumnWidth;
  }
  block.BibPlaceItems.emplace_back(FieldOf(record, layout.Nth(ColumnKind::Bib, 1)));

  AddCells(line, record, ownLineCells_);
  for (int leg = 1; leg <= event_.Settings.NumLegs; ++leg) {
    // With legsBelowName_ this also closes the first line, which by then holds the places and
    // ownLineCells_. Otherwise the first leg shares the line of the places.
    if (leg > 1 || legsBelowName_) endLine();
    AddLeg(line, record, leg);
  }
  // Added before the last endLine, so the final time stands on the last leg's line.
  line.Add(std::string(FieldOf(record, layout.FinalTimeText())), final_);
  endLine();
  if (extras_.Pace || extras_.StartEnd) block.Lines.push_back(PaceAndEndLine(record));
  return block;
}

ReportLine RacerLayout::PaceAndEndLine(std::string_view record) const {
  Line line{.TabByField = HasLegs()};
  if (extras_.Pace) {
    const std::string time = TimeText(PaceOf(FinalTime(record, event_.Layout), *extras_.Pace));
    const std::string text = PaceText(time, *extras_.Pace);
    // The time gives up its blanks where the text would run into the end time.
    const bool fits = !extras_.StartEnd || name_.ColumnPosition + std::ssize(text) <= split_.ColumnPosition;
    line.Add(fits ? text : PaceText(STRIP(time), *extras_.Pace), name_);
  }
  if (extras_.StartEnd) line.Add(ClockReading(record, event_.Layout, 2), split_);
  return line.Items;
}

}  // namespace lapwell::placing
