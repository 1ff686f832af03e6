#include "setup/settings_printout.h"

#include "forms/printout.h"
#include "setup/kept_settings.h"
#include "setup/summary_lines.h"
#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

constexpr int kBottomMargin = 9;
constexpr int kSecondEntryShift = 36;  // Columns from the first entry of a line to the second.

// One copy on its way to the printer.
struct Copy {
  lapwell::Console& Console;
  const EventSettings& Settings;
  bool PausePerPage = false;
  Printout Paper;
  int Page = 1;
};

void PrintHeading(Printout& paper, std::string_view first, std::string_view second) {
  paper.EmptyLines(2);
  paper.Line(first);
  paper.Line(second);
  paper.EmptyLines(2);
}

// False when the operator gives up.
bool AwaitNewSheet(Console& console) {
  const HiddenCursor restored(console);
  VidPrint(console, "CHANGE PAPER, THEN PRESS <ENTER>", {24, 24}, Colour::MainScreen);
  Cursor(console) = {.At = {24, 56}, .Visible = true};
  const bool goOn = EnterOrEsc(console);
  VidPrint(console, std::string(78, ' '), {24, 2}, Colour::MainScreen);
  return goOn;
}

// Ends a line of the list, and the page if it is then full. False when the operator ends the printout there.
bool EndListLine(Copy& copy) {
  Printout& paper = copy.Paper;
  paper.Line();
  if (paper.LinesPerPage() == 0 || paper.LineCount() < paper.LinesPerPage() - kBottomMargin) return true;
  if (copy.PausePerPage) {
    paper.Line();
    paper.Send();
    if (!AwaitNewSheet(copy.Console)) return false;
  } else {
    paper.FillPage();
  }
  PrintHeading(paper, "Preliminary Values:  " + copy.Settings.EventName + ", " + copy.Settings.EventDate,
               "Page " + SignedText(++copy.Page) + " ");
  return true;
}

bool PrintAges(Copy& copy) {
  Printout& paper = copy.Paper;
  paper.Line();
  paper.Line("   Age Categories & Labels:");
  paper.Line("             RANGE               LABEL");
  for (int entry = 0; entry < copy.Settings.NumCat; ++entry) {
    const AgeCategory& age = copy.Settings.CatList.Ages[entry];
    paper.Print("         From " + age.AgeFrom + " to " + age.AgeTo + "      " + age.AgeLabel);
    if (!EndListLine(copy)) return false;
  }
  return true;
}

bool PrintCodes(Copy& copy, bool teams) {
  Printout& paper = copy.Paper;
  paper.Line();
  paper.Line(teams ? "   Team Numbers & Names:" : "   Code Numbers & Categories:");
  for (const int shift : {0, kSecondEntryShift}) {
    paper.PrintAt(7 + shift, teams ? "Team Number" : "Code Number");
    paper.PrintAt(22 + shift, teams ? "Team Name" : "Category");
  }
  paper.Line();

  const int count = copy.Settings.NumCat;
  for (int entry = 0; entry < count; ++entry) {
    const CodedCategory& coded = copy.Settings.CatList.Codes[entry];
    const bool second = entry % 2 == 1;
    paper.PrintAt(11 + (second ? kSecondEntryShift : 0), coded.CatCode);
    paper.PrintAt(18 + (second ? kSecondEntryShift : 0), coded.CatName);
    if ((second || entry == count - 1) && !EndListLine(copy)) return false;
  }
  return true;
}

bool PrintList(Copy& copy) {
  const CatListType type = WantedListType(copy.Settings);
  if (type == CatListType::None || copy.Settings.NumCat > kCategoryLimit) return true;
  if (type == CatListType::Ages) return PrintAges(copy);
  return copy.Settings.NumCat == 0 || PrintCodes(copy, type == CatListType::Teams);
}

// False when the operator wants no more.
bool PrintCopy(Program& program, const EventSettings& settings, const std::vector<SummaryLine>& lines,
               bool pausePerPage) {
  if (!AwaitPrinter(program)) return false;
  Copy copy{program.Console, settings, pausePerPage, {program.Printer, program.Shared.LinesPerPage}};
  PrintHeading(copy.Paper, "PRELIMINARY INFORMATION FOR:", settings.EventName + "   " + settings.EventDate);
  for (const SummaryLine& line : lines) {
    copy.Paper.Line(line.Text);
    for (const std::string& row : line.ExtraRows) copy.Paper.Line(row);
  }
  if (!PrintList(copy)) return false;
  copy.Paper.FillPage();
  copy.Paper.Send();
  return true;
}

}  // namespace

void PrintSettings(Program& program, const EventSettings& settings, PrintOptions& options) {
  if (PrinterSetupDialog(program, Window1(program.Console), options) != DialogResult::Ok) return;

  // The list as the save keeps it: it may have been asked for, or made longer, without a visit to its editor, and
  // its entries without a number are left out.
  const EventSettings saved = AsSaved(settings);
  const std::vector<SummaryLine> lines = SummaryLines(settings, CurrentFiling(program.Shared));
  for (int printed = 1; PrintCopy(program, saved, lines, options.PausePerPage); ++printed) {
    if (printed >= options.Copies || EscPressed(program.Console)) return;
  }
}

}  // namespace lapwell::setup
