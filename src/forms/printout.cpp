/*
 * Gathers text in three stages, an open line, an open sheet and the finished pages, and Send
 * passes the pages to the printer.
 */
#include "forms/printout.h"

#include <algorithm>
#include <utility>

#include "toolkit/failure.h"

namespace lapwell {

Printout::Printout(Printer& printer, int linesPerPage)
    : printer_(printer), job_{.LinesPerPage = std::max(linesPerPage, 0)} {}

void Printout::Print(std::string_view text) { line_ += text; }

void Printout::PrintAt(int column, std::string_view text) {
  // Padding an open "abc" for column 10 makes it 9 characters long, so the text begins in column
  // 10.
  if (std::ssize(line_) < column) line_.resize(column - 1, ' ');
  Print(text);
}

void Printout::Line(std::string_view text) {
  Print(text);
  sheet_.push_back(std::exchange(line_, {}));
}

void Printout::EmptyLines(int count) {
  for (int line = 0; line < count; ++line) Line();
}

void Printout::EndSheet() {
  if (!line_.empty()) Line();
  if (!sheet_.empty()) job_.Pages.push_back(std::exchange(sheet_, {}));
}

void Printout::FillPage() {
  if (!line_.empty()) Line();
  if (LinesPerPage() == 0 || sheet_.empty()) return;
  EmptyLines(LinesPerPage() - LineCount());
  EndSheet();
}

void Printout::Send() {
  EndSheet();
  // The pages are moved out before printing, so a failed job is not sent again with the next.
  const PrintJob job{std::exchange(job_.Pages, {}), LinesPerPage()};
  if (!job.Pages.empty() && !printer_.Print(job)) Raise(kErrPrinterFault);
}

}  // namespace lapwell
