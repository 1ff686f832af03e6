/*
 * Builds the sections of a report from placed entries, by calling the caller's block maker once
 * for each entry in the order given, and words the headings and prompts that go with them.
 */
#include "placing/report.h"

#include "forms/status.h"

namespace lapwell::placing {
namespace {

std::vector<ReportBlock> BlocksOf(std::span<const PlacedEntry> placed, const BlockMaker& blockOf) {
  std::vector<ReportBlock> blocks;
  blocks.reserve(placed.size());
  for (const PlacedEntry& entry : placed) blocks.push_back(blockOf(entry));
  return blocks;
}

}  // namespace

std::string NextPartText(std::string_view groupedBy) {
  return "End . . . To place racers by " + std::string(groupedBy) + ": <ENTER>.  To Cancel: <ESC>.";
}

std::vector<std::string> FramedHeading(const ReportPart& part) {
  const std::string first = CentreText(part.Heading[0]);
  const std::string second = CentreText(part.Heading[1]);
  if (part.Style.NewPageEach) return {first, second};
  const std::string stars(kRuleWidth, '*');
  // The heading takes four lines with the stars and two without, so a caller must go by the size
  // of what it gets.
  return {stars, first, second, stars};
}

std::vector<ReportSection> OverallSections(std::span<const PlacedEntry> placed, const BlockMaker& blockOf) {
  std::vector<ReportSection> sections;
  // There is one section even when nobody is placed; it then has no blocks.
  sections.push_back({std::nullopt, BlocksOf(placed, blockOf)});
  return sections;
}

std::vector<ReportSection> CategorySections(std::span<const PlacedCategory> categories, const CategoryScheme& scheme,
                                            const BlockMaker& blockOf) {
  std::vector<ReportSection> sections;
  // A category without members would give a heading with no blocks, which ReportSection rules out,
  // so the caller passes none.
  for (const auto& [code, members] : categories) {
    sections.push_back({scheme.HeadingOf(code), BlocksOf(members, blockOf)});
  }
  return sections;
}

}  // namespace lapwell::placing
