// The seam between the programs and the printer.
#pragma once

#include <string>
#include <vector>

namespace lapwell {

// The lines of one report page in code page 437, with the empty lines that fill it.
using PrintedPage = std::vector<std::string>;

// All that is printed in one go: a whole printout, or the part of it before a change of paper.
struct PrintJob {
  std::vector<PrintedPage> Pages;
  int LinesPerPage = 0;  // 0 for no pagination.
};

class Printer {
 public:
  virtual ~Printer() = default;

  // Whether a job would be accepted now. Sends nothing.
  virtual bool IsReady() = 0;

  // False for a printer fault: the job was not taken, or not all of it.
  [[nodiscard]] virtual bool Print(const PrintJob& job) = 0;

  // Whether the lines go to an ordinary file, so that a fault is the disk's and not a printer's.
  virtual bool IsFile() const { return false; }
};

// Whether printer `port` can take output. The machine's printer is number 1; nothing is attached to the others.
inline bool PrinterReady(Printer& printer, int port = 1) { return port == 1 && printer.IsReady(); }

}  // namespace lapwell
