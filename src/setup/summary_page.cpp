/*
 * Runs the summary page as a loop that builds the lines from the settings, draws them, reads one
 * key and acts on it. The question screens change the settings in place, so the next round shows
 * the new answers without any further bookkeeping. A new file name goes to the shared block
 * instead, and the path of an event to be replaced travels back through `replaced`. F5 and Esc
 * both leave the changes where they are, and only the returned value tells them apart.
 */
#include "setup/summary_page.h"

#include <algorithm>

#include "forms/filing.h"
#include "setup/answer_checks.h"
#include "setup/flow_dialogs.h"
#include "setup/kept_settings.h"
#include "setup/list_editor.h"
#include "setup/overwriting.h"
#include "setup/question_screens.h"
#include "setup/settings_printout.h"
#include "setup/summary_lines.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/storage/files.h"
#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

constexpr Rect kInterior{2, 2, 24, 79};
constexpr Position kFirstLine{7, 4};
// Columns 4 to 79 give 76 characters; longer text is cut there so that it stays off the frame.
constexpr int kLineWidth = kInterior.Right - kFirstLine.Col + 1;

void DrawHeadings(Console& console) {
  constexpr Colour kText = Colour::MainScreen;
  WINDOW(console, {kInterior, FrameStyle::Single, console[kText]});
  VidPrint(console, "                     PRELIMINARY INFORMATION -- SUMMARY PAGE                  ", {2, 2}, kText);
  VidPrint(console, " Review the information below. If you need to make changes, press the letter  ", {3, 2}, kText);
  VidPrint(console, " in bold or move the highlight & press <ENTER>. Press F5 if everything is OK. ", {4, 2}, kText);
  VidPrint(console, SeparatorLine(FrameStyle::Single, kInterior.Width()), {5, 1}, kText);
  VidPrint(console, "    <F4>=To make a printed copy of the above values.    <F5>=Save & Move on.    ", {25, 1},
           Colour::InfoLine);
}

void DrawPage(Console& console, const std::vector<SummaryLine>& lines, int highlighted) {
  DrawHeadings(console);
  int longest = 0;
  // The bar is as long for a short line as for the longest, hint included, so it keeps its size as
  // it moves. Extra rows are not measured. If the longest line has 50 characters, they fill
  // columns 4 to 53 and the bar runs from 3 to 54.
  for (const SummaryLine& line : lines) longest = std::max(longest, static_cast<int>((line.Text + line.Hint).size()));
  const int barRight = std::min(kFirstLine.Col + longest, kInterior.Right);

  int row = kFirstLine.Row;
  // Moves `row` on with each row printed. Since extra rows take part too, a line's row cannot be
  // worked out from its index.
  const auto print = [&](const std::string& text) {
    VidChars(console, text.substr(0, kLineWidth), {row++, kFirstLine.Col});
  };
  for (int line = 0; line < std::ssize(lines); ++line) {
    if (line == highlighted) AttrBox(console, {row, kFirstLine.Col - 1, row, barRight}, Colour::Blanks);
    // Must follow the bar, which covers the letter's cell as well and would otherwise wipe out its
    // colour.
    AttrBox(console, {row, kFirstLine.Col, row, kFirstLine.Col}, line == highlighted ? Colour::Bold2 : Colour::Bold1);
    print(lines[line].Text + lines[line].Hint);
    std::ranges::for_each(lines[line].ExtraRows, print);
  }
}

// Whether the event may take that name. It may take another event's after the operator agrees to replace that one.
bool MayFileUnder(const Program& program, const std::string& fileName, std::string& replaced) {
  // The event's own files are already there under this name, so asking about them would be a false
  // alarm.
  if (IsSameEvent(program.Disks, fileName, program.Shared.FileName)) return true;
  for (;;) {
    const FileResult<bool> taken = NameIsTaken(program.Disks, fileName);
    if (!taken.Failed()) {
      if (!taken.Value) return true;
      if (!MayReplaceExistingFile(program.Reporter)) return false;
      replaced = ReplacedEvent(program.Disks, fileName);
      return true;
    }
    // Shown here, since the error handler would lead away from the page and its unsaved changes.
    if (ShowError(program.Reporter, FileError(taken.Code)) != RetryChoice::TryAgain) return false;
  }
}

