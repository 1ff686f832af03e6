/*
 * Asks for an event's settings, one full dialog at a time. Each screen ties its items to members
 * of the settings, and passes the dialog to Ask, which adds the common buttons and runs it.
 * Answers that do not match a member one to one go through local variables, and are carried over
 * only after Ok, so that Cancel and "Return to Main" leave the settings alone. What
 * EventBasicsDialog collects (legs, extra columns, team scoring) decides which questions
 * LegNamesDialog and EntryBlanksDialog show, so it has to come before them.
 */
#include "setup/question_screens.h"

#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

constexpr Rect kWholePage{2, 2, 24, 79};
constexpr bool kUpperCase = true;

// Adds what the five screens have in common, and runs the dialog.
DialogResult Ask(Console& console, Dialog& dialog, int focusItem) {
  // The buttons stand in the last row of the box, so the box must have its final size by now, and
  // a screen's own items must leave that row free.
  const int row = dialog.Box.Interior.Bottom;
  dialog.Buttons = {
      OkButton({row, 8}), CancelButton({row, 21}), {"Return to Main", {row, 38}, kReturnToMain}, HelpButton({row, 63})};
  dialog.Afterwards = Afterwards::StayOnScreen;
  dialog.FocusItem = focusItem;
  return DIALBOX(console, dialog);
}

// Options one under another in a frame, which carries the title.
OptionGroup Choice(Caption title, Position first, const std::vector<std::string>& options, OptionAnswer answer,
                   Rect area = {}) {
  // The order of the options is the order of the values: with a bool answer the first means false.
  // `area` lets the frame take in more than the options: those of the team question in
  // EventBasicsDialog end in row 13, and its area reaches down to the note in row 14.
  return {Stacked(first, options), std::move(answer), FrameStyle::Single, std::move(title), area};
}

// Fills three columns downwards, three legs to each. With the top at 4, the fifth leg (index 4)
// gets row 4 + 3 + 1 * 3 = 10 and column 40. There are places for nine, so NumLegs must have been
// checked first: EventBasicsDialog returns it as typed.
void AddLegNames(Dialog& dialog, EventSettings& settings) {
  constexpr std::array kColumns{17, 40, 62};
  const int top = dialog.Box.Interior.Top;
  dialog.Captions.push_back({"Type in the name that you wish to use for each leg:", {top + 1, 9}});
  for (int leg = 0; leg < settings.NumLegs; ++leg) {
    const FieldArea area{top + 3 + leg % 3 * 3, kColumns[leg / 3], kColumns[leg / 3] + 9};
    dialog.Items.emplace_back(
        Field{"Leg" + SignedText(leg + 1) + ":", area, settings.LegName[leg], CharMask::FreeText, kUpperCase});
  }
}

// `row` is the row of the fields, and the caption goes two rows above it. The fields start 10
// columns apart whatever their width: two titles of width 4 get the areas 17 to 22 and 27 to 32.
void AddColumnTitles(Dialog& dialog, EventSettings& settings, int row) {
  const int width = ExtraColumnWidth(settings.NumExtraCols);
  dialog.Captions.push_back({"Type in an abbreviated label for extra informational column(s):", {row - 2, 9}});
  for (int column = 0; column < settings.NumExtraCols; ++column) {
    const int left = 17 + 10 * column;
    Field title{"", {row, left, left + width + 1}, settings.ColLabel[column], CharMask::FreeText, kUpperCase};
    // A title may date from when there were fewer and wider columns. Only the text that the field
    // opens with is cut: at a width of 4, "DIVISION" shows as "DIVI".
    title.Answer.Shown = title.Answer.Shown.substr(0, width);
    dialog.Items.emplace_back(title);
  }
}

// This replaces the dialog's captions instead of adding to them, so it must come before
// AddBlanksQuestion, whose captions it would otherwise wipe out. Coming first also makes this
// question item 1, where the screen opens by default.
void AddCategoriesQuestion(Dialog& dialog, bool& anyCategories) {
  const int row = dialog.Box.Interior.Top + 1;
  dialog.Captions = Stacked({row, 7}, {"In addition to over-all placing, racers in this event can be placed",
                                       "in different categories.  Do you wish to designate categories?"});
  dialog.Items.emplace_back(
      Choice({}, {row + 3, 21}, {"NO, no categories in this event.", "YES, designate categories."}, anyCategories));
}

