/*
 * Prints the list of entries page by page and lets the operator break it off. PrintList writes the
 * headers and entries to one Printout, whose line count decides when ListPageBreak is due. A
 * LeaveChoice that comes back from a pause or from StopPrinting ends the printing and is handed on
 * to the caller, while an empty result means to carry on. ShowPrintingCompleted is for after the
 * last copy.
 */
#include "listing/printed_list.h"

#include "forms/printer_dialogs.h"
#include "forms/printout.h"
#include "forms/status.h"
#include "listing/dialogs.h"
#include "listing/list_layout.h"
#include "listing/screen_list.h"
#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

// No empty line follows the titles here, because PrintList starts one before the first entry.
// ListPageHeader is called after that step and so ends with its own.
void FirstPageHeader(Printout& paper, const EventSettings& settings, const ColumnTitles& titles) {
  paper.EmptyLines(2);
  paper.Line(CentreText("LIST OF ENTRIES"));
  paper.Line(EventTitle(settings));
  paper.EmptyLines(2);
  paper.Line(titles.Line);
}

void ListPageHeader(Printout& paper, const EventSettings& settings, const ColumnTitles& titles, int page) {
  paper.EmptyLines(2);
  paper.Line("Page" + SignedText(page) + " ");
  paper.Line(settings.EventName + "  " + settings.EventDate);
  paper.Line();
  paper.Line(titles.Line);
  paper.Line();
}

// Two lines are kept free below an entry, so that the end of the list always fits after it.
bool HasRoomForEntry(const Printout& paper, const EventSettings& settings) {
  // With 60 lines to a page and three time groups, an entry still fits when 55 lines are used: 55
  // + 3 + 2 = 60. A page length of 0 means that there is always room.
  return paper.LinesPerPage() == 0 || paper.LineCount() + settings.TimeGroups() + 2 <= paper.LinesPerPage();
}

// Whatever follows an entry begins with a line end. An entry of one line is therefore left open, and only longer ones
// get an empty line between them.
void PrintEntry(Printout& paper, const std::vector<ScreenLine>& lines) {
  for (const ScreenLine& line : lines) {
    for (const ScreenItem& item : line) paper.PrintAt(item.Col, item.Text);
    if (lines.size() > 1) paper.Line();
  }
}

// Nothing when the paper has been changed.
std::optional<LeaveChoice> AwaitPaper(Console& console) {
  constexpr std::string_view kPrompt = " CHANGE PAPER, THEN PRESS <ENTER> ";
  constexpr int kRow = 12;
  const HiddenCursor afterwards(console);
  Bell(console);
  ShowNotice(console, kPrompt, kRow);
  for (;;) {
    // Set in every turn, since the dialog may have been on the screen in between. The cursor
    // stands just after the prompt.
    Cursor(console) = {.At = {kRow, CentreColumn(kPrompt) + static_cast<int>(kPrompt.size())}, .Visible = true};
    if (EnterOrEsc(console)) break;
    // Esc brings up the dialog, and Cancel there goes back to waiting for the paper.
    if (const LeaveChoice choice = AfterListDialog(console); choice != LeaveChoice::Cancel) return choice;
  }
  ClearScreen(console, kRow);
  return std::nullopt;
}

// Nothing when the next page may be printed.
std::optional<LeaveChoice> ListPageBreak(Console& console, Printout& paper, bool pausePerPage) {
  if (!pausePerPage) {
    paper.FillPage();
    return std::nullopt;
  }
  // The finished page is sent before the prompt appears, so that the paper is not changed while
  // lines of it are still held back.
  paper.Send();
  return AwaitPaper(console);
}

LeaveChoice StopPrinting(Console& console, Printout& paper) {
  ClearScreen(console);
  ShowNotice(console, " Printing Interrupted ", 7);
  paper.FillPage();
  paper.Send();
  return AskUntilLeft(console);
}

}  // namespace

std::optional<LeaveChoice> PrintList(Program& program, const Event& event, const EntryList& list, bool pausePerPage) {
  Console& console = program.Console;
  ShowNotice(console, " PRINTING ", 8);
  ShowNotice(console, " To stop print, press <ESC> ", 10);

  const ColumnTitles titles = MakeColumnTitles(event);
  Printout paper(program.Printer, program.Shared.LinesPerPage);
  FirstPageHeader(paper, event.Settings, titles);
  int page = 1;
  for (int position = 0; position < list.Count(); ++position) {
    // Esc is looked for between entries, so an entry once begun is printed whole.
    if (EscPressed(console)) return StopPrinting(console, paper);
    // Ends the open line of a one-line entry, or leaves an empty line after a longer one. It comes
    // before the test for room so that it is counted.
    paper.Line();
    if (!HasRoomForEntry(paper, event.Settings)) {
      // The page has already been sent by then, so leaving from the pause needs no StopPrinting.
      if (const std::optional<LeaveChoice> left = ListPageBreak(console, paper, pausePerPage)) return left;
      ListPageHeader(paper, event.Settings, titles, ++page);
    }
    PrintEntry(paper, EntryLines(event, titles, list.Record(position)));
  }
  // This line and the next are the two that HasRoomForEntry keeps free.
  paper.Line();
  paper.Line("    END.  Number of Entries Listed: " + SignedText(list.Count()) + " ");
  paper.FillPage();
  paper.Send();
  return std::nullopt;
}

LeaveChoice ShowPrintingCompleted(Console& console, int entriesListed) {
  ClearScreen(console);
  ShowNotice(console, " PRINTING COMPLETED ", 10);
  ShowNotice(console, EndPrompt(entriesListed).Text, {kScreenRows, 1});
  // Enter and Esc both lead on to the question, so the result of the wait is not used.
  return AskUntilLeft(console, [&] { EnterOrEsc(console); });
}

}  // namespace lapwell::listing
