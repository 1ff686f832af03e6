/*
 * Turns an event's settings into the lettered lines of the summary page. SummaryLines first puts
 * the asked settings through AsSaved, and the helpers append their lines to one vector from that
 * result. The asked settings go along only to explain a list that the save drops. Each line
 * carries the question screen and the item on it that a pick should open, so the page needs no
 * knowledge of the wording. The letters are given last, by position, so the order in which lines
 * are appended is the order the operator sees.
 */
#include "setup/summary_lines.h"

#include "setup/kept_settings.h"
#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

using Lines = std::vector<SummaryLine>;

constexpr const char* kListHint = "(To see a list or make changes, press <F2>)";

std::string YesOrNo(bool yes) { return yes ? "YES" : "NO"; }

// Follows the word that says there is no list, when the operator asked for one that the save will drop.
std::string TooLongNote(const EventSettings& asked) {
  if (!ListTooLong(asked)) return "";
  return "  (a list of " + std::to_string(asked.NumCat) + " is over the limit of " + std::to_string(kCategoryLimit) +
         ")";
}

std::vector<std::string> LegNameRows(const EventSettings& settings) {
  constexpr int kNamesPerRow = 4;
  std::vector<std::string> rows;
  for (int leg = 0; leg < settings.NumLegs; ++leg) {
    // Leg 0 starts a row, so back() below has a row to add to. Six legs make one row of four names
    // and one of two.
    if (leg % kNamesPerRow == 0) {
      rows.push_back("       " + settings.LegName[leg]);
    } else {
      rows.back() += "    " + settings.LegName[leg];
    }
  }
  return rows;
}

std::string BlanksText(const EventSettings& settings) {
  const auto [name, bib, extraCols] = settings.BlanksCode;
  // With no extra blanks asked for, the wording depends on whether there are informational
  // columns. Otherwise just the extra ones are named.
  if (!name && !bib && !extraCols) {
    return settings.NumExtraCols > 0 ? "Entry forms include a blank each for: bib, name & informational columns"
                                     : "Entry forms include one blank each for: bib number & name";
  }
  std::string text = "Entry forms include EXTRA blanks for: ";
  if (name) text += "Names,";
  if (bib) text += " Bibs,";
  if (extraCols) text += " Informational Columns,";
  // Each label ends in a comma and at least one was added, so this takes off the last comma.
  text.pop_back();
  return text;
}

std::string ClassesText(const EventSettings& settings) {
  std::string text;
  for (int i = 0; i < settings.NumClasses; ++i) {
    text += settings.ClassCode[i] + "/" + settings.ClassName[i] + (i + 1 < kMaxClasses ? "   " : "");
  }
  return text.empty() ? "NONE" : text;
}

void AddLegLines(Lines& lines, const EventSettings& settings) {
  using enum Question;
  lines.push_back({Basics, 4, "Legs Named?  " + YesOrNo(settings.LegsNamed)});
  if (settings.LegsNamed) lines.push_back({LegNames, 1, "Names of Legs: ", "", LegNameRows(settings)});

  const int extras = settings.NumExtraCols;
  lines.push_back({Basics, 7, "Extra Informational Column(s):  " + (extras > 0 ? std::to_string(extras) : "NONE")});
  if (extras > 0) {
    std::string text = "Labels for Extra Informational Column(s): ";
    for (int column = 0; column < extras; ++column) text += settings.ColLabel[column] + "    ";
    // The column labels come after the leg names on the same screen. With three named legs the
    // first label is item 4; without named legs it is item 1.
    lines.push_back({LegNames, settings.LegsNamed ? settings.NumLegs + 1 : 1, text});
  }
  if (settings.NumLegs > 1) {
    // In an event without team scoring, item 1 of this screen is the question about categories, so
    // the blanks are item 2. A team event is not asked about categories, and the blanks move up to
    // item 1.
    lines.push_back({EntryBlanks, settings.TeamType == TeamType::TeamsScored ? 1 : 2, BlanksText(settings)});
  }
}

