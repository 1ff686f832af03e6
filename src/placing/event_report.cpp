/*
 * Turns the places of one event into a Report. CategoryReport and TeamReport both begin with
 * EmptyReport, add the overall part, and then add the part for categories or teams, as far as the
 * Results option asks for them. The racer lines come from a RacerLayout, and its PlaceColumns
 * value must agree with the order in which the places are passed to PrintRacerLine.
 */
#include "placing/event_report.h"

#include "event/time_text.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

std::string NameAndDate(const EventSettings& settings) { return settings.EventName + "  " + settings.EventDate; }

// With split placing the title says which leg the places are for.
std::string Title(const ReportSource& source, const std::string& plain, const std::string& ofLeg) {
  if (!source.SplitLeg) return plain;
  // SplitLeg counts from 1 and LegName from 0, so leg 2 reads LegName[1].
  return "**** " + ofLeg + " THE FOLLOWING LEG:  " + source.Event.Settings.LegName[*source.SplitLeg - 1] + " ****";
}

Report EmptyReport(const EventSettings& settings, const RacerLayout& layout) {
  // The function keeps its own copy of the event text, so it can still be called for later pages
  // when `settings` is gone.
  return {.Blocks = layout.Style(), .PageHeader = [event = NameAndDate(settings)](int page) {
            return std::vector{"Page " + SignedText(page) + " ", event};
          }};
}

// `next` is the prompt for the part that follows, if one does.
ReportPart OverallPart(const ReportSource& source, const RacerLayout& layout, std::vector<ReportSection> sections,
                       const std::optional<Prompt>& next) {
  const EventSettings& settings = source.Event.Settings;
  // A part ends in one of two ways: with `next` it carries that prompt, and without it the prompt
  // is empty and MarksEnd is set.
  return {.Heading = {"RESULTS OF " + settings.EventName + "    DATE:  " + settings.EventDate,
                      Title(source, "OVERALL PLACING", "OVERALL PLACING FOR")},
          .ColumnHeadings = layout.ColumnHeadings(),
          .Sections = std::move(sections),
          .AtEnd = next.value_or(Prompt{}),
          .MarksEnd = !next};
}

// "3723.40 (1:02:03.40)". Unlike a clock text it keeps all its hours, of which a team can have many.
std::string TimeScoreText(Hundredths score) {
  const auto twoDigits = [](std::int64_t number) { return FitRight("0" + std::to_string(number), 2); };
  // For 372340 the clock starts as ".40" with 3723 left; the first round inserts ":03" and leaves
  // 62, the second inserts ":02" and leaves 1. There are at most two rounds, so the hours stay
  // whole in `rest`. A score of 4500 takes no round and gives "45.00".
  std::string clock = "." + twoDigits(score.Value % 100);
  std::int64_t rest = score.Value / 100;
  for (int unit = 0; unit < 2 && rest >= 60; ++unit, rest /= 60) clock.insert(0, ":" + twoDigits(rest % 60));
  return STRIP(FormatUsing(score)) + " (" + std::to_string(rest) + clock + ")";
}

std::string Standing(const ReportSource& source, const TeamScoreEntry& team) {
  if (!team.Score) {
    const std::string text = "Not enough team members finished to receive a score";
    return source.Options.Output == Destination::Printer ? UpCase(text) : text;
  }
  // Score is in hundredths of a second when teams are scored by times, and otherwise a plain
  // number.
  const bool byTimes = source.Event.Settings.TeamScoreBy == TeamScoreBy::Times;
  return "TEAM PLACE:" + SignedText(team.TeamPlace.Value) +
         "     SCORE: " + (byTimes ? TimeScoreText({*team.Score}) : std::to_string(*team.Score));
}

