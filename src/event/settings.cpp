/*
 * Makes the operator's answers agree and keeps the category list in step with them. WantedListType
 * decides which list applies, and the other functions go by its answer. ReconcileSettings settles
 * the flags, FitCatList shapes the list for them, and TrimCatList calls FitCatList before it cuts
 * the list down to what is saved.
 */
#include "event/settings.h"

#include <algorithm>

#include "toolkit/text.h"

namespace lapwell {
namespace {

// Only grows the list, so entries beyond `count` survive if the number is lowered and raised
// again. The comparison looks at the first field alone, but the whole entry is replaced.
template <class Entry>
void FitEntries(std::vector<Entry>& entries, int count, std::string Entry::*firstField) {
  if (std::ssize(entries) < count) entries.resize(count);
  std::ranges::replace(entries, std::string(), Entry{}, firstField);
}

}  // namespace

CatListType WantedListType(const EventSettings& settings) {
  if (settings.AgeCat) return CatListType::Ages;
  if (settings.DesignOwn) return CatListType::DesignOwn;
  return settings.TeamsNamed ? CatListType::Teams : CatListType::None;
}

int ExtraColumnWidth(int numExtraCols) {
  if (numExtraCols <= 1) return 9;
  return numExtraCols == 2 ? 4 : 2;
}

void NameLegs(EventSettings& settings) {
  if (settings.LegsNamed) return;
  constexpr std::array kNames{"1st Leg", "2nd Leg", "3rd Leg", "4th Leg", "5th Leg", "6th Leg", "7th Leg", "8th Leg"};
  // The limit keeps the index within LegName and kNames, which both have 8 places. A single leg
  // gets an empty name.
  for (int leg = 0; leg < std::min(settings.NumLegs, kMaxTimeGroups); ++leg) {
    settings.LegName[leg] = settings.NumLegs == 1 ? "" : kNames[leg];
  }
}

void ReconcileSettings(EventSettings& settings) {
  const bool teamsScored = settings.TeamType == TeamType::TeamsScored;
  // Scored teams rule out the other categories even when categories were asked for; TeamsNamed is
  // left alone here.
  if (!settings.AnyCategories || teamsScored) {
    settings.SexCat = SexCat::None;
    settings.NumClasses = 0;
    settings.AgeCat = settings.DesignOwn = false;
    if (!teamsScored) settings.TeamType = TeamType::None;
  }
  if (!teamsScored) settings.TeamScoreBy = TeamScoreBy::Places;
  if (settings.NumCat > kCategoryLimit) settings.AgeCat = settings.DesignOwn = settings.TeamsNamed = false;
  // There is one list, and one NumCat to count it.
  settings.DesignOwn = WantedListType(settings) == CatListType::DesignOwn;
  // With AgeCat and TeamsNamed both set, the wanted list is Ages, so TeamsNamed is turned off.
  settings.TeamsNamed = WantedListType(settings) == CatListType::Teams;

  for (int column = 0; column < std::min(settings.NumExtraCols, kMaxExtraCols); ++column) {
    settings.ColLabel[column] = FitLeft(settings.ColLabel[column], ExtraColumnWidth(settings.NumExtraCols));
  }
}

void FitCatList(EventSettings& settings) {
  const CatListType wanted = WantedListType(settings);
  if (wanted == CatListType::None || settings.NumCat > kCategoryLimit) return;
  CatList& list = settings.CatList;
  // Own categories and teams share the Codes vector, yet a change from one to the other also
  // starts a blank list.
  if (list.Type != wanted) list = {.Type = wanted};
  if (wanted == CatListType::Ages) {
    FitEntries(list.Ages, settings.NumCat, &AgeCategory::AgeFrom);
  } else {
    FitEntries(list.Codes, settings.NumCat, &CodedCategory::CatCode);
  }
}

void TrimCatList(EventSettings& settings) {
  FitCatList(settings);
  CatList& list = settings.CatList;
  list.Ages.resize(settings.AgeCat ? settings.NumCat : 0);
  list.Codes.resize(settings.DesignOwn || settings.TeamsNamed ? settings.NumCat : 0);
  // With NumCat 4 and the codes 12, blank, 0 and 7, two entries go and NumCat becomes 2. For an
  // age list Codes is empty here, so NumCat stays.
  settings.NumCat -= static_cast<int>(
      std::erase_if(list.Codes, [](const CodedCategory& entry) { return NumericValue(entry.CatCode) == 0; }));
  // Teams of which none has a number are not named, and are scored by the numbers that their members have. Categories
  // of the event's own design keep their column, and so the flag that asks for it.
  if (list.Codes.empty()) settings.TeamsNamed = false;
}

}  // namespace lapwell
