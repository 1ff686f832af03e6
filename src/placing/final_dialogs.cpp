/*
 * Builds a Dialog for each question about the placing, shows it through DIALBOX2 and hands back
 * the result. The option groups and fields are bound to the caller's options and names, so the
 * answers arrive there, while the return value tells the caller where to go next. DialogForm
 * supplies the rows that differ between the programs, and the event's settings decide whether some
 * questions appear.
 */
#include "placing/final_dialogs.h"

#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

// A question of MORE OPTIONS.
OptionGroup NoOrYes(const std::string& question, int row, bool& answer) {
  return {Stacked({row, 55}, {"NO", "YES"}), answer, FrameStyle::Single, {question, {row, 18}}};
}

}  // namespace

DialogResult FinalPlacingDialog(Console& console, const DialogForm& form, int focus, FilingNames& names,
                                FinalOptions& options) {
  // kFocusOnName, kFocusOnOutput and kFocusOnCategoryDisplay count these items from 1: name 1,
  // directory 2, output 3, results 4, and category display 5 where it is asked. An item put in
  // between has to change those numbers as well.
  Dialog dialog{
      .Box = {{2, 3, 24, 77}, FrameStyle::Single, Window1(console), Shadow::None},
      .HelpTopic = form.Help,
      .Items = {FileNameField(form.NameField, names.Name),
                DirectoryField({form.NameField.Row + 3, 34}, names.Directory),
                OutputGroup(form.OutputRow, options.Output),
                ResultsGroup(form.ResultsRow, form.GroupedBy, options.Results)},
      .Buttons = {OkButton({24, 4}),
                  {.Label = "More Options", .At = {24, 13}, .ButtonAction = kMoreOptions, .TakesAnswers = true},
                  {.Label = "Main Menu", .At = {24, 32}, .ButtonAction = kMainMenu, .TakesAnswers = true},
                  {.Label = "File Directory", .At = {24, 48}, .ButtonAction = kFileDirectory, .TakesAnswers = true},
                  HelpButton({24, 69})},
      .Captions = {form.Title},
      .FocusItem = focus,
  };
  const OptionGroup equalTimes = EqualTimesGroup(form.EqualTimesRow, options.EqualTimes);
  const OptionGroup split{Stacked({form.SplitTitle.Row, form.SplitTitle.Col + 22}, {"NO  ", "YES "}),
                          options.BySplitTime,
                          FrameStyle::Single,
                          {"Split Time Placing?", form.SplitTitle}};
  // Tab goes from left to right, and the split question moves up where the categories leave it room.
  if (form.CategoryDisplayRow) {
    // Category display goes in first, to be the fifth item.
    dialog.Items.insert(dialog.Items.end(), {CategoryDisplayGroup(*form.CategoryDisplayRow, options.SelectedCategories),
                                             equalTimes, split});
  } else {
    dialog.Items.insert(dialog.Items.end(), {split, equalTimes});
  }
  return DIALBOX2(console, dialog);
}

DialogResult MoreOptionsDialog(Console& console, const DialogForm& form, const EventSettings& settings,
                               FinalOptions& options) {
  const int top = form.MoreOptionsTop;
  // The box ends 6 rows below the tie rule, or 9 where the question about starting and ending
  // times needs room. With a TieRuleRow of 12 that is row 18 or 21.
  const int bottom = form.TieRuleRow + (OffersStartEnd(settings) ? 9 : 6);
  Dialog dialog{
      .Box = {{top, 8, bottom, 73}, FrameStyle::Single, Window2(console)},
      .HelpTopic = HelpPage{43},
      .Items = {NoOrYes("Calculate pacing for each entry?", top + 3, options.Pacing)},
      .Buttons = OkCancelHelp(bottom, 16, 33, 56),
      .Captions = {{"MORE OPTIONS", {top, 33}}},
  };
  if (form.NewPageRow) {
    dialog.Items.emplace_back(
        NoOrYes("Start each category on a new page?", *form.NewPageRow, options.NewPagePerCategory));
  }
  OptionGroup ties =
      TieRuleGroup({" Assign placing for ties as follows: ", {form.TieRuleRow, 21}}, 23, options.TieRule);
  ties.Area = {.Left = 19, .Right = 62};
  dialog.Items.emplace_back(std::move(ties));
  // This must be the same test as the one that set `bottom`, or the box has the wrong height for
  // its questions.
  if (OffersStartEnd(settings)) {
    dialog.Items.emplace_back(NoOrYes("Include starting and ending times?", form.TieRuleRow + 5, options.StartEnd));
  }
  return DIALBOX2(console, dialog);
}

DialogResult SplitLegDialog(Console& console, const EventSettings& settings, FinalOptions& options) {
  // The dialog keeps a pointer to this list, so it has to live until the choice has been read from
  // it below.
  PickList legs{.TopLeft = {9, 51}, .Bottom = 14, .Colours = Window1(console)};
  // Each row is fitted to 11 columns, the leading space included.
  for (int leg = 0; leg < settings.NumLegs; ++leg) legs.ListItems.push_back(FitLeft(" " + settings.LegName[leg], 11));
  Dialog dialog{
      .Box = {{6, 10, 18, 70}, FrameStyle::Single, Window2(console)},
      .HelpTopic = HelpPage{36},
      .List = &legs,
      .Items = {OptionGroup{Stacked({14, 30}, {"NO   ", "YES"}),
                            options.IncludeNonFinishers,
                            FrameStyle::Single,
                            {" Include Non-finishers? ", {12, 15}}}},
      .Buttons = OkCancelHelp(18, 16, 35, 57),
      .Captions = {{"PLACE BY SPLIT TIME", {6, 31}},
                   {"To place according to split time", {8, 15}},
                   {"select one of the following legs:", {9, 15}}},
  };
  const DialogResult result = DIALBOX2(console, dialog);
  // ListChoice counts from 0 and legs from 1, so the first row gives leg 1. Cancel leaves the
  // earlier leg in place.
  if (result == DialogResult::Ok) options.SplitLeg = legs.ListChoice + 1;
  return result;
}

YesNo SavedOrderDialog(Console& console, SavedOrder found) {
  // Codes for the two buttons of this dialog; they have to differ from each other and from
  // Cancel's, since the return below tells the answers apart by them.
  constexpr DialogResult kYes{3};
  constexpr DialogResult kNo{4};
  const bool autoFile = found == SavedOrder::AutoFile;
  Dialog dialog{
      .Box = {{9, 10, 13, 70}, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{autoFile ? 33 : 34},
      .Buttons = {{"YES", {13, 16}, kYes}, {"NO", {13, 29}, kNo}, CancelButton({13, 41}), HelpButton({13, 57})},
      .Captions = autoFile ? Stacked({10, 14}, {"Lapwell has found an Auto Placing File for this event",
                                                "              Do you wish to use it?"})
                           : Stacked({10, 14}, {"Use sort file for placing?  (Select YES if no changes",
                                                "have been made to data since last use of Final Placing."}),
  };
  const DialogResult result = DIALBOX2(console, dialog);
  // Any result but these two counts as Cancel, so the caller goes back rather than choosing a
  // source.
  return result == kYes ? YesNo::Yes : result == kNo ? YesNo::No : YesNo::Cancel;
}

}  // namespace lapwell::placing