// Takes the rows from `row` to `row` + 9. The captions at `row` + 4 and `row` + 6 carry on the
// labels of the check boxes just above them, so each must move together with its box.
void AddBlanksQuestion(Dialog& dialog, BlanksCode& blanks, int row) {
  dialog.Items.insert(
      dialog.Items.end(),
      {CheckBox{"Include a NAME blank WITH EACH leg on entry forms.", {row + 3, 6}, blanks.Name},
       CheckBox{"Include a BIB number blank WITH EACH leg on entry forms. (Use for", {row + 5, 6}, blanks.Bib},
       CheckBox{
           "Include blanks for extra informational columns(if any) WITH EACH leg.", {row + 7, 6}, blanks.ExtraCols}});
  dialog.Captions.insert(dialog.Captions.end(),
                         {{"LAPWELL will provide blanks on entry forms for one bib number, a name and", {row, 4}},
                          {"informational columns (if any).  For more blanks, check one or more below:", {row + 1, 4}},
                          {"(Check this for relay or triathlon-like events).", {row + 4, 11}},
                          {"relay or triathlon-like events--team members have different bib #'s)", {row + 6, 11}},
                          {"  (NOTE: TAB moves cursor & SPACEBAR turns on or off check mark)", {row + 9, 7}}});
}

Field ClassCodeField(Position at, std::string& code) {
  return {"", {at.Row, at.Col, at.Col + 2}, code, CharMask::Letters, kUpperCase};
}

Field ClassNameField(Position at, std::string& name) {
  return {"", {at.Row, at.Col, at.Col + 10}, name, CharMask::FreeText, kUpperCase};
}

// Closes the gaps between the classes and counts them afresh. Codes " ", "B", " ", "D" become "B",
// "D", " ", " " with NumClasses 2. The code decides: a name typed without one is dropped.
void PackClasses(EventSettings& settings) {
  settings.NumClasses = 0;
  for (int typed = 0; typed < kMaxClasses; ++typed) {
    // Each slot is emptied as it is read, which leaves the slots behind the last class blank.
    // NumClasses is never above `typed`, so the writes below cannot reach a slot that has not been
    // read yet.
    std::string code = std::exchange(settings.ClassCode[typed], " ");
    std::string name = std::exchange(settings.ClassName[typed], " ");
    if (IsBlank(code)) continue;
    settings.ClassCode[settings.NumClasses] = std::move(code);
    settings.ClassName[settings.NumClasses++] = std::move(name);
  }
}

}  // namespace

DialogResult EventBasicsDialog(Console& console, EventSettings& settings, int focusItem) {
  // "No team scoring" has to stand for one value, but the event may already have the Team & Solo
  // categories that CategoriesDialog offers. So the option stands for the present type unless that
  // is TeamsScored, and leaving it selected does not lose those categories.
  const TeamType unscored = settings.TeamType == TeamType::TeamsScored ? TeamType::None : settings.TeamType;
  Dialog dialog{
      .Box = {kWholePage, FrameStyle::Single, Window2(console), Shadow::None},
      .HelpTopic = HelpPage{7},
      .Items = {Field{"Name of Event:", {4, 20, 55}, settings.EventName},
                Field{"Date:", {4, 65, 74}, settings.EventDate},
                Field{"Number of timed legs in the event: ", {7, 42, 44}, settings.NumLegs, CharMask::Digits},
                Choice({}, {7, 63}, {"No", "Yes"}, settings.LegsNamed),
                Choice({"Type of Start:", {11, 5}}, {12, 8}, {"Normal", "Interval Start"}, settings.IntervalStart),
                Choice({"Teams to be scored?", {11, 35}}, {12, 38}, {"No team scoring", "Score teams in single events"},
                       OneOf(settings.TeamType, {unscored, TeamType::TeamsScored}), {.Bottom = 14}),
                Choice({"Include extra columns on entry forms?", {17, 4}}, {18, 7},
                       {"No", "One extra column (space for 1 abbreviation or word of 9 letters)",
                        "Two extra columns (space for 2 abbreviations, 4 letters each)",
                        "Three extra columns (space for 3 abbreviations, 2 letters each)"},
                       settings.NumExtraCols)},
      .Captions = {{"Name Legs?", {7, 49}},
                   {"(i.e. cross-country races)", {14, 43}},
                   {"(OR number of legs. Triathlons", {8, 7}},
                   {"have three, etc.  Limit of 8.)", {9, 7}}},
  };
  return Ask(console, dialog, focusItem);
}

