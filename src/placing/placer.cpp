#include "placing/placer.h"

#include "forms/status.h"
#include "placing/final_placing.h"

namespace lapwell::placing {
namespace {

Report MakeReport(Placing& placing) {
  return CategoryReport(SourceOf(placing), placing.Run.Placed, StartProgress(placing.Program.Console, "PLACING: "));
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
  RunPlacing(program, placer);
}

}  // namespace lapwell::placing
