/*
 * Sets up the final placing by category and leaves the running of it to RunPlacing. RunPlacer
 * describes the program in a Variant: its dialogs, its notices and the MakeReport callback. When
 * called, MakeReport places the entrants within their categories and joins that to the overall
 * list in one report.
 */
#include "placing/placer.h"

#include "forms/status.h"
#include "placing/final_placing.h"

namespace lapwell::placing {
namespace {

// Keeps the order of run.Placed and gives each entry the category code worked out from its record.
std::vector<CategoryEntry> BuildCategoryEntries(const PlacingRun& run, const Progress& progress) {
  const CategoryScheme scheme(run.Event);
  std::vector<CategoryEntry> entries;
  entries.reserve(run.Placed.size());
  for (const PlacedEntry& entry : run.Placed) {
    entries.push_back({entry, scheme.CodeOf(run.Entries.Record(entry.Record))});
    ReportProgress(progress, static_cast<int>(entries.size()));
  }
  return entries;
}

std::vector<PlacedCategory> PlaceCategories(const Placing& placing) {
  Console& console = placing.Program.Console;
  const FinalOptions& options = placing.Options;
  // An empty list is a valid result here: the report is then made from the overall places alone.
  if (!placing.Run.Event.Settings.AnyCategories || options.Results == Results::OverallOnly) return {};

  // With both kinds of results on the screen, the first pass gets an empty Progress and starts no
  // count. The sorting pass still starts its own.
  const bool overallOnScreen = options.Output == Destination::Screen && options.Results == Results::Both;
  const std::vector<CategoryEntry> entries =
      BuildCategoryEntries(placing.Run, overallOnScreen ? Progress{} : StartProgress(console, "PLACING: "));
  std::vector<PlacedCategory> categories = ListedCategories(entries, options, StartProgress(console, " SORTING: "));
  // Clears the progress text once both passes are over.
  BlankStatusLine(console);
  return categories;
}

Report MakeReport(Placing& placing) {
  return CategoryReport(SourceOf(placing), placing.Run.Placed, PlaceCategories(placing));
}

}  // namespace

void RunPlacer(Program& program) {
  const Variant placer{
      .ToChooser = ProgCode::PickForPlacer,
      .ToMenu = ProgCode::BackFromPlacer,
      .WrongProgram = {"        Team Scoring Event  ", "  In order to place competitors in",
                       "  this event, return to the Main", "  Menu and restart Final Placing."},
      .Dialogs = {.Title = {"FINAL PLACING", {2, 4}},
                  .Help = HelpPage{32},
                  .GroupedBy = "Category",
                  .NameField = {3, 46},
                  .OutputRow = 8,
                  .ResultsRow = 9,
                  .CategoryDisplayRow = 15,
                  .EqualTimesRow = 15,
                  .SplitTitle = {20, 6},
                  .MoreOptionsTop = 3,
                  .NewPageRow = 10,
                  .TieRuleRow = 13},
      .MakeReport = MakeReport,
  };
  // The variant is a local object, which lives until RunPlacing returns.
  RunPlacing(program, placer);
}

}  // namespace lapwell::placing
