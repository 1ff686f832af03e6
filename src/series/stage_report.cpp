/*
 * Turns the combined results of a series into a report of up to two parts, overall and by
 * category. Both parts share one block maker, which looks up an entry's stage record and has
 * PrintStageLine lay it out with a line for each event. The column constants and StageHeading
 * describe the same layout and have to change together.
 */
#include "series/stage_report.h"

#include "forms/status.h"
#include "toolkit/text.h"

namespace lapwell::series {
namespace {

using placing::PlacedEntry;
using placing::ReportPart;
using placing::Results;

constexpr int kPlaceCol = 3;
constexpr int kBibCol = 9;
constexpr int kNameCol = 15;
constexpr int kFirstExtraCol = 39;

// From where the extra columns end.
constexpr int kEventOffset = 3;
// Without extra columns the offsets count from column 39: the event number falls at 42, under the
// middle of EVENT, the time at 46 and the total at 59, where their headings begin.
constexpr int kTimeOffset = 7;
constexpr int kTotalOffset = 20;

std::string StageHeading(const EventSettings& settings) {
  std::string heading = " PLACE  BIB#        NAME             ";
  for (int i = 0; i < settings.NumExtraCols; ++i) heading += " " + settings.ColLabel[i];
  return heading + "  EVENT " + "    TIME     " + " TOTAL TIME";
}

placing::ReportBlock PrintStageLine(Place place, const StageRecord& record) {
  // A record needs at least one event time, because the competitor's details go on the first line
  // and the total on the last.
  placing::ReportBlock block{std::vector<placing::ReportLine>(record.EventTimes.size()),
                             {placing::PlaceText(place), record.Bib}};
  placing::ReportLine& opening = block.Lines.front();
  opening = {{std::to_string(place.Value), kPlaceCol}, {record.Bib, kBibCol}, {record.Name, kNameCol}};
  int col = kFirstExtraCol;
  for (const std::string& value : record.ExtraValues) {
    opening.push_back({value, col});
    // Values are as wide as their columns, so the later columns line up from one competitor to the
    // next. A value of 6 characters at 39 puts the next at 46.
    col += static_cast<int>(value.size()) + 1;
  }

  // With two extra columns five fields come before the event number, which makes it the sixth.
  // Later lines have nothing before it and carry that 6 instead.
  const int eventField = static_cast<int>(opening.size()) + 1;
  for (std::size_t event = 0; event < block.Lines.size(); ++event) {
    block.Lines[event].push_back({std::to_string(event + 1), col + kEventOffset, event == 0 ? 1 : eventField});
    block.Lines[event].push_back({record.EventTimes[event], col + kTimeOffset});
  }
  block.Lines.back().push_back({record.TotalTime, col + kTotalOffset});
  return block;
}

// The last event names the categories, unless its names are for other categories than those that were placed.
placing::CategoryScheme NamingScheme(const Event& first, const Event& last) {
  const placing::CategoryScheme placedBy(first);
  const placing::CategoryScheme latest(last);
  return latest.HasCodesOf(placedBy) ? latest : placedBy;
}

placing::Report EmptyReport(int numEvents) {
  return {
      .Blocks = {.BlockLines = numEvents, .RuleOnScreen = true, .EmptyLinesOnPaper = 1, .EmptyLinesInFile = 2},
      .PageHeader = [](int page) { return std::vector{"Page " + SignedText(page)}; },
      .Manner = {.PrintingRow = 9,
                 .PrintingDone = "    PRINTING COMPLETED    ",
                 .FileRow = 7,
                 .FileWaitsBetweenParts = false,
                 .EndAsksToLeave = true},
  };
}

}  // namespace

bool ListsCategories(const Event& first, const placing::PlacingOptions& options) {
  return first.Settings.AnyCategories && options.Results != Results::OverallOnly;
}

placing::Report StageReport(const StageResults& results, const placing::PlacingOptions& options) {
  // These names bind by position. First and Last have the same type, so swapping them in
  // StageResults would go unnoticed here.
  const auto& [title, first, last, stage, placed, categories] = results;
  // Refers to the caller's results without copying them, so they have to exist for as long as the
  // block maker is called.
  const placing::BlockMaker blockOf = [&](const PlacedEntry& entry) {
    return PrintStageLine(entry.Place, results.Stage.Record(entry.Record));
  };
  const bool byCategory = ListsCategories(first, options);
  placing::Report report = EmptyReport(stage.NumEvents);
  if (options.Results != Results::CategoryOnly) {
    // The prompt announces the category part only if one follows.
    const std::string prompt = byCategory ? placing::NextPartText("categories") : "End . . . To continue:  <ENTER>";
    report.Parts.push_back(ReportPart{
        .Heading = {title, "OVERALL PLACING"},
        .ColumnHeadings = StageHeading(first.Settings),
        .Sections = OverallSections(placed, blockOf),
        .AtEnd = {prompt, CentreColumn(prompt)},
    });
  }
  if (byCategory) {
    report.Parts.push_back(ReportPart{
        .Heading = {"PLACING BY CATEGORIES", title},
        .ColumnHeadings = StageHeading(first.Settings),
        .Sections = CategorySections(categories, NamingScheme(first, last), blockOf),
        .Style = {.OnPaper = {1, 1}, .Room = 8, .NewPageEach = options.NewPagePerCategory, .HeadersWithNewPage = true},
    });
  }
  return report;
}

}  // namespace lapwell::series