DialogResult LegNamesDialog(Console& console, EventSettings& settings, int focusItem) {
  const bool titles = settings.NumExtraCols > 0;
  // The box is sized for what it holds. Titles alone have their fields in row 9 and the buttons in
  // row 15. Leg names alone fill rows 9 to 15 above buttons in row 19. With both, the box starts
  // at row 4, the legs end in row 13, and the titles get row 18 above buttons in row 21.
  Rect box{6, 6, 15, 75};
  if (settings.LegsNamed) box = titles ? Rect{4, 6, 21, 75} : Rect{6, 6, 19, 75};

  Dialog dialog{.Box = {box, FrameStyle::Single, Window1(console)}, .HelpTopic = HelpPage{9}};
  if (settings.LegsNamed) AddLegNames(dialog, settings);
  if (titles) AddColumnTitles(dialog, settings, settings.LegsNamed ? 18 : 9);
  return Ask(console, dialog, focusItem);
}

DialogResult EntryBlanksDialog(Console& console, EventSettings& settings, int focusItem) {
  const bool teamEvent = settings.TeamType == TeamType::TeamsScored;
  const bool severalLegs = settings.NumLegs > 1;
  // The first size is for the categories question alone. Several legs add the blanks question: by
  // itself, for a team event, it starts in row 7, and below the categories question in row 11,
  // which takes nearly the whole screen.
  Rect box{7, 5, 17, 76};
  if (severalLegs) box = teamEvent ? Rect{6, 2, 19, 79} : Rect{2, 2, 23, 79};

  Dialog dialog{.Box = {box, FrameStyle::Single, Window1(console), severalLegs ? Shadow::None : Shadow::Grey},
                .HelpTopic = HelpPage{10}};
  if (!teamEvent) AddCategoriesQuestion(dialog, settings.AnyCategories);
  if (severalLegs) AddBlanksQuestion(dialog, settings.BlanksCode, teamEvent ? 7 : 11);
  const DialogResult result = Ask(console, dialog, focusItem);
  // Blanks "with each leg" mean nothing when there is one leg, and the question was not shown, so
  // choices left from a time when the event had more legs are cleared. This waits for Ok, so that
  // a Cancel changes nothing.
  if (result == DialogResult::Ok && !severalLegs) settings.BlanksCode = {};
  return result;
}

