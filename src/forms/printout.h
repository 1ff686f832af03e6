// The printed page: lines collected into sheets, and sent to the printer as one job. Where a page breaks is the
// report's business.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace lapwell {

class Printout {
 public:
  // With a `linesPerPage` that is not positive there is one endless page.
  Printout(Printer& printer, int linesPerPage);

  int LinesPerPage() const { return job_.LinesPerPage; }

  // The lines that have been ended on this sheet.
  int LineCount() const { return static_cast<int>(sheet_.size()); }

  // These add to the open line. Columns count from 1; a text whose column has been passed follows at once.
  void Print(std::string_view text);
  void PrintAt(int column, std::string_view text);

  // Adds the text, and ends the line.
  void Line(std::string_view text = {});
  void EmptyLines(int count);

  // Ends an open line and the sheet, without filling it: the operator changes the paper.
  void EndSheet();

  // Ends an open line, and the sheet after filling it with empty lines. A sheet with nothing on it is left so. On an
  // endless page only the line is ended.
  void FillPage();

  // Ends the sheet, and hands the printer all that has not been sent; nothing is printed without this. A printer that
  // does not take it raises kErrPrinterFault, and it is dropped.
  void Send();

 private:
  Printer& printer_;
  PrintJob job_;
  PrintedPage sheet_;
  std::string line_;
};

}  // namespace lapwell