void AddCategoryLines(Lines& lines, const EventSettings& settings, const std::string& note) {
  using enum Question;
  lines.push_back({EntryBlanks, 1, "Any Categories in Event?  " + YesOrNo(settings.AnyCategories)});
  if (!settings.AnyCategories) return;

  // Indexed by the value of SexCat, so the order here must match that of its enumerators, counted
  // from 0.
  constexpr std::array kSexes{"NONE", "YES.  MEN & WOMEN", "YES.  MEN, WOMEN & MIXED"};
  const bool teamAndSolo = settings.TeamType == TeamType::TeamAndSolo;
  lines.push_back({Categories, 1, std::string("Sex Categories:  ") + kSexes[static_cast<int>(settings.SexCat)]});
  lines.push_back({Categories, 10, "Team and Solo Categories(for triathlon-type events)?  " + YesOrNo(teamAndSolo)});
  lines.push_back({Categories, 2, "Class Categories:  " + ClassesText(settings)});
  // Age categories win if both answers are set. The note about a list that is too long belongs to
  // the last case alone, where the line says that there is none.
  if (settings.AgeCat) {
    lines.push_back({Categories, 11, "Age Categories:  YES ", std::string(" ") + kListHint});
  } else if (settings.DesignOwn) {
    lines.push_back({Categories, 11, "Design-your-own Categories:  YES ", " (To see a list or make changes, <F2>)"});
  } else {
    lines.push_back({Categories, 11, "Other Categories:  NONE" + note});
  }
}

// The answers are worded from the settings as saved. The asked ones serve only to tell why no list
// is offered: no team has a number, or the list is over the limit.
void AddTeamLines(Lines& lines, const EventSettings& asked, const EventSettings& settings) {
  using enum Question;
  const std::string basis = settings.TeamScoreBy == TeamScoreBy::Places ? "OVER-ALL PLACING of team members"
                                                                        : "ACCUMULATED TIMES of team members";
  lines.push_back({TeamScoring, 1, "Team scoring based on:  " + basis});
  lines.push_back(
      {TeamScoring, 2, "Number of team members used to calculate score: " + SignedText(settings.TeamMembers)});
  if (ListOffered(settings)) {
    lines.push_back({TeamScoring, 3, "Teams named?  YES ", kListHint});
  } else if (NoEntryNumbered(asked)) {
    // The save keeps no team without a number, so the event opens again with no list; its editor is still offered.
    lines.push_back({TeamScoring, 3, "Teams named?  NO", "  (no team has a number yet; press <F2> to number them)"});
  } else {
    lines.push_back({TeamScoring, 3, "Teams named?  NO" + TooLongNote(asked)});
  }
}

}  // namespace

Lines SummaryLines(const EventSettings& asked, const FilingNames& filing) {
  using enum Question;
  const EventSettings settings = AsSaved(asked);
  Lines lines{
      {Filing, 1, "Name of File: " + filing.Name + "    Drive/Dir: " + filing.Directory},
      {Basics, 1, "Name of Event: " + settings.EventName + "    Date: " + settings.EventDate},
      {Basics, 5, std::string("Type of Start: ") + (settings.IntervalStart ? "Interval Start" : "Normal Start")},
      {Basics, 3, "Number of Legs:" + SignedText(settings.NumLegs)},
  };
  AddLegLines(lines, settings);

  const bool teamEvent = settings.TeamType == TeamType::TeamsScored;
  const std::string scoring = teamEvent ? "YES, teams will be scored" : "NO";
  lines.push_back({Basics, 6, "Team Scoring(for cross-country running, etc.): " + scoring});
  if (teamEvent) {
    AddTeamLines(lines, asked, settings);
  } else {
    AddCategoryLines(lines, settings, TooLongNote(asked));
  }

  char letter = 'A';
  // The brackets matter: they make a string before the letter is joined to it. A char added
  // straight to a literal would be pointer arithmetic. Optional lines shift the later letters:
  // with one leg and no extra columns, team scoring is G when legs are unnamed and H when they are
  // named.
  for (SummaryLine& line : lines) line.Text = letter++ + (". " + line.Text);
  return lines;
}

// A list over the limit is refused whatever the kind of event. Teams must also be named and number
// at least one, while categories are offered even with an empty list, as long as one of the two
// kinds of list was chosen.
bool ListOffered(const EventSettings& settings) {
  if (settings.NumCat > kCategoryLimit) return false;
  if (settings.TeamType == TeamType::TeamsScored) return settings.TeamsNamed && settings.NumCat > 0;
  return settings.AnyCategories && (settings.AgeCat || settings.DesignOwn);
}

}  // namespace lapwell::setup
