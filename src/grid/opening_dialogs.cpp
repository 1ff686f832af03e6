/*
 * Asks what the grid is to edit and writes the answers into GridChoice. EntryModeDialog takes the
 * file names and the mode; TimeEntrySetupDialog settles the bib column, the time number and the
 * kind of time file, and leaves out a question that the event has already decided. Its questions
 * are nested loops, so Cancel in one brings back the one before. LastPicked carries the picked
 * list items from one call to the next.
 */
#include "grid/opening_dialogs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "forms/questions.h"
#include "toolkit/text.h"

namespace lapwell::grid {
namespace {

// The position of the item that was picked, from 1; nothing after Cancel.
std::optional<int> PickItem(Console& console, const std::vector<std::string>& items, std::string& picked,
                            const std::vector<std::string>& question, HelpPage help) {
  // The last item is found by its text and not its position, so Final Time is offered again for an
  // event with more or fewer legs. The dialog points to this list, and the choice is read back
  // from it.
  PickList list{.ListItems = items,
                .TopLeft = {9, 44},
                .Bottom = 14,
                .Colours = Window2(console),
                .ListChoice = static_cast<int>(std::ranges::find(items, picked) - items.begin())};
  Dialog dialog{
      .Box = {{8, 20, 17, 62}, FrameStyle::Single, Window2(console)},
      .HelpTopic = help,
      .List = &list,
      .Buttons = OkCancelHelp(17, 26, 34, 46),
      .Captions = Stacked({9, 22}, question),
  };
  if (DIALBOX2(console, dialog) != DialogResult::Ok) return std::nullopt;
  picked = items[list.ListChoice];
  return list.ListChoice + 1;
}

// Padded to one width for the list; BibChoiceName strips the blanks.
constexpr std::array<std::string_view, 8> kBibItems{"First bib  ", "Second bib ", "Third bib  ", "Fourth bib ",
                                                    "Fifth bib  ", "Sixth bib  ", "Seventh bib", "Eighth bib "};

bool AskBibColumn(Console& console, const EventSettings& settings, GridChoice& choice, LastPicked& picked) {
  // NumLegs may be no more than 8, the number of names in the table.
  std::vector<std::string> items(kBibItems.begin(), kBibItems.begin() + settings.NumLegs);
  const std::optional<int> item =
      PickItem(console, items, picked.Bib, {"Which bib number do", "you wish to use", "for time entry:"}, HelpPage{19});
  if (item) choice.BibColumn = *item;
  return item.has_value();
}

bool AskTimeNumber(Console& console, const EventSettings& settings, GridChoice& choice, LastPicked& picked) {
  std::vector<std::string> items;
  if (settings.IntervalStart) items.emplace_back("Interval Time");
  // The last leg has no item of its own, as its end is the final time. The answer is the position
  // in the list: with an interval start and three legs, Interval Time is 1, legs 1 and 2 are 2 and
  // 3, and Final Time is 4.
  for (int leg = 1; leg < settings.NumLegs; ++leg) items.push_back("Time of leg" + SignedText(leg));
  items.emplace_back(kFinalTimeItem);
  const std::optional<int> item =
      PickItem(console, items, picked.Time, {"Which leg will you", "be entering times", "for:"}, HelpPage{20});
  if (item) choice.TimeNumber = *item;
  return item.has_value();
}

bool AskTimeFileKind(Console& console, GridChoice& choice) {
  Dialog dialog{
      .Box = {{9, 25, 15, 57}, FrameStyle::Single, Window2(console)},
      .HelpTopic = HelpPage{21},
      .Items = {OptionGroup{Stacked({11, 29}, {"Regular Time File", "Auto Placing Time File"}), choice.AutoPlacing}},
      .Buttons = OkCancelHelp(15, 27, 35, 47),
      .Captions = {{"Select one of the following:", {10, 27}}},
  };
  return DIALBOX2(console, dialog) == DialogResult::Ok;
}

bool AskTimeFile(Console& console, const EventSettings& settings, GridChoice& choice, LastPicked& picked) {
  if (settings.TimeGroups() == 1) {
    choice.TimeNumber = 1;
    return AskTimeFileKind(console, choice);
  }
  while (AskTimeNumber(console, settings, choice, picked)) {
    // Final Time is the last item, so its position equals the number of time groups.
    const bool isFinal = choice.TimeNumber == settings.TimeGroups();
    // Clears what an earlier answer may have left, since auto placing is offered for the final
    // time alone.
    if (!isFinal) choice.AutoPlacing = false;
    if (!isFinal || AskTimeFileKind(console, choice)) return true;
  }
  return false;
}

}  // namespace

DialogResult EntryModeDialog(Console& console, FilingNames& names, GridChoice& choice, OpeningFocus focus,
                             Afterwards afterwards) {
  const OptionGroup modes{Stacked({16, 19}, {"Name, Bib and/or Category Entry", "Time Entry & Create Time File",
                                             "All (Name, Bib, Categories & Time Entry)"}),
                          choice.Mode, FrameStyle::Single};
  // OpeningFocus counts along Items: the file name is 1, the directory 2 and the modes 3. A field
  // added or moved here needs the same change in that enum.
  Dialog dialog{
      .Box = {{5, 10, 21, 70}, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{18},
      .Items = {FileNameField({8, 36}, names.Name), DirectoryField({11, 32}, names.Directory), modes},
      .Buttons = {OkButton({21, 12}), ViewDirectoryButton({21, 21}), CancelButton({21, 48}), HelpButton({21, 61})},
      .Captions = {{"SPREADSHEET ENTRY", {5, 32}}, {"Select one of the following entry modes:", {14, 14}}},
      .Afterwards = afterwards,
      .FocusItem = static_cast<int>(focus),
  };
  const DialogResult result = DIALBOX2(console, dialog);
  // A mode without times keeps nothing but the mode itself, so no bib column, time number or auto
  // placing from an earlier choice stays behind. This is done whatever the result.
  if (!choice.EditsTimes()) choice = {choice.Mode};
  return result;
}

bool YesNoBox(Console& console, Question question) {
  const YesNoQuestion toMain{"            Return to Main Menu?", Window2(console), 13, 19};
  const YesNoQuestion reindex{"Do you wish to reindex the file?", Window2(console), 13, 24};
  // Each value other than Reindex gets the main menu text, so a new Question needs its own case
  // here.
  return AskYesNo(console, question == Question::Reindex ? reindex : toMain) == YesNo::Yes;
}

// Answers go into `choice` as they are given, so it may hold some of them even when this returns
// false.
bool TimeEntrySetupDialog(Console& console, const EventSettings& settings, GridChoice& choice, LastPicked& picked) {
  if (!HasBibPerLeg(settings)) {
    choice.BibColumn = 1;
    return AskTimeFile(console, settings, choice, picked);
  }
  while (AskBibColumn(console, settings, choice, picked)) {
    if (AskTimeFile(console, settings, choice, picked)) return true;
  }
  return false;
}

std::string BibChoiceName(int bibColumn) {
  // Keeps the index inside the table: 2 gives "Second bib" from element 1, while 0 or 9 is written
  // as a number.
  if (bibColumn < 1 || bibColumn > std::ssize(kBibItems)) return "bib" + SignedText(bibColumn);
  return STRIP(kBibItems[bibColumn - 1]);
}

void OtherBibBox(const Reporter& reporter, const EventSettings& settings, int fileBibColumn) {
  // Decides whether the file's column can be chosen at all. A file for column 3 is called the
  // "Third bib" file in an event of four legs with a bib for each; where there is one bib column,
  // the second box appears.
  const int bibColumns = HasBibPerLeg(settings) ? settings.NumLegs : 1;
  if (fileBibColumn >= 1 && fileBibColumn <= bibColumns) {
    ErrorBox(reporter,
             {"This time file holds the times typed", "for the " + BibChoiceName(fileBibColumn) + ".  To see or add",
              "to them, choose that bib.  The files", "are left as they are."},
             HelpPage{19});
  } else {
    ErrorBox(reporter,
             {"This time file is for a bib column", "that the event does not have, so its",
              "times cannot be given to entrants.", "The files are left as they are."},
             HelpPage{19});
  }
}

bool ConfirmAutoPlacing(const Reporter& reporter) {
  Bell(reporter.Console);
  return RetryBox(reporter,
                  {"WARNING! Auto Placing is not recommended", "with an interval start event unless all",
                   "start times are the same.  To turn off", "Auto Placing, select Start Over, below."},
                  RetryButtons::WithContinue) == RetryChoice::Continue;
}

}  // namespace lapwell::grid
