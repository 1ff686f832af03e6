/*
 * Asks for the unit and number of units of a pace, and divides a time by that number. PaceDialog
 * picks the layout for the running program and repeats AskPace until the number is positive, which
 * PaceOf needs because it divides by it.
 */
#include "forms/pace.h"

#include "toolkit/text.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell {
namespace {

struct PaceForm {
  Rect Box;
  int UnitRight = 0;  // Where the two fields end.
  int UnitsRight = 0;
};

PaceForm FormOf(ProgramName program) {
  if (program == ProgramName::EntryForm) return {{9, 11, 19, 69}, 54, 51};
  // CrewRank differs from the remaining programs only in its box, one column narrower on each
  // side.
  return {program == ProgramName::CrewRank ? Rect{7, 13, 17, 68} : Rect{7, 12, 17, 69}, 48, 52};
}

bool AskPace(Console& console, const PaceForm& form, PaceSettings& pace) {
  const int top = form.Box.Top;
  Dialog dialog{
      .Box = {form.Box, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{28},
      .Items = {Field{"Enter Pace Unit: ", {top + 3, 42, form.UnitRight}, pace.PaceUnit},
                Field{"Enter Number of Units: ", {top + 6, 48, form.UnitsRight}, PositiveOrEmpty(pace.PaceUnits)}},
      .Buttons = OkCancelHelp(form.Box.Bottom, 18, 34, 54),
      .Captions = {{"PACING", {top, 36}}, {"(Mile, K, etc.)", {top + 4, 25}}},
  };
  return DIALBOX(console, dialog) == DialogResult::Ok;
}

}  // namespace

// 60000 hundredths over 4 units give 15000 for each.
Hundredths PaceOf(Hundredths time, const PaceSettings& pace) { return {DivideRounded(time.Value, pace.PaceUnits)}; }

bool PaceDialog(Program& program, PaceSettings& pace) {
  while (AskPace(program.Console, FormOf(program.Name), pace)) {
    if (pace.PaceUnits > 0) return true;
    ErrorBox(program.Reporter, {"", "       Can not calculate pace.   ", "Number of units must be larger than 0. "});
  }
  return false;
}

}  // namespace lapwell
