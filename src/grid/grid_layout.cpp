/*
 * Turns the event's settings and the operator's choice into the grid's columns, their positions
 * and the two heading lines. WorkingFileSetup picks the columns first and derives the rest by
 * walking that list in order, so one index serves both Columns and ScreenCols. The headings are
 * plain strings, lined up with the cells only by their lengths: a title that changes length shifts
 * whatever stands to its right.
 */
#include "grid/grid_layout.h"

#include <algorithm>

#include "toolkit/screen/window.h"
#include "toolkit/text.h"

namespace lapwell::grid {
namespace {

// Leaves room for the first vertical line and a blank.
constexpr int kFirstScreenCol = 3;
constexpr int kGap = 3;  // A blank, a line and a blank.

// Relies on the order of ColumnKind: whatever is declared between Hours and Seconds counts as
// time.
bool IsTime(const Column& column) { return column.Kind >= ColumnKind::Hours && column.Kind <= ColumnKind::Seconds; }

std::vector<Column> VisibleColumns(const ColumnLayout& record, const GridChoice& choice) {
  using enum ColumnKind;
  std::vector<Column> columns;
  if (choice.EditsTimes()) {
    if (choice.AutoPlacing) columns.push_back(kPlaceColumn);
    // These are columns of the entry record, and a time row is laid out differently, so
    // ColumnOffsets has to place them anew. The place must already be in front by then.
    for (const ColumnKind kind : {Bib, Hours, Minutes, Seconds}) columns.push_back(record.Nth(kind, 1));
    ColumnOffsets(columns);
  } else {
    columns.assign(record.Lead().begin(), record.Lead().end());
    // The columns that remain keep their offsets, because the row is still a whole entry record
    // with the times in it, only not shown.
    if (choice.Mode == GridMode::NamesMode) std::erase_if(columns, IsTime);
  }
  return columns;
}

std::string Description(const EventSettings& settings, const GridChoice& choice) {
  if (!choice.EditsTimes() || settings.TimeGroups() == 1) return "";
  const std::string bib = choice.BibColumn == settings.NumLegs ? " LAST" : SignedText(choice.BibColumn);
  // With an interval start, time group 1 is that start and counts as leg 0, so group 3 is leg 2.
  // Without one, group and leg are the same.
  const int leg = choice.TimeNumber - (settings.IntervalStart ? 1 : 0);
  const std::string time = leg == settings.NumLegs ? " FINAL LEG"
                           : leg == 0              ? " INTERVAL START"
                                                   : " LEG" + SignedText(leg);
  // Where bibs do not differ by leg, blanks take the place of the bib's part.
  return (settings.BlanksCode.Bib ? "                 Your selected bib:" + bib : std::string(14, ' ')) +
         "   Enter times from:" + time;
}

struct Heading {
  std::string Title;
  std::string SubTitle;
};

// The fixed titles are 16 characters long, like the subtitle that HeadingOf puts beneath them;
// keep the two equal.
std::string TimeTitle(int group, const EventSettings& settings, const GridChoice& choice) {
  const int leg = group - (settings.IntervalStart ? 1 : 0);
  if (!choice.EditsTimes()) {
    if (leg == 0) return "  START TIME    ";
    if (settings.NumLegs > (settings.IntervalStart ? 2 : 1)) return " TIME (Leg" + SignedText(leg) + " )  ";
  }
  return "     TIME       ";
}

// Of the `ordinal`-th column of its kind. That of the seconds spans the hours and the minutes too, which have none.
Heading HeadingOf(ColumnKind kind, int ordinal, const EventSettings& settings, const GridChoice& choice) {
  using enum ColumnKind;
  const std::string leg = "Leg" + std::to_string(ordinal);
  switch (kind) {
    case Bib: return {"BIB# ", settings.BlanksCode.Bib ? leg : ""};
    case Name: return {"         NAME           ", settings.BlanksCode.Name ? std::string(9, ' ') + leg : ""};
    case Seconds: return {TimeTitle(ordinal, settings, choice), "Hr  Min    Sec  "};
    case Extra1: return {settings.ColLabel[0] + " "};
    case Extra2: return {settings.ColLabel[1] + " "};
    case Extra3: return {settings.ColLabel[2] + " "};
    case Sex: return {"SX"};
    case Class: return {"CL"};
    case TeamOrSolo: return {"TM"};
    case Age: return {"AG "};
    case CategoryCode: return {"CAT #"};
    case TeamNumber: return {"TEAM#"};
    // Hours, minutes and the place come here. AddHeadings skips an empty title, so they add no
    // vertical line of their own.
    default: return {};
  }
}

void AddHeading(GridLayout& layout, const Heading& heading) {
  layout.Titles += heading.Title + kVerticalLine + ' ';
  // The subtitle is brought to the title's length, so that the vertical lines of both rows meet.
  layout.SubTitles += FitLeft(heading.SubTitle, heading.Title.size()) + kVerticalLine + ' ';
}

void AddHeadings(GridLayout& layout, const EventSettings& settings, const GridChoice& choice) {
  // The place's title takes the blank after the first line.
  layout.Titles = layout.SubTitles = std::string(1, kVerticalLine) + (choice.AutoPlacing ? "" : " ");
  // Added by hand, as HeadingOf has nothing for the place's kind.
  if (choice.AutoPlacing) AddHeading(layout, {"PLACE "});
  std::vector<ColumnKind> seen;
  for (const Column& column : layout.Columns) {
    seen.push_back(column.Kind);
    // The column itself is already in the list, so the count starts at 1: the second bib column
    // finds two and is headed Leg2.
    const auto ordinal = static_cast<int>(std::ranges::count(seen, column.Kind));
    const Heading heading = HeadingOf(column.Kind, ordinal, settings, choice);
    if (!heading.Title.empty()) AddHeading(layout, heading);
  }
}

}  // namespace

GridLayout WorkingFileSetup(const Event& event, const GridChoice& choice) {
  GridLayout layout{
      .Columns = VisibleColumns(event.Layout, choice),
      .FirstTyped = choice.AutoPlacing ? 1 : 0,
      .RowLength = choice.EditsTimes() ? TimeRowLength(choice.TimeFile().Kind) : event.Layout.TotalWidth(),
      .Description = Description(event.Settings, choice),
  };
  // This is 1 for times with auto placing, where the place comes first, and 0 for other times.
  // Without a bib column it would equal Count(), which is no column.
  layout.BibField =
      static_cast<int>(std::ranges::find(layout.Columns, ColumnKind::Bib, &Column::Kind) - layout.Columns.begin());
  int screenCol = kFirstScreenCol;
  for (const Column& column : layout.Columns) {
    layout.ScreenCols.push_back(screenCol);
    // The place, 4 wide, starts at 3, so the next cell starts at 3 + 4 + 3 = 10. Its title agrees:
    // a line, six characters, a line and a blank fill columns 1 to 9.
    screenCol += column.ColWidth + kGap;
  }
  AddHeadings(layout, event.Settings, choice);
  return layout;
}

}  // namespace lapwell::grid