ReportPart TeamPart(const ReportSource& source, std::span<const TeamScoreEntry> teams) {
  const EventSettings& settings = source.Event.Settings;
  const RacerLayout layout(source.Event, source.Extras, PlaceColumns::TeamThenOverall);
  ReportPart part{.Heading = {Title(source, "TEAM PLACING", "TEAM PLACING IF BASED ON"), NameAndDate(settings)},
                  .ColumnHeadings = layout.ColumnHeadings(),
                  .Style = {.OnPaper = {1, 2}, .InFile = {1, 2}, .Room = 6, .ScreenHeadingEnd = " "}};
  for (const TeamScoreEntry& team : teams) {
    const std::optional<std::string> name = TeamName(settings, team.Team);
    // An event that names no teams yields an empty name, which still passes here; only a missing
    // one skips the team.
    if (!name) continue;
    // The section has to exist before the loop, which adds each member to the last one.
    part.Sections.push_back({*name + "  " + Standing(source, team)});
    for (const TeamEntry& member : team.Members) {
      // Place in the team first, then overall, as TeamThenOverall asks; TeamReport passes them the
      // other way round.
      part.Sections.back().Blocks.push_back(
          layout.PrintRacerLine(source.Entries.Record(member.Overall.Record), {member.InTeam, member.Overall.Place}));
    }
  }
  return part;
}

}  // namespace

Report CategoryReport(const ReportSource& source, const PlacedList& placed,
                      std::span<const PlacedCategory> categories) {
  const EventSettings& settings = source.Event.Settings;
  // Both turns into OverallOnly too, so no prompt announces a category part that will not follow.
  const Results results = settings.AnyCategories ? source.Options.Results : Results::OverallOnly;
  const RacerLayout layout(source.Event, source.Extras, PlaceColumns::PlaceOnly);
  // It refers to the local `layout`, so it must not be kept beyond this call.
  const BlockMaker blockOf = [&](const PlacedEntry& entry) {
    return layout.PrintRacerLine(source.Entries.Record(entry.Record), {entry.Place});
  };

  Report report = EmptyReport(settings, layout);
  if (results != Results::CategoryOnly) {
    std::optional<Prompt> next;
    if (results == Results::Both) next = {NextPartText("categories"), 7};
    report.Parts.push_back(OverallPart(source, layout, OverallSections(placed, blockOf), next));
  }
  if (results != Results::OverallOnly) {
    report.Parts.push_back(
        {.Heading = {Title(source, "PLACING BY CATEGORIES", "CATEGORY PLACING FOR"), NameAndDate(settings)},
         .ColumnHeadings = layout.ColumnHeadings(),
         .Sections = CategorySections(categories, CategoryScheme(source.Event), blockOf),
         .Style = {.NewPageEach = source.Options.NewPagePerCategory}});
  }
  return report;
}

std::optional<std::string> TeamName(const EventSettings& settings, int team) {
  if (!settings.TeamsNamed) return "";
  // The search covers the first NumCat codes, a number that must not exceed the list, and the
  // first match wins. Codes are rounded before they are compared with the whole team number.
  for (const CodedCategory& listed : std::span(settings.CatList.Codes).first(settings.NumCat)) {
    if (RoundedValue(listed.CatCode) == team) return listed.CatName;
  }
  return std::nullopt;
}

Report TeamReport(const ReportSource& source, std::span<const TeamEntry> entries,
                  std::span<const TeamScoreEntry> teams) {
  const Results results = source.Options.Results;
  const RacerLayout layout(source.Event, source.Extras, PlaceColumns::OverallThenTeam);
  Report report = EmptyReport(source.Event.Settings, layout);
  if (results != Results::CategoryOnly) {
    std::vector<ReportSection> sections(1);
    for (const TeamEntry& entry : entries) {
      sections[0].Blocks.push_back(
          layout.PrintRacerLine(source.Entries.Record(entry.Overall.Record), {entry.Overall.Place, entry.InTeam}));
    }
    std::optional<Prompt> next;
    if (results == Results::Both) next = {NextPartText("teams"), 9};
    report.Parts.push_back(OverallPart(source, layout, std::move(sections), next));
  }
  // Both passes this test as well as the one above, and so gives two parts.
  if (results != Results::OverallOnly) report.Parts.push_back(TeamPart(source, teams));
  return report;
}

}  // namespace lapwell::placing
