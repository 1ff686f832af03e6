/*
 * Takes a report to the screen, the printer or a result file, and turns the operator's answers on
 * the way into a Leave. SendReport picks the route, and each route runs the parts' Confirm steps
 * before it finishes in AwaitEnd, unless a Leave or a failed printing ends it sooner. A Wait hides
 * whether the operator is at a prompt or in a pager, so the same loops can repeat either one.
 */
#include "placing/send_report.h"

#include "forms/file_names.h"
#include "forms/status.h"
#include "placing/printed_report.h"
#include "placing/result_files.h"
#include "placing/screen_report.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/files.h"

namespace lapwell::placing {
namespace {

// Shows something, and waits for the key that ends it.
using Wait = std::function<PagerExit()>;

// The prompt is copied into the closure, but the console is only referred to and must outlive it.
// Each call draws the prompt anew, since a leave dialog may have come in between.
Wait AtPrompt(Console& console, const Prompt& prompt) {
  return [&console, prompt] {
    ClearScreen(console, kScreenRows);
    ShowNotice(console, prompt.Text, {kScreenRows, prompt.Col});
    return EnterOrEsc(console) ? PagerExit::EnterAtEnd : PagerExit::EscAtEnd;
  };
}

Wait InPager(Console& console, const ReportPart& part, const BlockStyle& style) {
  // The pager is opened once, here, and kept in the closure, so a repeated wait goes on with the
  // same pager.
  return [&console, pager = OpenOnScreen(console, part, style)]() mutable { return RunPager(console, pager); };
}

// Nothing when the operator goes on to the next part.
std::optional<Leave> AwaitNextPart(Console& console, const Wait& wait) {
  while (wait() != PagerExit::EnterAtEnd) {
    if (const std::optional<Leave> leave = LeavePlacingDialog(console)) return leave;
  }
  return std::nullopt;
}

Leave AwaitEnd(Console& console, const Wait& wait, const ReportManner& manner) {
  // The wait stands first, so the end is shown even when EndAsksToLeave is set. Without that flag
  // only Esc within the pages asks; EnterAtEnd and EscAtEnd both start over.
  while (wait() == PagerExit::Esc || manner.EndAsksToLeave) {
    if (const std::optional<Leave> leave = LeavePlacingDialog(console)) return *leave;
  }
  return Leave::StartOver;
}

std::optional<Leave> Confirm(const ReportPart& part) { return part.Confirm ? part.Confirm() : std::nullopt; }

Leave ToScreen(Console& console, const Report& report) {
  // The return at the last part, known by its address, is what ends this loop, so Parts must not
  // be empty.
  for (const ReportPart* part = report.Parts.data();; ++part) {
    const Wait pages = InPager(console, *part, report.Blocks);
    if (const std::optional<Leave> leave = Confirm(*part)) return *leave;
    if (part == &report.Parts.back()) return AwaitEnd(console, pages, report.Manner);
    if (const std::optional<Leave> leave = AwaitNextPart(console, pages)) return *leave;
  }
}

Leave ToPrinter(Program& program, const Report& report, const PrintOptions& options) {
  // Every part is confirmed before printing starts, so leaving here puts nothing on paper.
  for (const ReportPart& part : report.Parts) {
    if (const std::optional<Leave> leave = Confirm(part)) return *leave;
  }
  if (!PrintReport(program, report, options)) return Leave::StartOver;
  return AwaitEnd(program.Console, AtPrompt(program.Console, report.Parts.back().AtEnd), report.Manner);
}

Leave ToFile(Program& program, const Report& report, const std::string& name, std::string_view bytes) {
  Console& console = program.Console;
  const ReportManner& manner = report.Manner;
  const ReportPart& last = report.Parts.back();
  ClearScreen(console);
  const std::string label = "SENDING RESULTS TO THE FILE: ";
  // The label's 29 characters and the closing blank are taken off the screen width; the name gets
  // the rest.
  const std::string shown = FittedName(SpeltAsOnDisk(program.Disks, name), kScreenCols - label.size() - 1);
  ShowNotice(console, label + shown + " ", manner.FileRow);
  for (const ReportPart& part : report.Parts) {
    if (const std::optional<Leave> leave = Confirm(part)) return *leave;
    // The last part's prompt is held back until the file has been written.
    if (&part == &last || !manner.FileWaitsBetweenParts) continue;
    if (const std::optional<Leave> leave = AwaitNextPart(console, AtPrompt(console, part.AtEnd))) return *leave;
  }
  Check(ReplaceFile(program.Disks, name, bytes), kErrDiskFull);
  if (last.MarksEnd) VidPrint(console, kEndMark, {manner.FileRow + 2, kEndMarkCol}, Colour::MainScreen);
  return AwaitEnd(console, AtPrompt(console, last.AtEnd), manner);
}

}  // namespace

Leave SendReport(Program& program, const Report& report, const PlacingOptions& options, std::string_view fileName) {
  const std::string name(fileName);
  switch (options.Output) {
    case Destination::Printer: return ToPrinter(program, report, options.Print);
    case Destination::BibPlaceFile: return ToFile(program, report, name + ".TXT", BibPlaceFileBytes(report));
    case Destination::FullResultsFile: return ToFile(program, report, name + ".ASC", FullResultsFileBytes(report));
    case Destination::Screen: break;
  }
  return ToScreen(program.Console, report);
}

}  // namespace lapwell::placing
