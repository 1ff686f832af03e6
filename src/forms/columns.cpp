/*
 * Gives each kind of entry column its heading, its typing rules and the line shown when its typing
 * is refused. ColumnField sets one mask character for each character of the column, and adds
 * either a list of letters or, for times, a test. That test is IsSoundTimeUnit, and HeldLine puts
 * the same limits into words, so the two must change together.
 */
#include "forms/columns.h"

#include "event/time_text.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

std::string ClassLetters(const EventSettings& settings) {
  std::string letters;
  for (int i = 0; i < settings.NumClasses; ++i) letters += UpCase(settings.ClassCode[i]);
  return letters;
}

}  // namespace

std::string ColumnName(ColumnKind kind, const EventSettings& settings) {
  using enum ColumnKind;
  switch (kind) {
    case Bib: return "BIB #";
    case Name: return "NAME";
    case Hours: return "HR";
    case Minutes: return "MIN";
    case Seconds: return "SEC";
    case Extra1: return settings.ColLabel[0];
    case Extra2: return settings.ColLabel[1];
    case Extra3: return settings.ColLabel[2];
    case Sex: return "SEX";
    case Class: return "CLASS";
    case TeamOrSolo: return "TEAM";
    case Age: return "AGE";
    case CategoryCode: return "CATEGORY #";
    case TeamNumber: return "TEAM #";
    // A computed column has no heading, and ends in the empty text below.
    case Computed: break;
  }
  return "";
}

MaskedField ColumnField(const Column& column, const EventSettings& settings) {
  using enum ColumnKind;
  const auto mask = [&](char code) { return std::string(column.ColWidth, code); };
  const auto time = [&](char code) {
    // The test keeps its own copy of the kind, because it is called after this function has
    // returned, when `column` may be gone.
    return MaskedField{
        .EntryMask = mask(code),
        .Accepts = [kind = column.Kind](std::string_view typed) { return IsSoundTimeUnit(kind, typed); },
    };
  };
  switch (column.Kind) {
    case Name:
    case Extra1:
    case Extra2:
    case Extra3: return {mask('?')};
    case Hours:
    case Minutes: return time('#');
    case Seconds: return time('@');
    // X can be typed only where the event has a mixed category.
    case Sex: return {mask('C'), settings.SexCat == SexCat::MenWomenAndMixed ? "MWX" : "MW"};
    case Class: return {mask('C'), ClassLetters(settings)};
    case TeamOrSolo: return {mask('C'), "TS"};
    default: return {mask('#')};
  }
}

// Only hours, minutes and seconds have a line, as IsSoundTimeUnit accepts whatever stands in the
// other kinds.
std::optional<std::string> HeldLine(ColumnKind kind) {
  const auto line = [](std::string_view rule) { return "  NOT SAVED: " + std::string(rule) + ".  Correct them.  "; };
  switch (kind) {
    case ColumnKind::Hours: return line("hours are whole numbers, such as 2 or 12");
    case ColumnKind::Minutes: return line("minutes are whole, 0 to 59, such as 5 or 05");
    case ColumnKind::Seconds: return line("seconds are 0 to 59.99, such as 7.25 or 07.25");
    default: return std::nullopt;
  }
}

}  // namespace lapwell