DialogResult CategoriesDialog(Console& console, EventSettings& settings, int focusItem) {
  // One question sets two flags, AgeCat and DesignOwn, so its answer is kept here until Ok. The
  // options have no place for the Teams list or for TeamsScored, so this screen suits only events
  // whose teams are not scored.
  CatListType other = WantedListType(settings);
  auto& codes = settings.ClassCode;
  auto& names = settings.ClassName;
  Dialog dialog{
      .Box = {kWholePage, FrameStyle::Single, Window2(console), Shadow::None},
      .HelpTopic = HelpPage{11},
      .Items =
          {Choice(
               {"SEX categories, select one:", {2, 14}}, {3, 17},
               {"NO sex categories", "Two sex categories:  Men and Women", "Three sex categories:  Men, Women & Mixed"},
               settings.SexCat),
           ClassCodeField({11, 10}, codes[0]), ClassNameField({11, 20}, names[0]), ClassCodeField({14, 10}, codes[1]),
           ClassNameField({14, 20}, names[1]), ClassCodeField({11, 45}, codes[2]), ClassNameField({11, 56}, names[2]),
           ClassCodeField({14, 45}, codes[3]), ClassNameField({14, 56}, names[3]),
           Choice({"TEAM categories, select one:", {16, 4}}, {17, 6},
                  {"NO team categories", "Two categories:  Team & Solo"}, settings.TeamType, {17, 5, 19, 35}),
           Choice({"OTHER categories in this event?", {16, 42}}, {17, 45},
                  {"NO", "Age categories", "Design-your-own   "},
                  OneOf(other, {CatListType::None, CatListType::Ages, CatListType::DesignOwn})),
           Field{"If Age or Design-your-own categories, how many:", {21, 72, 76}, settings.NumCat, CharMask::Digits}},
      .Captions = {{"If this event has CLASS categories, type in a code letter & name of the", {7, 3}},
                   {"class. Code letters should be different. If no classes, then leave blank:", {8, 3}},
                   {"Code Letter      Name              Code Letter       Name", {9, 6}},
                   {"(For triathlon-like events)", {19, 11}},
                   {"(Limit of 200)", {22, 50}}},
  };
  const DialogResult result = Ask(console, dialog, focusItem);
  if (result == DialogResult::Ok) {
    // Packing moves what was typed to other slots, so it is done only once the answers are
    // accepted.
    PackClasses(settings);
    // Both flags are set from the one answer, so they can never both be true.
    settings.AgeCat = other == CatListType::Ages;
    settings.DesignOwn = other == CatListType::DesignOwn;
  }
  return result;
}

DialogResult TeamScoringDialog(Console& console, EventSettings& settings, AutoNumbering& numbering, int focusItem) {
  // Draws the rule across the box, whose columns 2 to 77 make the length 76, and the shafts of the
  // arrows that point to the fields.
  const auto line = [](int length) { return std::string(length, kHorizontalLine); };
  // The box is checked when names are not needed, the opposite of TeamsNamed, so the value is
  // turned round here and back again after Ok.
  bool noNames = !settings.TeamsNamed;
  // The fields are tied to a fresh value, not to `numbering`, so an earlier wish is not offered
  // again, yet outlives a Cancel.
  AutoNumbering asked;
  Dialog dialog{
      .Box = {{2, 2, 24, 77}, FrameStyle::Single, Window1(console)},
      .HelpTopic = HelpPage{13},
      .Items = {Choice({"Select one of the following:", {3, 7}}, {4, 10},
                       {"Score teams based on over-all PLACING of team members",
                        "Score teams based on accumulated TIMES of team members"},
                       settings.TeamScoreBy),
                Field{"", {8, 71, 75}, settings.TeamMembers, CharMask::Digits}, CheckBox{"", {11, 72}, noNames},
                Field{"", {15, 55, 59}, settings.NumCat, CharMask::Digits},
                Choice({"Generate team numbers automatically?", {17, 4}}, {18, 6},
                       {"NO, numbers entered manually", "YES, enter numbers automatically"}, asked.TeamAutoNumber,
                       {18, 6, 20, 44}),
                Field{"Starting team number:", {18, 70, 74}, PositiveOrEmpty(asked.TeamAutoStart), CharMask::Digits},
                Field{"Increment numbers by:", {21, 70, 74}, PositiveOrEmpty(asked.TeamAutoStep), CharMask::Digits}},
      .Captions = {{" TEAMS ", {1, 37}},
                   {"Number of team members whose places or times count toward score:", {8, 5}},
                   {"If team names NOT needed or if over 200 teams are in the event,", {10, 5}},
                   {"then check here (press SPACEBAR) & skip remaining blanks below:" + line(3) + ">", {11, 5}},
                   {line(76), {13, 2}},
                   {"Number of teams in this event (limit 200):", {15, 11}},
                   {"If YES, fill in blanks to right " + line(2) + ">", {20, 10}}},
  };
  const DialogResult result = Ask(console, dialog, focusItem);
  if (result == DialogResult::Ok) {
    settings.TeamsNamed = !noNames;
    // The wish is replaced as a whole. A start and step may have been typed although the answer
    // was NO, so TeamAutoNumber is what tells whether they count.
    numbering = asked;
  }
  return result;
}

}  // namespace lapwell::setup
