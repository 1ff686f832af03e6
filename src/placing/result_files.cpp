/*
 * Writes a report out as text in memory, going through parts, sections and blocks in their order.
 * One form keeps just the quoted places and bib of each block; the other has headings, lines and
 * tabs.
 */
#include "placing/result_files.h"

#include "platform/code_page.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

void EndLines(std::string& bytes, int count) {
  for (int line = 0; line < count; ++line) bytes += "\r\n";
}

void AddQuotedLine(std::string& bytes, const std::vector<std::string>& items) {
  // The first item is known by its address, not its text, so equal items still get their commas:
  // 3, 3 and 104 become "3","3","104".
  for (const std::string& item : items) bytes += (&item == &items.front() ? "\"" : ",\"") + ExportText(item) + '"';
  EndLines(bytes, 1);
}

void AddLine(std::string& bytes, const ReportLine& line) {
  // Blanks at the right, which pad a column on the screen, would only stand before the next tab
  // here.
  for (const ReportItem& item : line) bytes.append(item.Tabs, '\t') += ExportText(TrimCtl(item.Text, Trim::Right));
  EndLines(bytes, 1);
}

void AddPart(std::string& bytes, const ReportPart& part, const BlockStyle& style) {
  // A line made from bare text has the default of one tab before it, unlike a section's heading,
  // which is added directly.
  for (const std::string& line : FramedHeading(part)) AddLine(bytes, {{line}});
  for (const ReportSection& section : part.Sections) {
    if (section.Heading) {
      EndLines(bytes, &section == &part.Sections.front() ? part.Style.InFile.First : part.Style.InFile.Later);
      bytes += ExportText(*section.Heading);
      EndLines(bytes, 1);
    }
    AddLine(bytes, {{part.ColumnHeadings}});
    for (const ReportBlock& block : section.Blocks) {
      for (const ReportLine& line : block.Lines) AddLine(bytes, line);
      EndLines(bytes, style.EmptyLinesInFile);
    }
  }
}

}  // namespace

std::string BibPlaceFileBytes(const Report& report) {
  std::string bytes;
  for (const ReportPart& part : report.Parts) {
    for (const ReportSection& section : part.Sections) {
      for (const ReportBlock& block : section.Blocks) AddQuotedLine(bytes, block.BibPlaceItems);
    }
  }
  return bytes;
}

std::string FullResultsFileBytes(const Report& report) {
  std::string bytes;
  for (const ReportPart& part : report.Parts) AddPart(bytes, part, report.Blocks);
  return bytes;
}

}  // namespace lapwell::placing
