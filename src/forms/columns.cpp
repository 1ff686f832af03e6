#include "forms/columns.h"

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
    case Computed: break;
  }
  return "";
}

MaskedField ColumnField(const Column& column, const EventSettings& settings) {
  using enum ColumnKind;
  const auto mask = [&](char code) { return std::string(column.ColWidth, code); };
  switch (column.Kind) {
    case Name:
    case Extra1:
    case Extra2:
    case Extra3: return {mask('?')};
    case Seconds: return {mask('@')};
    case Sex: return {mask('C'), settings.SexCat == SexCat::MenWomenAndMixed ? "MWX" : "MW"};
    case Class: return {mask('C'), ClassLetters(settings)};
    case TeamOrSolo: return {mask('C'), "TS"};
    default: return {mask('#')};
  }
}

}  // namespace lapwell
