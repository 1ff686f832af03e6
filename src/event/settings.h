// What the operator says about an event, and the rules that make those answers agree with each other.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace lapwell {

inline constexpr int kMaxTimeGroups = 8;  // The legs, and the start time of an interval start.
inline constexpr int kMaxExtraCols = 3;
inline constexpr int kMaxClasses = 4;
inline constexpr int kCategoryLimit = 200;

enum class SexCat { None, MenAndWomen, MenWomenAndMixed };
enum class TeamType { None, TeamAndSolo, TeamsScored };
enum class TeamScoreBy { Places, Times };

// The columns that every leg after the first has again.
struct BlanksCode {
  bool Name = false;
  bool Bib = false;
  bool ExtraCols = false;
  bool operator==(const BlanksCode&) const = default;
};

enum class CatListType { None, Ages, DesignOwn, Teams };

// The defaults are a blank entry.
struct AgeCategory {
  std::string AgeFrom = "  ";
  std::string AgeTo = "  ";
  std::string AgeLabel = std::string(16, ' ');
  bool operator==(const AgeCategory&) const = default;
};

// A category of the event's own design, or a team.
struct CodedCategory {
  std::string CatCode = "    ";
  std::string CatName = std::string(18, ' ');
  bool operator==(const CodedCategory&) const = default;
};

// The event's one list, in the vector that suits its type. Entries beyond NumCat are out of view and are not saved.
struct CatList {
  CatListType Type = CatListType::None;
  std::vector<AgeCategory> Ages;
  std::vector<CodedCategory> Codes;
  bool operator==(const CatList&) const = default;
};

struct EventSettings {
  bool IntervalStart = false;  // Each entrant has a start time.
  std::string EventName;
  std::string EventDate;
  int NumLegs = 1;
  int NumExtraCols = 0;
  lapwell::BlanksCode BlanksCode;
  bool AnyCategories = false;
  bool LegsNamed = false;
  std::array<std::string, kMaxTimeGroups> LegName;
  std::array<std::string, kMaxExtraCols> ColLabel;

  lapwell::SexCat SexCat = lapwell::SexCat::None;
  lapwell::TeamType TeamType = lapwell::TeamType::None;
  int NumClasses = 0;
  std::array<std::string, kMaxClasses> ClassCode;
  std::array<std::string, kMaxClasses> ClassName;
  bool AgeCat = false;
  int NumCat = 0;  // Of age categories, own categories or teams. Above kCategoryLimit there is no list.
  bool DesignOwn = false;
  bool TeamsNamed = false;
  lapwell::TeamScoreBy TeamScoreBy = lapwell::TeamScoreBy::Places;
  int TeamMembers = 0;  // How many of a team count.
  lapwell::CatList CatList;

  int TimeGroups() const { return NumLegs + (IntervalStart ? 1 : 0); }
  bool operator==(const EventSettings&) const = default;
};

// The list that the settings ask for. The first of AgeCat, DesignOwn and TeamsNamed that is set decides.
CatListType WantedListType(const EventSettings& settings);

int ExtraColumnWidth(int numExtraCols);

// Gives the legs their usual names, unless the operator has named them.
void NameLegs(EventSettings& settings);

// Drops the categories and lists that other answers rule out, and fits the extra columns' titles to their width.
void ReconcileSettings(EventSettings& settings);

// Makes the list that the settings ask for, of at least NumCat entries: blank where it was of another type, and where
// an entry is missing or has an empty first field.
void FitCatList(EventSettings& settings);

// Leaves exactly the entries that the description file holds, and counts them in NumCat. A category of the event's own
// design or a team is held only with a number: one whose code is blank or 0 is left out, and teams of which none is
// held are not named.
void TrimCatList(EventSettings& settings);

}  // namespace lapwell
