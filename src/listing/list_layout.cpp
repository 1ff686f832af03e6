/*
 * Lays out the column titles and each entry's lines so that fields stand under their titles.
 * MakeColumnTitles builds the title line and notes the column where each kind begins; EntryLines
 * then places an entry's fields by those columns. All legs share one set of titles, so only the
 * line changes from leg to leg.
 */
#include "listing/list_layout.h"

#include "forms/status.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

constexpr int kTitleLineWidth = 79;
constexpr int kLeftMargin = 3;
constexpr int kAfterLegName = 13;

bool TakesColon(ColumnKind kind) { return kind == ColumnKind::Hours || kind == ColumnKind::Minutes; }

// `extra` counts from 1. The last extra column in use gets one more space after its label.
std::string ExtraTitle(const EventSettings& settings, int extra) {
  return settings.ColLabel[extra - 1] + (extra == settings.NumExtraCols ? " " : "");
}

std::string TitleOf(ColumnKind kind, const EventSettings& settings) {
  using enum ColumnKind;
  switch (kind) {
    case Bib: return "BIB #";
    case Name: return "       NAME            ";
    case Hours: return "HR";
    case Minutes: return "MN";
    case Seconds: return "SEC   ";
    case Extra1: return ExtraTitle(settings, 1);
    case Extra2: return ExtraTitle(settings, 2);
    case Extra3: return ExtraTitle(settings, 3);
    case Sex: return "SX";
    case Class: return "CL";
    case TeamOrSolo: return "TM";
    case Age: return "AGE ";
    case CategoryCode: return "CAT#";
    case TeamNumber: return "TEAM";
    case Computed: break;
  }
  return "";
}

// A line for each time group, with nothing on it but its leg's name. The start time has none, nor has an only leg.
std::vector<ScreenLine> NamedLines(const EventSettings& settings) {
  // An interval start adds an unnamed line above those of the legs.
  std::vector<ScreenLine> lines(settings.IntervalStart ? 1 : 0);
  for (int leg = 0; leg < settings.NumLegs; ++leg) {
    lines.push_back(settings.NumLegs > 1 ? ScreenLine{{settings.LegName[leg], kLeftMargin}} : ScreenLine{});
  }
  return lines;
}

}  // namespace

std::string EventTitle(const EventSettings& settings) {
  return CentreText("EVENT: " + settings.EventName + "    DATE: " + settings.EventDate);
}

ColumnTitles MakeColumnTitles(const Event& event) {
  const EventSettings& settings = event.Settings;
  const bool hasLegs = settings.NumLegs > 1;
  const int gap = hasLegs && settings.NumExtraCols > 0 ? 1 : 2;
  // With legs the line is filled to 12 characters, so the first title begins in column 13, after
  // the leg names. Without them it begins in column 3.
  ColumnTitles titles{FitLeft(hasLegs ? "   LEG" : "", (hasLegs ? kAfterLegName : kLeftMargin) - 1)};

  // Each kind gets its title where it first occurs, counted from the first leg's bib: a start time lies before that.
  for (const Column& column : event.Layout.Lead().subspan(event.Layout.Find(ColumnKind::Bib).value_or(0))) {
    if (titles.TitleColumn.contains(column.Kind)) continue;
    titles.TitleColumn[column.Kind] = static_cast<int>(titles.Line.size()) + 1;
    // Hours and minutes are followed by a single space, the place of the colon that EntryLines may
    // add.
    titles.Line += TitleOf(column.Kind, settings) + std::string(TakesColon(column.Kind) ? 1 : gap, ' ');
  }
  titles.Line = FitLeft(titles.Line, kTitleLineWidth);
  return titles;
}

std::vector<ScreenLine> EntryLines(const Event& event, const ColumnTitles& titles, std::string_view record) {
  std::vector<ScreenLine> lines = NamedLines(event.Settings);
  auto line = lines.begin();
  bool colon = false;  // From a time's first unit that is not 0.
  for (const Column& column : event.Layout.Lead()) {
    std::string text(FieldOf(record, column));
    // Hours 0 and minutes 5 give a colon after the minutes only; hours 1 and minutes 0 give one
    // after both. Any other column resets it, so the next time starts afresh.
    colon = TakesColon(column.Kind) && (colon || StrToInt(text) > 0);
    if (colon) text += ':';
    // `at` throws for a kind that has no title, so `titles` must have been made from the same
    // event.
    line->push_back({std::move(text), titles.TitleColumn.at(column.Kind)});
    // Seconds end a time group. After the last group the line stays, and takes the categories that
    // follow.
    if (column.Kind == ColumnKind::Seconds && line + 1 != lines.end()) ++line;
  }
  return lines;
}

}  // namespace lapwell::listing
