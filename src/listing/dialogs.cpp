/*
 * Asks the operator what to list, how to sort it and where to go afterwards, with each dialog
 * built as data and run by DIALBOX. The caller's options and keys are passed by reference, so they
 * supply what is shown at first and receive the answers. Sort keys pass through texts on their
 * way: AskKeyTexts collects them, SortKeysDialog converts and checks them, and Explanation words a
 * mistake before the question is put again. AskUntilLeft repeats the closing question until it has
 * a real destination.
 */
#include "listing/dialogs.h"

#include <algorithm>

#include "forms/columns.h"
#include "forms/filing.h"
#include "toolkit/text.h"

namespace lapwell::listing {
namespace {

using KeyTexts = std::array<std::string, kMaxSortKeys>;

// Where the parts of the key dialog lie, which depends on how many fields it must list.
struct KeysForm {
  Rect Box;
  Position FirstField;
  int FieldsPerColumn = 0;
  int ColumnStep = 0;
  // The questions and their input fields are placed relative to this row, so they move down
  // together when the field list is longer.
  int QuestionRow = 0;
};

// Six fields to a column make five full columns for 30 fields, in rows 5 to 10, clear of the
// questions that begin in row 12.
constexpr KeysForm kFewFields{{4, 2, 22, 79}, {5, 6}, 6, 14, 12};
constexpr KeysForm kManyFields{{2, 2, 24, 79}, {2, 3}, 11, 13, 14};

// The last column is narrow, and runs on downwards when the others are full.
std::vector<Caption> FieldList(const Event& event, const KeysForm& form) {
  // The last column can begin at column 68 (3 + 5 * 13), and 12 characters from there end at
  // column 79, the right side of the box.
  constexpr int kLastColumn = 5;
  constexpr int kLastColumnWidth = 12;
  std::vector<Caption> captions;
  for (int field = 0; field < event.Layout.NumLead; ++field) {
    // With 11 fields to a column, field 60 goes to column 5, row 2 + 60 - 55 = 7. Field 66 would
    // belong to column 6 but is held in column 5, and lands in row 13, below the other columns'
    // last row, 12.
    const int column = std::min(field / form.FieldsPerColumn, kLastColumn);
    const std::string text =
        SignedText(field + 1) + ") " + ColumnName(event.Layout.Columns[field].Kind, event.Settings);
    captions.push_back({column == kLastColumn ? text.substr(0, kLastColumnWidth) : text,
                        {form.FirstField.Row + field - column * form.FieldsPerColumn,
                         form.FirstField.Col + column * form.ColumnStep}});
  }
  return captions;
}

std::optional<KeyTexts> AskKeyTexts(Console& console, const Event& event, const SortKeys& keys) {
  KeyTexts texts;
  // A key of 0 means that none is chosen, and is shown as an empty field.
  std::ranges::transform(keys, texts.begin(), [](int key) { return key == 0 ? "" : std::to_string(key); });
  // Up to 30 fields fit the smaller form without its narrow last column; from 31 on the taller
  // form is used.
  const KeysForm& form = event.Layout.NumLead <= 30 ? kFewFields : kManyFields;
  // This is 12 or 14, which puts the primary key in row 14 or 16 and the optional keys in row 19
  // or 21.
  const int row = form.QuestionRow;
  Dialog dialog{
      .Box = {form.Box, FrameStyle::Single, Window1(console), Shadow::None},
      .HelpTopic = HelpPage{31},
      .Items = {Field{"Primary Sort Key: ", {row + 2, 59, 62}, texts[0]},
                Field{"OPTIONAL KEYS -->   2nd Key:", {row + 7, 33, 36}, texts[1]},
                Field{"3rd Key:", {row + 7, 49, 52}, texts[2]}, Field{"4th Key:", {row + 7, 65, 68}, texts[3]}},
      .Buttons = OkCancelHelp(form.Box.Bottom, 10, 35, 63),
      .Captions = FieldList(event, form),
      .Afterwards = Afterwards::StayOnScreen,
  };
  dialog.Captions.insert(dialog.Captions.end(),
                         {{" SORT ENTRIES ", {form.Box.Top - 1, 33}},
                          {"From the list above, type in the number of the item you wish", {row, 4}},
                          {"to serve as the primary sort key.", {row + 1, 4}},
                          {"Additionally, you can also sort on other keys in combination", {row + 4, 4}},
                          {"with the one selected above.", {row + 5, 4}}});
  // Whatever was typed is dropped unless the answer is Ok, so SortKeysDialog then leaves `keys`
  // alone.
  if (DIALBOX(console, dialog) != DialogResult::Ok) return std::nullopt;
  return texts;
}

MessageLines Explanation(KeyMistake mistake) {
  switch (mistake) {
    case KeyMistake::Letter:
      return {"    A letter was entered for one", "    of the sort keys.  Change to", "      the appropriate number."};
    case KeyMistake::NoPrimaryKey:
      return {"", "In order to sort the entries, you must", "enter a number for the primary key."};
    case KeyMistake::NoSuchField: break;
  }
  // The words for NoSuchField stand after the switch, so that every path through the function
  // returns a message.
  return {"You have entered a number which does", "not match the list of fields.  Double",
          "check the list & enter proper number."};
}

}  // namespace

DialogResult ListOptionsDialog(Program& program, ListOptions& options, OptionsFocus focus) {
  // A working copy: the current event in program.Shared changes only when the dialog ends with Ok.
  FilingNames names = CurrentFiling(program.Shared);
  // The choices stand in the order of the Output enumerators, and must be kept in step with them.
  const OptionGroup display{Stacked({12, 19}, {"Screen       ", "Printer", "None"}),
                            options.DisplayOption,
                            FrameStyle::Single,
                            {"Display Options:", {11, 18}}};
  const OptionGroup sortFirst{
      Stacked({12, 50}, {"NO      ", "YES"}), options.SortFirst, FrameStyle::Single, {"Sort First?", {11, 49}}};
  // The first choice here means true, the reverse of the NO and YES above, so OneOf names the
  // value of each choice in the order shown.
  const OptionGroup kindOfSort{Stacked({18, 9}, {"Temporary Sort (quickest method, main data file not changed)",
                                                 "Permanent Sort (reorders the main data file & saves it)"}),
                               OneOf(options.TemporarySort, {true, false}),
                               FrameStyle::Single,
                               {"If sorting, choose one of the following:", {17, 8}}};
  // OptionsFocus counts the items from 1: the file name is 1, the directory 2 and the display
  // options 3. Moving an item means changing that enum too.
  Dialog dialog{
      .Box = {{3, 6, 22, 75}, FrameStyle::Single, Window1(program.Console)},
      .HelpTopic = HelpPage{30},
      .Items = {FileNameField({5, 42}, names.Name), DirectoryField({8, 32}, names.Directory), display, sortFirst,
                kindOfSort},
      .Buttons = {OkButton({22, 11}), ViewDirectoryButton({22, 21}), CancelButton({22, 48}), HelpButton({22, 62})},
      .Captions = {{" LIST ENTRIES ", {3, 33}}},
      .Afterwards = Afterwards::StayOnScreen,
      .FocusItem = static_cast<int>(focus),
  };
  const DialogResult result = DIALBOX(program.Console, dialog);
  if (result == DialogResult::Ok) {
    // The name is checked before it is taken, so a failure raised here leaves the current event as
    // it was.
    RequireFileName(names);
    TakeFiling(program.Shared, names, Extension::Keep);
  }
  return result;
}

bool SortKeysDialog(Program& program, const Event& event, SortKeys& keys) {
  while (const std::optional<KeyTexts> texts = AskKeyTexts(program.Console, event, keys)) {
    // The keys are stored before they are checked, so that the next turn of the loop shows the
    // operator what was confirmed, mistakes included.
    std::ranges::transform(*texts, keys.begin(), StrToInt);
    // Letters and signs are looked for in the texts, because the converted numbers no longer show
    // them. Only texts without any go on to CheckSortKeys, so a letter is reported ahead of a
    // missing or unknown key.
    const std::optional<KeyMistake> mistake =
        std::ranges::any_of(*texts, HasLetterOrSign) ? KeyMistake::Letter : CheckSortKeys(keys, event.Layout.NumLead);
    if (!mistake) return true;
    ErrorBox(program.Reporter, Explanation(*mistake));
  }
  return false;
}

DialogResult NameSortDialog(Console& console, bool& reverseNames) {
  Dialog dialog{
      .Box = {{5, 10, 22, 70}, FrameStyle::Single, Window2(console)},
      .Items = {OptionGroup{Stacked({9, 17}, {"Sort names as entered.", "Reverse first & last name order, then sort."}),
                            reverseNames, FrameStyle::Single}},
      .Buttons = {OkButton({22, 24}), CancelButton({22, 46})},
      .Captions = {{"SORTING OPTIONS FOR NAMES", {5, 27}},
                   {"Choose one of the following:", {7, 12}},
                   {"Note: If the names of competitors have been entered in", {13, 12}},
                   {"normal order (first name, first & last name, second), then", {14, 12}},
                   {"first option, above, will place the names in alphabetical", {15, 12}},
                   {"order according to the FIRST name.  However, if you wish", {16, 12}},
                   {"to sort by last name, choose the second option which", {17, 12}},
                   {"temporarily reverses the order and places the names in", {18, 12}},
                   {"alphabetical order by last name.", {19, 12}}},
      .Afterwards = Afterwards::StayOnScreen,
  };
  return DIALBOX(console, dialog);
}

void KeysTooWideBox(const Reporter& reporter) {
  ErrorBox(reporter, {"  The memory requirements for the", "  combination of keys that were ",
                      "  selected exceeds LAPWELL's limits."});
}

LeaveChoice AfterListDialog(Console& console) { return AskLeave(console, {"Start Listing Again", Window2(console)}); }

LeaveChoice AskUntilLeft(Console& console, const std::function<void()>& wait) {
  for (;;) {
    // The default `wait` is empty, and calling an empty std::function would throw. A `wait` that
    // is given runs again after each Cancel, before the question returns.
    if (wait) wait();
    if (const LeaveChoice choice = AfterListDialog(console); choice != LeaveChoice::Cancel) return choice;
  }
}

}  // namespace lapwell::listing
