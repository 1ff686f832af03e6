/*
 * Asks how teams are to be scored, and tells the operator which teams or entries will drop out.
 * The two notices about eliminated teams share GoesOnAfter, which turns Enter into true and Esc
 * into false. ListEliminatedTeams pages through its list by handing whatever ShowTeamNumbers could
 * not fit back to it. None of these functions changes the teams or entries themselves; the callers
 * act on the answers.
 */
#include "placing/team_dialogs.h"

#include "forms/printer_dialogs.h"
#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::placing {
namespace {

// Shows the lines in a window, and waits for Enter or Esc.
bool GoesOnAfter(Console& console, Rect interior, const std::vector<Caption>& lines, Colour element) {
  // The window is drawn over what is already on the screen, so a caller puts its own text there
  // first. The screen is cleared after either answer.
  WINDOW(console, {interior, FrameStyle::Double, console[Colour::Window2]});
  for (const Caption& line : lines) VidPrint(console, line.Text, line.At, element);
  const bool goesOn = EnterOrEsc(console);
  ClearScreen(console);
  return goesOn;
}

// Gives the teams for which there was no room.
std::span<const int> ShowTeamNumbers(Console& console, std::span<const int> teams, int lastRow) {
  for (Position at{5, 1}; !teams.empty(); teams = teams.subspan(1)) {
    const std::string text = "  [" + SignedText(teams.front()) + " ]  ";
    // Columns count from 1, so a text of ten characters at column 71 ends in 71 + 10 - 1 = 80. One
    // that would pass the edge moves whole to the next row.
    if (at.Col + std::ssize(text) - 1 > kScreenCols) at = {at.Row + 1, 1};
    // Leaving before the print and before the loop's subspan keeps this team at the front of what
    // is returned, so the next page starts with it.
    if (at.Row > lastRow) break;
    VidPrint(console, text, at, Colour::Window2);
    at.Col += static_cast<int>(text.size());
  }
  return teams;
}

}  // namespace

DialogResult TeamScoringDialog(Console& console, int teamMembers, TeamExclusion& exclusion) {
  using enum TeamExclusion;
  const std::string minimum = SignedText(teamMembers);
  // The dialog has two questions for one setting: ShortTeamsListed is shown as ShortTeams with
  // YES, and any other value with NO.
  bool listed = exclusion == ShortTeamsListed;
  TeamExclusion method = listed ? ShortTeams : exclusion;
  Dialog dialog{
      .Box = {{4, 7, 22, 73}, FrameStyle::Single, Window2(console), Shadow::None},
      .HelpTopic = HelpPage{38},
      .Items = {OptionGroup{.Options = {{"Place & score racers only from teams with minimum", {9, 13}},
                                        {"Place & score all team racers(no minimum). Leave ", {11, 13}},
                                        {"Place & score everyone: team racers(no minimum) ", {13, 13}}},
                            .Answer = OneOf(method, {ShortTeams, Independents, Nobody}),
                            .Frame = FrameStyle::Single,
                            .Area = {9, 12, 14, 67}},
                OptionGroup{Stacked({17, 53}, {"NO", "YES"}), listed, FrameStyle::Single}},
      .Buttons = OkCancelHelp(22, 16, 33, 56),
      .Captions = {{"TEAM SCORING OPTIONS", {4, 30}},
                   {"Choose one of the following methods for calculating scores:", {7, 9}},
                   {"of" + minimum + " finishing.", {10, 17}},
                   {"out independents.", {12, 17}},
                   {"and independents.", {14, 17}},
                   {"Pause and list teams which do", {17, 17}},
                   {"not have minimum of" + minimum + " finishing?", {18, 17}}},
  };
  const DialogResult result = DIALBOX2(console, dialog);
  // Joins the two answers again. YES counts only with ShortTeams; with Independents or Nobody it
  // is dropped.
  exclusion = method == ShortTeams && listed ? ShortTeamsListed : method;
  return result;
}

// The number 200 is spelt out in the text and has to follow kEliminatedTeamLimit. The box only
// asks; it does not shorten the list.
bool TooManyEliminatedBox(Console& console, int teamMembers) {
  ClearScreen(console);
  return GoesOnAfter(
      console, {10, 8, 15, 73},
      Stacked({11, 10}, {"   NOTE:  Over 200 teams in this event did not have at least",
                         SignedText(teamMembers) + " members finishing.  The limit is 200 eliminated teams.",
                         "You may continue, but only the first 200 eliminated teams will",
                         "be left out.  Press <ENTER> to continue, <ESC> to start over."}),
      Colour::InfoLine);
}

bool ListEliminatedTeams(Console& console, std::span<const int> teams, int teamMembers) {
  constexpr Rect kWindow{19, 13, 22, 68};
  const std::vector<Caption> lines = Stacked(
      {19, 16}, {"Members of the teams (listed by team number, above)",
                 "will be eliminated from scoring since less than" + SignedText(teamMembers),
                 "members of the team completed the race.", "Press <ENTER> to continue.  <ESC> to start over."});
  // The body runs at least once, so an empty list still gets a page, with NONE on it, and the
  // operator's consent is still asked.
  do {
    ClearScreen(console, 1, Colour::Window1Highlight);
    if (teams.empty()) VidPrint(console, " NONE ", {9, 37}, Colour::Window2);
    // With the window's top at 19 the last row is 17, so a page has the 13 rows from 5 to 17 and
    // row 18 stays free.
    teams = ShowTeamNumbers(console, teams, kWindow.Top - 2);
    if (!GoesOnAfter(console, kWindow, lines, Colour::Window2)) return false;
  } while (!teams.empty());
  return true;
}

std::optional<Leave> TeamCodePrompt(Console& console, const std::string& bib) {
  constexpr DialogResult kContinue{4};
  // Outside the loop, so the bell rings once even when the box comes back.
  Bell(console);
  for (;;) {
    Dialog dialog{
        .Box = {{9, 10, 15, 70}, FrameStyle::Single, Window2(console)},
        .Buttons = {{"Continue", {15, 23}, kContinue}, CancelButton({15, 47})},
        .Captions = Stacked({10, 12}, {"The team code for Bib # " + bib + " is not any of those",
                                       "established in Preliminary Information.  If the sort",
                                       "is continued, LAPWELL will leave out the above entry and ",
                                       "identify any other team code problems, if any."}),
    };
    if (DIALBOX2(console, dialog) == kContinue) return std::nullopt;
    // Any result but Continue asks about leaving. If that gives nothing, the loop shows the box
    // again, so the operator has to choose one or the other.
    if (const std::optional<Leave> leave = LeavePlacingDialog(console)) return leave;
  }
}

}  // namespace lapwell::placing
