/*
 * Puts together what the operator sees around a card: the choice of file and mode, the splits of
 * one record, and the pace for a final time. The two dialogs are built as plain descriptions and
 * handed to DIALBOX, while PaceMessage only returns lines for its caller to show. Nothing is kept
 * here between calls, so names, mode and focus belong to the caller.
 */
#include "entry/card_dialogs.h"

#include "event/time_text.h"
#include "toolkit/text.h"

namespace lapwell::entry {
namespace {

// Legs count from 1. A leg that does not repeat the bib or the name has none to show.
std::string SplitLine(const Event& event, std::string_view record, int leg) {
  const auto own = [&](ColumnKind kind) {
    const std::optional<int> column = event.Layout.Find(kind, leg);
    return column ? FieldOf(record, event.Layout.Columns[*column]) : "";
  };
  std::string line(52, ' ');
  // Positions count from 1. A later text covers an earlier one where they meet, so the leg's own
  // name wins from position 15 on, and an empty text changes nothing.
  const auto put = [&](int position, std::string_view text) { line.replace(position - 1, text.size(), text); };
  put(6, event.Settings.LegName[leg - 1]);
  put(40, FieldOf(record, event.Layout.LegTime(leg)));
  put(1, own(ColumnKind::Bib));
  put(15, own(ColumnKind::Name));
  return line;
}

}  // namespace

DialogResult CardFileDialog(Console& console, FilingNames& names, EntryMode& mode, int& focus, Afterwards afterwards) {
  OptionGroup modes{Stacked({16, 27}, {"Type-in New Entries", "Update Existing Entries"}), mode, FrameStyle::Single};
  modes.Answer.Shown = 0;
  Dialog dialog{
      .Box = {{6, 10, 20, 70}, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{29},
      .Items = {FileNameField({8, 36}, names.Name), DirectoryField({11, 32}, names.Directory), modes},
      .Buttons = {OkButton({20, 12}), ViewDirectoryButton({20, 21}), CancelButton({20, 48}), HelpButton({20, 61})},
      .Captions = {{"CARD ENTRY", {6, 34}}, {"Select one of the following:", {14, 14}}},
      .Afterwards = afterwards,
      .FocusItem = focus,
  };
  const DialogResult result = DIALBOX(console, dialog);
  // The focus goes back to the caller, so the dialog can open next time on the item where it was
  // left.
  focus = dialog.FocusItem;
  return result;
}

void SplitsDialog(Console& console, const Event& event, std::string_view record) {
  const EventSettings& settings = event.Settings;
  // The bottom stays at row 22 and the top rises with the number of time groups: with 3 of them
  // the box starts at row 17.
  const int top = 20 - settings.TimeGroups();
  // The name of the first leg decides for all: when it is blank, the column gets no heading.
  const std::string legTitle = IsBlank(settings.LegName[0]) ? "" : "LEG:";
  // The widths in the heading put "LEG:" at position 6 and "NAME:" at 15, where SplitLine puts its
  // texts. Change them together.
  Dialog dialog{
      .Box = {{top, 4, 22, 56}, FrameStyle::Single, Window2(console)},
      .Buttons = {{"Continue", {22, 24}}},
      .Captions = {{" [ SPLITS ] ", {top - 1, 25}},
                   {"BIB: " + FitLeft(legTitle, 9) + FitLeft("NAME:", 26) + "SPLIT TIME:", {top, 5}}},
  };
  for (int leg = 1; leg <= settings.NumLegs; ++leg) {
    dialog.Captions.push_back({SplitLine(event, record, leg), {top + leg, 5}});
  }
  // With an interval start the final time gets a line of its own, just below the last leg.
  if (settings.IntervalStart) {
    const std::string finalTime(FieldOf(record, event.Layout.FinalTimeText()));
    dialog.Captions.push_back({"FINAL TIME:" + finalTime, {top + settings.NumLegs + 1, 22}});
  }
  DIALBOX(console, dialog);
}

MessageLines PaceMessage(Hundredths finalTime, const PaceSettings& pace) {
  // A time of zero or less has no pace, so PaceOf is not called for it.
  if (!finalTime.IsPositive()) {
    return {"", "   No final time has been entered. ", "To calculate pace, enter a final time."};
  }
  const Hundredths perUnit = PaceOf(finalTime, pace);
  // The two texts are trimmed on opposite sides, the seconds on the right and the clock time on
  // the left, so that both sit close to the words around them.
  const std::string seconds(TrimCtl(LeftAlignedSeconds(perUnit), Trim::Right));
  const std::string clock(TrimCtl(TimeText(perUnit), Trim::Left));
  const std::string unit = STRIP(pace.PaceUnit);
  return {"", "PACING =" + seconds + " seconds per " + unit, "       (" + clock + " per " + unit + ")"};
}

}  // namespace lapwell::entry
