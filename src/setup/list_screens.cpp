/*
 * Draws a page of the category or team list from scratch, and runs the dialogs that ask for a new
 * total and for automatic numbers. DrawListPage lays down the frame, then the menu bar, headings,
 * fields and page hint over it, taking each field's place from ListPage and its text from
 * FieldText. The type of the list chooses the wording. Nothing here changes the list: the dialogs
 * only hand numbers back, and applying them is left to the caller.
 */
#include "setup/list_screens.h"

#include "toolkit/screen/display.h"
#include "toolkit/text.h"

namespace lapwell::setup {
namespace {

// The column titles of a coded list are given twice, from columns 3 and 43, for two entries side
// by side; an age range has its row to itself. A type other than Ages and Teams gets the wording
// for codes.
std::vector<Caption> Headings(CatListType type) {
  if (type == CatListType::Ages) {
    return {{"Type in the age range and label.  To see examples, press ALT-H or F1:", {4, 3}},
            {"                     RANGE           LABEL", {5, 8}}};
  }
  if (type == CatListType::Teams) {
    return {{"Type in assigned team number and the name of the team:", {3, 4}},
            {"   Team Number    Team Name", {5, 3}},
            {"Team Number    Team Name", {5, 43}}};
  }
  return {{"Type in a category code and the name of each category:", {3, 4}},
          {"    Code Number   Category Name", {5, 3}},
          {"Code Number   Category Name", {5, 43}}};
}

// Fields are numbered through the whole list, so `field` tells both the entry and its part: in an
// age list, field 7 is Ages[2].AgeTo, since 7 / 3 is 2 and 7 % 3 is 1.
void DrawFields(Console& console, const CatList& list, const ListPage& page) {
  for (int field = page.First; field <= page.Last; ++field) {
    const Position at = page.PlaceOf(field);
    // The text is fitted to the width of its mask, so that an empty or short one still shows the
    // whole blank.
    VidPrint(console, FitLeft(FieldText(list, field), page.FormOf(field).Mask.size()), at, Colour::Blanks);
    // The two words belong to the entry, not to a field, so they are drawn once, along with the
    // first of its three fields.
    if (list.Type == CatListType::Ages && field % page.FieldsPerEntry() == 0) {
      VidChars(console, "From", {at.Row, 22});
      VidChars(console, "To", {at.Row, 30});
    }
  }
}

// Gives both hints on a middle page and an empty text when there is only one page. The three
// blanks part the two hints, and are not wanted when the second stands alone.
std::string PageHint(const ListPage& page) {
  return STRIP(std::string(page.HasNext ? "More: <Page Down>" : "") +
               (page.Number > 1 ? "   Previous: <Page Up>" : ""));
}

// Entries without a number are not the event's until they have one, since the save leaves them out.
std::string CurrentTotalText(CatListType type, int total, int unnumbered) {
  const bool teams = type == CatListType::Teams;
  const std::string number = std::to_string(total);
  // Both wordings break off at "If", because the dialog's next caption goes on with "desired, you
  // may add". For 12 teams, 1 of them unnumbered, this gives "Currently, 12 teams are listed, and
  // 1 has no number.  If".
  if (unnumbered > 0) {
    return "Currently, " + number + (teams ? " teams" : " categories") + " are listed, and " +
           std::to_string(unnumbered) + (unnumbered == 1 ? " has" : " have") + " no number.  If";
  }
  return teams ? "Currently, this event will be made up of " + number + " teams.  If"
               : "Currently, there are " + number + (type == CatListType::Ages ? " age " : " ") +
                     "categories in this event.  If";
}

}  // namespace

// The menu depends on the page as well as the type, so it has to be built anew when the page
// changes. The last value of an item, where given, is true when its command does not apply: for
// numbering an age list, or for a page that does not exist. Help has no items and carries its
// command itself.
MenuBar ListEditorMenu(CatListType type, const ListPage& page) {
  using Command = ListCommand;
  const std::string word = type == CatListType::Teams ? "Teams" : "Categories";
  return {
      .Menus = {{"File         ",
                 {{"Save & move on / F7", Command::MoveOn},
                  {"Go back to previous screen / ESC", Command::GoBack},
                  {"Exit(Return to Main)", Command::Exit}}},
                {word + "        ",
                 {{"Change Total Number of " + word + " / F5 . . .", Command::ChangeTotal},
                  {"Auto-numbering of " + word + " . . .", Command::AutoNumber, type == CatListType::Ages},
                  {"Next Page of " + word + " /PageDwn", Command::NextPage, !page.HasNext},
                  {"Previous Page of " + word + " /PageUp", Command::PreviousPage, page.Number == 1}}},
                {"Jump         ",
                 {{"Set Jump . . .", Command::SetJump},
                  {"Reset Jump to Normal /F8", Command::ResetJump},
                  {"Auto-terminate . . .", Command::AutoTerminate}}},
                {"Help         ", {}, Command::Help}},
      .BarRow = 2,
  };
}

void DrawListPage(Console& console, const CatList& list, const ListPage& page) {
  ClearScreen(console);
  WINDOW(console, {{3, 2, 24, 79}, FrameStyle::Single, console[Colour::MainScreen]});
  DrawMenuBar(console, ListEditorMenu(list.Type, page));
  for (const Caption& heading : Headings(list.Type)) VidChars(console, heading.Text, heading.At);
  DrawFields(console, list, page);

  // The hint is set flush right: the 17 characters of "More: <Page Down>" start in column 62 and
  // end in column 78.
  const std::string hint = PageHint(page);
  VidPrint(console, hint, {24, 79 - static_cast<int>(hint.size())}, Colour::Bold1);
  const std::string keys = "      <F1=HELP>   <F7=SAVE & GO ON>   <ESC=GO BACK>   <F5=CHANGE NUMBER>   ";
  VidPrint(console, keys + kVerticalLine + SignedText(page.Number) + "   ", {25, 1}, Colour::InfoLine);
}

// The field is tied to `total`, this call's own copy, which is how the typed number becomes the
// result. It is not cut to the limit here; ChangeTotal does that. The 200 in the captions is plain
// text, to be kept in step with kCategoryLimit.
int ChangeTotalDialog(Console& console, CatListType type, int total, int unnumbered) {
  const bool teams = type == CatListType::Teams;
  const std::string now = CurrentTotalText(type, total, unnumbered);
  Dialog dialog{
      .Box = {{7, 6, 18, 75}, FrameStyle::Double, Window1(console)},
      .HelpTopic = HelpPage{15},
      .Items = {Field{"Enter number: ", {15, 46, 50}, total, CharMask::Digits}},
      .Buttons = OkCancelHelp(18, 14, 35, 60),
      .Captions = {{"CHANGE TOTAL NUMBER", {7, 30}},
                   {now, {9, 9}},
                   {"desired, you may add or subtract from this number.  To leave the", {10, 9}},
                   {"number the same, press <ENTER>.   NOTE:  Since the maximum limit", {11, 9}},
                   {std::string(teams ? "of teams" : "of categories") +
                        " is 200, a number greater than 200 is cut to 200, and",
                    {12, 9}},
                   {"what has been entered thus far is kept.", {13, 9}}},
  };
  DIALBOX(console, dialog);
  return total;
}

// The fields are tied to the caller's variables and the dialog's result is dropped, so numbers
// that are still 0 are the only sign of a Cancel. Numbers left from an earlier call would pass for
// an answer.
void AutoNumberDialog(Console& console, CatListType type, int& first, int& step) {
  const std::string word = type == CatListType::Teams ? "team" : "code";
  Dialog dialog{
      .Box = {{8, 6, 17, 74}, FrameStyle::Double, Window1(console)},
      .HelpTopic = HelpPage{14},
      .Items = {Field{"Starting " + word + " number:", {13, 33, 37}, PositiveOrEmpty(first), CharMask::Digits},
                Field{"Increment numbers by:", {13, 66, 70}, PositiveOrEmpty(step), CharMask::Digits}},
      .Buttons = OkCancelHelp(17, 14, 35, 60),
      .Captions = {{" AUTO NUMBERING ", {7, 33}},
                   {"If you wish to have LAPWELL automatically generate " + word, {9, 11}},
                   {"numbers, fill in the blanks below:", {10, 11}}},
  };
  DIALBOX(console, dialog);
}

}  // namespace lapwell::setup
