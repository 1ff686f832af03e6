/*
 * Builds the small option dialogs of entry work: auto terminate, bib checking, the choice of a bib
 * to index, and the search. Each lays out a Dialog and hands it to DIALBOX. The first two report
 * only through the variable they are given, whereas the index and search dialogs also tell the
 * caller whether the operator chose OK. Screen places are given row first, and the buttons' row is
 * worked out from the box or must be kept in step with it by hand.
 */
#include "forms/entry_options.h"

#include <algorithm>

#include "toolkit/text.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell {
namespace {

bool AskSearch(Console& console, SearchQuery& query) {
  Dialog dialog{
      .Box = {{17, 10, 23, 70}, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{23},
      .Items = {Field{"Search For: ", {18, 32, 57}, query.Text}, CheckBox{"Bib Search Only", {21, 29}, query.BibOnly}},
      .Buttons = OkCancelHelp(23, 18, 34, 54),
  };
  return DIALBOX(console, dialog) == DialogResult::Ok;
}

MessageLines BibRequiredNote(ProgramName program) {
  if (program == ProgramName::TimeGrid) {
    return {"   NOTE: A bib number is required", "     To enter other search text,", "     turn off `Bib Search Only'"};
  }
  return {"   NOTE:  A bib number is required.", "     To enter other search text, ",
          "     turn off `Bib Search Only.'"};
}

}  // namespace

// The labels and the values given to OneOf are matched by position, "ON" with true, so the two
// lists must keep the same order.
void AutoTerminateDialog(Console& console, bool& autoTerminate) {
  Dialog dialog{
      .Box = {{9, 10, 20, 70}, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{17},
      .Items = {OptionGroup{Stacked({10, 40}, {"ON", "OFF"}), OneOf(autoTerminate, {true, false}), FrameStyle::Single}},
      .Buttons = OkCancelHelp(20, 18, 34, 54),
      .Captions = {{"AUTO TERMINATE:", {10, 22}},
                   {"ON  - when blank is full, cursor automatically jumps", {14, 14}},
                   {"      to next blank.", {15, 14}},
                   {"OFF - cursor moves to next blank on ENTER, TAB or ", {16, 14}},
                   {"      ARROW keys only.", {17, 14}}},
  };
  DIALBOX(console, dialog);
}

void BibCheckDialog(Console& console, BibCheckForm form, BibCheckLevel& level) {
  const bool onCard = form == BibCheckForm::Card;
  // The options stand in the order of the BibCheckLevel values, as the level's number is the place
  // of its option. The card's wording differs because it also speaks of the index file.
  OptionGroup levels{onCard ? Stacked({15, 12}, {"Duplicate bib warning ON. Index file maintenance ON.",
                                                 "Duplicate bib warning OFF. Index file maintenance ON.",
                                                 "Duplicate bib warning OFF. Index file maintenance OFF."})
                            : Stacked({11, 25}, {"Duplicate Bib Warning ON. ", "Duplicate Bib Warning OFF. ",
                                                 "All Bib Check Warnings OFF."}),
                     level, FrameStyle::Single};
  // Entries in the grid have no third choice. A level beyond NoWarning would then point at an
  // option that is gone, so the second is shown in its place. This must come before the dialog
  // takes `levels`.
  if (form == BibCheckForm::GridEntries) {
    levels.Options.pop_back();
    levels.Answer.Shown = static_cast<int>(std::min(level, BibCheckLevel::NoWarning));
  }
  // The options above start at top + 3, row 15 or 11, so moving the box means changing those
  // numbers too.
  const int top = onCard ? 12 : 8;
  Dialog dialog{
      .Box = {{top, 8, top + 9, 73}, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{24},
      .Items = {levels},
      .Buttons = OkCancelHelp(top + 8, 18, 34, 54),
      .Captions = {{"BIB CHECKING:", {top + 1, 33}}},
  };
  DIALBOX(console, dialog);
}

std::optional<int> IndexBibDialog(Console& console, int numLegs) {
  // Four bibs or more need the taller box; its list starts at row 10 instead of 16.
  const Rect box = numLegs < 4 ? Rect{14, 10, 22, 70} : Rect{8, 10, 19, 70};
  std::vector<std::string> bibs;
  for (int leg = 1; leg <= numLegs; ++leg) bibs.push_back("Bib" + SignedText(leg));
  int chosen = 0;
  Dialog dialog{
      .Box = {box, FrameStyle::Double, Window1(console)},
      .HelpTopic = HelpPage{22},
      .Items = {OptionGroup{Stacked({box.Top + 2, 35}, bibs), chosen}},
      .Buttons = OkCancelHelp(box.Bottom, 20, 35, 53),
      .Captions = {{"Select one of the following bibs to create the index file:", {box.Top, 11}}},
  };
  if (DIALBOX(console, dialog) != DialogResult::Ok) return std::nullopt;
  // Options count from 0 and legs from 1: the third option, 2, returns 3.
  return chosen + 1;
}

bool SearchDialog(Program& program, SearchQuery& query) {
  while (AskSearch(program.Console, query)) {
    // With the bib search on, text with a letter or sign brings the note and the dialog again,
    // until the text fits, the box is unticked or the operator leaves.
    if (!query.BibOnly || !HasLetterOrSign(query.Text)) return true;
    ErrorBox(program.Reporter, BibRequiredNote(program.Name), HelpPage{7});
  }
  return false;
}

}  // namespace lapwell