// Works on a copy of the filing, so a cancelled dialog leaves the shared block as it was. After a
// refused name the loop shows the dialog again with what the operator typed. The length is checked
// first, before the disk is asked about the name.
void AskNewName(Program& program, std::string& replaced) {
  FilingNames names = CurrentFiling(program.Shared);
  while (SetupFilingDialog(program.Console, names, FilingForm::Summary) == DialogResult::Ok) {
    if (!LeavesRoomBeside(names.Name)) {
      ShowError(program.Reporter, kErrNameTooLong);
    } else if (MayFileUnder(program, AsDirName(names.Directory) + names.Name, replaced)) {
      return TakeFiling(program.Shared, names, Extension::Keep);
    }
  }
}

// However its screen ends, the operator comes back to the page.
void OpenLine(Program& program, EventSettings& settings, const SummaryLine& line, std::string& replaced) {
  switch (line.Opens) {
    case Question::Filing: AskNewName(program, replaced); break;
    case Question::LegNames: LegNamesDialog(program.Console, settings, line.FocusItem); break;
    case Question::EntryBlanks: EntryBlanksDialog(program.Console, settings, line.FocusItem); break;
    case Question::Categories: AskCheckedCategories(program.Reporter, settings, line.FocusItem); break;
    case Question::Basics:
      AskCheckedBasics(program.Reporter, settings, line.FocusItem);
      // The basics include the question on team scoring, which decides whether the list holds
      // teams or categories. A change of answer can therefore leave a list of the other kind
      // behind.
      DropForeignList(settings);
      break;
    case Question::TeamScoring: {
      // The dialog asks for this, but the page makes no use of the answer.
      AutoNumbering unused;
      TeamScoringDialog(program.Console, settings, unused, line.FocusItem);
      DropForeignList(settings);
      break;
    }
  }
}

void EditList(Console& console, EventSettings& settings) {
  AutoNumbering off;
  // Tested on the settings as asked, not as saved. Teams that have no number yet can thus be
  // opened here and given one, though a save would drop them. When no list is offered, F2 does
  // nothing.
  if (ListOffered(settings)) CategoryListEditor(console, settings, off);
}

// The mouse's left button is Enter, and its right one Esc.
Key ReadPageKey(Console& console) {
  const KeyOrClick input = WaitKeyOrClick(console, console.Settings.MouseOn);
  if (input.Key != KeyName::None) return AsCursorKey(input.Key);
  // With no key and no left press, what ended the wait is taken as the right button.
  return KeyOf(input.LeftPresses > 0 ? KeyName::Enter : KeyName::Esc);
}

}  // namespace

SummaryEnd SetupSummary(Program& program, EventSettings& settings, PrintOptions& print, std::string& replaced) {
  using enum KeyName;
  int highlighted = 0;
  for (;;) {
    const std::vector<SummaryLine> lines = SummaryLines(settings, CurrentFiling(program.Shared));
    const int count = static_cast<int>(lines.size());
    // An answer can take lines away, such as the names of legs once they are no longer named, and
    // leave the highlight past the end.
    if (highlighted >= count) highlighted = 0;
    DrawPage(program.Console, lines, highlighted);

    const Key key = ReadPageKey(program.Console);
    switch (key.Name()) {
      case Down: highlighted = (highlighted + 1) % count; break;
      // Adding count - 1 steps back without going below zero: with 12 lines, 0 becomes 11.
      case Up: highlighted = (highlighted + count - 1) % count; break;
      case Home: highlighted = 0; break;
      case End: highlighted = count - 1; break;
      case Enter: OpenLine(program, settings, lines[highlighted], replaced); break;
      case F2: EditList(program.Console, settings); break;
      case F4: PrintSettings(program, settings, print); break;
      case F5: return SummaryEnd::Save;
      case Esc: return SummaryEnd::Exit;
      default:
        // 'c' and 'C' both give 2, the third line. Characters before 'A' give a negative number,
        // and letters past the last line are too large, so neither does anything.
        if (const int lettered = UpCase(key.Char()) - 'A'; lettered >= 0 && lettered < count) {
          highlighted = lettered;
          // Drawn again so that the bar is on the chosen line before its question screen opens.
          // Enter needs no such step, as the bar is already there.
          DrawPage(program.Console, lines, highlighted);
          OpenLine(program, settings, lines[highlighted], replaced);
        }
    }
  }
}

}  // namespace lapwell::setup
