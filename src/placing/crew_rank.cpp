/*
 * Runs final placing for events that score teams. RunCrewRank describes the program in a Variant
 * and hands it to RunPlacing, together with MakeReport. MakeReport collects the placed entries
 * with their teams and times, scores the teams, takes out those that the event does not name and
 * builds the report. The bibs of the teams taken out are kept for a question to the operator,
 * which is attached to the report's last part.
 */
#include "placing/crew_rank.h"

#include "placing/final_placing.h"
#include "placing/team_dialogs.h"

namespace lapwell::placing {
namespace {

// The overall results, without those whom the options leave out.
std::vector<TeamEntry> CollectTeamEntries(const Placing& placing) {
  const PlacingRun& run = placing.Run;
  std::vector<TeamEntry> entries;
  for (const PlacedEntry& entry : run.Placed) {
    const Hundredths time = TimeOf(run.Entries.Record(entry.Record), run.Event.Layout, run.By);
    entries.push_back({entry, TeamOf(run, entry.Record), time});
  }
  // This is a copy, so adding the independents does not change the run's own list of eliminated
  // teams.
  std::vector<int> leftOut = run.EliminatedTeams;
  if (placing.Options.TeamExclusion != TeamExclusion::Nobody) leftOut.push_back(kIndependent);
  entries = LeaveOut(std::move(entries), leftOut);
  // Ranking follows the leaving out, so the ranks count only the entries that remain.
  RankWithinTeam(entries, placing.Options.TieRule);
  return entries;
}

std::vector<std::string> BibsOfUnlistedTeams(const PlacingRun& run, std::span<const TeamScoreEntry> teams) {
  const Column& bib = run.Event.Layout.Nth(ColumnKind::Bib, 1);
  std::vector<std::string> bibs;
  for (const TeamScoreEntry& team : teams) {
    if (TeamName(run.Event.Settings, team.Team)) continue;
    for (const TeamEntry& member : team.Members) {
      bibs.emplace_back(FieldOf(run.Entries.Record(member.Overall.Record), bib));
    }
  }
  return bibs;
}

// Asks about one bib at a time and stops at the first answer that leaves. With no bibs it asks
// nothing and lets the work go on.
std::optional<Leave> ConfirmLeavingOut(Console& console, const std::vector<std::string>& bibs) {
  for (const std::string& bib : bibs) {
    if (const std::optional<Leave> leave = TeamCodePrompt(console, bib)) return leave;
  }
  return std::nullopt;
}

// Those of a team that the event does not name are left out of the team results, so the places go to the others.
void LeaveOutUnlistedTeams(std::vector<TeamScoreEntry>& teams, const EventSettings& settings) {
  std::erase_if(teams, [&](const TeamScoreEntry& team) { return !TeamName(settings, team.Team); });
  // Places are given afresh by position, so the teams must arrive in order of rank. If the second
  // of three is taken out, the third gets place 2.
  for (int i = 0; i < std::ssize(teams); ++i) teams[i].TeamPlace = {i + 1};
}

Report MakeReport(Placing& placing) {
  const EventSettings& settings = placing.Run.Event.Settings;
  const std::vector<TeamEntry> entries = CollectTeamEntries(placing);
  std::vector<TeamScoreEntry> teams = ScoreTeams(entries, settings.TeamScoreBy, settings.TeamMembers);
  // The bibs are gathered before the next call erases the teams they are read from. The members
  // stay in entries, which TeamReport also receives.
  std::vector<std::string> unlisted = BibsOfUnlistedTeams(placing.Run, teams);
  LeaveOutUnlistedTeams(teams, settings);
  Report report = TeamReport(SourceOf(placing), entries, teams);
  if (placing.Options.Results != Results::OverallOnly) {
    // The function outlives this call, so it owns the bibs. It holds the console by reference, so
    // the console must last as long as the report.
    report.Parts.back().Confirm = [&console = placing.Program.Console, bibs = std::move(unlisted)] {
      return ConfirmLeavingOut(console, bibs);
    };
  }
  return report;
}

}  // namespace

void RunCrewRank(Program& program) {
  const Variant crewRank{
      .ScoresTeams = true,
      .ToChooser = ProgCode::PickForCrewRank,
      .ToMenu = ProgCode::BackFromCrewRank,
      .WrongProgram = {"        Normal Placing Event  ", "   In order to place competitors in",
                       "   this event, return to the Main", "   Menu and restart Final Placing."},
      .Dialogs = {.Title = {"FINAL PLACING & TEAM SCORING", {2, 26}},
                  .Help = HelpPage{37},
                  .GroupedBy = "Team",
                  .NameField = {5, 43},
                  .OutputRow = 11,
                  .ResultsRow = 11,
                  .EqualTimesRow = 17,
                  .SplitTitle = {19, 5},
                  .MoreOptionsTop = 4,
                  .TieRuleRow = 10},
      .AnnouncesMoreTies = true,
      .MakeReport = MakeReport,
  };
  RunPlacing(program, crewRank);
}

}  // namespace lapwell::placing
