/*
 * Prints a report on paper, page by page and copy by copy. PrintReport drives a Printing object,
 * which goes from parts to sections to blocks and makes room before each of them. The line count
 * in the shared Printout decides when a page is full, so all output has to go through it. A false
 * result from any step travels up through PrintCopy and ends the job, further copies included.
 */
#include "placing/printed_report.h"

#include "forms/printout.h"
#include "forms/status.h"
#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

constexpr int kBlockRoom = 4;  // As SectionStyle::Room, for a block.
constexpr int kChangePaperRow = 12;

// Each step that gives a bool gives false when the operator has stopped the printing.
class Printing {
 public:
  Printing(Program& program, const Report& report, bool pausePerPage)
      : console_(program.Console),
        report_(report),
        pausePerPage_(pausePerPage),
        paper_(program.Printer, program.Shared.LinesPerPage) {}

  // Each part ends by filling its page, so the next part or copy begins on a fresh one.
  bool PrintCopy() {
    for (const ReportPart& part : report_.Parts) {
      PrintHeading(part);
      for (const ReportSection& section : part.Sections) {
        if (!PrintSection(part, section)) return false;
      }
      paper_.FillPage();
      if (!PrinterNewPage()) return false;
    }
    return true;
  }

  void Send() { paper_.Send(); }

 private:
  bool PrintSection(const ReportPart& part, const ReportSection& section) {
    if (section.Heading) {
      // The first section is told by its address, so `section` must be a reference into
      // part.Sections and not a copy.
      if (!MakeRoomForSection(part, &section == &part.Sections.front())) return false;
      paper_.Line(*section.Heading);
    }
    PrintColumnHeadings(part);
    for (const ReportBlock& block : section.Blocks) {
      // Esc is looked for between blocks, so a stop never cuts a block in two.
      if (!CheckPrintInterrupt() || !MakeRoomForBlock(part)) return false;
      PrintBlock(block);
    }
    return true;
  }

  bool MakeRoomForSection(const ReportPart& part, bool first) {
    const SectionStyle& style = part.Style;
    // A section on its own page gets the full heading, which also sets the page number back to 1.
    if (style.NewPageEach && !first) {
      if (!PrinterNewPage()) return false;
      PrintHeading(part);
      paper_.EmptyLines(2);
      return true;
    }
    // The gap is printed before the page is measured, so it counts towards the lines used.
    paper_.EmptyLines(first ? style.OnPaper.First : style.OnPaper.Later);
    if (first || !PageIsFull(style.Room)) return true;
    if (!PrinterNewPage()) return false;
    PrintPageHeader();
    return true;
  }

  bool MakeRoomForBlock(const ReportPart& part) {
    if (!PageIsFull(kBlockRoom)) return true;
    if (!PrinterNewPage()) return false;
    // Where each section has its own page, its further pages carry headers only if the style asks
    // for them. Otherwise the blocks simply run on.
    if (!part.Style.NewPageEach || part.Style.HeadersWithNewPage) {
      PrintPageHeader();
      PrintColumnHeadings(part);
    }
    return true;
  }

  bool PageIsFull(int room) const {
    return paper_.LinesPerPage() > 0 && paper_.LinesPerPage() - paper_.LineCount() <= report_.Blocks.BlockLines + room;
  }

  bool PrinterNewPage() {
    if (paper_.LinesPerPage() == 0) return true;
    if (!pausePerPage_) {
      paper_.FillPage();
      return true;
    }
    // The finished page has to be sent before the operator is asked to change the paper.
    paper_.Send();
    Bell(console_);
    ShowNotice(console_, "   CHANGE PAPER, THEN PRESS <ENTER>   ", kChangePaperRow);
    if (!EnterOrEsc(console_)) return false;
    ClearScreen(console_, kChangePaperRow);
    return true;
  }

  bool CheckPrintInterrupt() {
    if (!EscPressed(console_)) return true;
    ClearScreen(console_);
    ShowNotice(console_, " Printing Interrupted ", 8);
    // PrintReport skips its own Send after a stop, so the lines gathered so far are sent here.
    paper_.FillPage();
    paper_.Send();
    return false;
  }

  void PrintHeading(const ReportPart& part) {
    pageNumber_ = 1;
    paper_.EmptyLines(2);
    for (const std::string& line : FramedHeading(part)) paper_.Line(line);
  }

  void PrintPageHeader() {
    paper_.EmptyLines(2);
    // The number is raised first: the page with the heading is 1, and the first page header shows
    // 2.
    for (const std::string& line : report_.PageHeader(++pageNumber_)) paper_.Line(line);
    paper_.EmptyLines(2);
  }

  void PrintColumnHeadings(const ReportPart& part) {
    paper_.Line(part.ColumnHeadings);
    paper_.Line();
  }

  void PrintBlock(const ReportBlock& block) {
    for (const ReportLine& line : block.Lines) {
      // Items go to their own columns on the same line, and the Line call after the loop ends it.
      for (const ReportItem& item : line) paper_.PrintAt(item.Col, item.Text);
      paper_.Line();
    }
    paper_.EmptyLines(report_.Blocks.EmptyLinesOnPaper);
  }

  Console& console_;
  const Report& report_;
  const bool pausePerPage_;
  Printout paper_;
  int pageNumber_ = 1;
};

void PrintingBox(Console& console, const ReportManner& manner) {
  ClearScreen(console);
  ShowNotice(console, "       PRINTING       ", manner.PrintingRow);
  ShowNotice(console, " To stop print, press <ESC> ", manner.PrintingRow + 2);
}

void PrintingDoneBox(Console& console, const ReportManner& manner) {
  ClearScreen(console);
  ShowNotice(console, manner.PrintingDone, manner.PrintingRow);
}

}  // namespace

bool PrintReport(Program& program, const Report& report, const PrintOptions& options) {
  Console& console = program.Console;
  PrintingBox(console, report.Manner);
  Printing printing(program, report, options.PausePerPage);
  if (!printing.PrintCopy()) return false;
  // The first copy is printed before the loop, so a count of 0 or 1 still gives one copy, and the
  // notice starts at 2.
  for (int copy = 2; copy <= options.Copies; ++copy) {
    ShowNotice(console, " NUMBER OF COPIES SENT TO PRINTER:" + SignedText(copy) + " ",
               {report.Manner.PrintingRow + 4, 22});
    if (!printing.PrintCopy()) return false;
  }
  // Reached only when all copies are through; it sends what is still held back.
  printing.Send();
  PrintingDoneBox(console, report.Manner);
  return true;
}

}  // namespace lapwell::placing
