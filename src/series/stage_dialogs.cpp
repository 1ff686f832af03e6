/*
 * Builds and runs the dialogs and message boxes that scoring a stage race or creating its files
 * goes through, from the menu to the wait notice. A dialog is put together as a value whose items
 * refer to the caller's variables, and DIALBOX then runs it: the answers come back through those
 * variables, and the result tells which button ended it. StageFileDialog edits a draft of the
 * state, and NamedEvents turns the stored state into a list of paths. The boxes about one race of
 * the series use RaceOf and FileOf, so that they name race and file alike.
 */
#include "series/stage_dialogs.h"

#include <algorithm>

#include "forms/file_names.h"
#include "forms/filing.h"
#include "forms/status.h"
#include "forms/unmerged_times.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/paths.h"
#include "toolkit/storage/work_files.h"
#include "toolkit/text.h"

namespace lapwell::series {
namespace {

std::vector<Caption> CreationCaptions() {
  std::vector<Caption> captions =
      Stacked({4, 6}, {"In File 1, below, type in the file name of the first race. This first",
                       "file should be complete & contain all race data.  Then enter the file",
                       "names (File 2, 3, etc.) of the other races to be created from File 1:"});
  captions.push_back({"MULTI-EVENT/STAGE RACE FILE CREATION", {3, 22}});
  return captions;
}

// Item numbers count from 1 in the order in which Items is filled, and Focus depends on them.
// Scoring puts the event's name and date first, which makes File 1 item 3. Creation has neither
// field, so there File 1 is item 1.
Dialog StageFileForm(const Console& console, Mode mode, StageState& state, std::string& directory) {
  Button viewDirectory = ViewDirectoryButton({23, 19});
  // StageFileDialog stores the typed names for this button as it does for OK, so the button has to
  // take the answers too.
  viewDirectory.TakesAnswers = true;
  Dialog dialog{
      .Box = {{3, 3, 23, 78}, FrameStyle::Single, Window1(console), Shadow::None},
      .HelpTopic = HelpPage{mode == Mode::Scoring ? 40 : 41},
      .Buttons = {OkButton({23, 6}), viewDirectory, CancelButton({23, 50}), HelpButton({23, 67})},
      .Afterwards = Afterwards::StayOnScreen,
      .FocusItem = state.Focus,
  };
  if (mode == Mode::Scoring) {
    dialog.Captions = {{"MULTI-EVENT/STAGE RACE SCORING", {3, 25}}};
    dialog.Items = {Field{"Name of Event: ", {5, 21, 54}, state.EventName},
                    Field{"Date: ", {5, 66, 75}, state.EventDate}};
  } else {
    dialog.Captions = CreationCaptions();
  }
  for (int i = 0; i < kMaxStageFiles; ++i) {
    // Two fields share a row, and each pair stands three rows below the last. File 4 has i = 3, so
    // it goes to row 8 + 1 * 3 = 11, column 59.
    Field field = FileNameField({8 + i / 2 * 3, i % 2 == 0 ? 25 : 59}, state.Files[i]);
    field.Label = "Name of File " + std::to_string(i + 1) + ": ";
    dialog.Items.emplace_back(std::move(field));
  }
  // Added last, so that the file fields keep the numbers that NameTooLong works out for them.
  dialog.Items.emplace_back(DirectoryField({20, 30}, directory));
  return dialog;
}

// The item of the first file field whose name, as typed, leaves no room for the files that the programs make beside it.
std::optional<int> NameTooLong(Mode mode, const StageState& state) {
  const int firstField = mode == Mode::Scoring ? kFirstFileField : 1;
  for (int i = 0; i < kMaxStageFiles; ++i) {
    // For File 2, i is 1, which gives item 4 in scoring and item 2 in creation.
    if (!LeavesRoomBeside(state.Files[i])) return firstField + i;
  }
  return std::nullopt;
}

std::string RaceOf(int number) { return "race #" + std::to_string(number); }

// Up to the column before the right frame of the message boxes.
std::string FileOf(std::string_view fileName) {
  // The label takes 7 of the 38 columns, which leaves 31 for the name.
  constexpr std::string_view kLabel = " File: ";
  constexpr std::size_t kWidth = 38;
  return std::string(kLabel).append(FittedName(LastName(fileName), kWidth - kLabel.size()));
}

}  // namespace

DialogResult StageMenu(Console& console, Mode& mode) {
  Dialog dialog{
      .Box = {{8, 9, 17, 71}, FrameStyle::Double, Window1(console)},
      .HelpTopic = HelpPage{39},
      .Items = {OptionGroup{
          Stacked({12, 22}, {"Do final scoring of a stage race.", "Create stage race files.", "Return to Main Menu."}),
          mode}},
      .Buttons = OkCancelHelp(17, 16, 33, 56),
      .Captions = {{"MULTI-EVENT/STAGE RACE SCORING", {8, 25}}, {"Select one of the choices below:", {10, 24}}},
  };
  // Keeps the menu from starting out on an earlier answer of Leave. Only what the group shows is
  // set here.
  if (mode == Mode::Leave) std::get<OptionGroup>(dialog.Items.front()).Answer.Shown = 0;
  return DIALBOX(console, dialog);
}

// Works on the copy `typed` and writes `state` in the last step alone, so a Cancel, even after
// refusals, leaves `state` as it was.
DialogResult StageFileDialog(Program& program, Mode mode, StageState& state) {
  std::string& dirName = program.Shared.DirName;
  StageState typed = state;
  // A view into `typed`, so what is changed through it, here and after the loop, reaches `state`
  // with the final assignment.
  const std::span files = std::span(typed.Files).first<kMaxStageFiles>();
  // Has to come before the dialog, where DirName can change: the stored names still carry the
  // directory of the last Ok.
  for (std::string& file : files) file = BaseName(file, dirName);

  // A name is refused as it is typed, as in the other filing dialogs, and its field is where the dialog opens again.
  DialogResult result = DialogResult::Cancel;
  for (;;) {
    Dialog dialog = StageFileForm(program.Console, mode, typed, dirName);
    result = DIALBOX(program.Console, dialog);
    // Only Ok is checked, so a long name doesn't stand in the way of Cancel or of a visit to the
    // directory.
    const std::optional<int> tooLong = result == DialogResult::Ok ? NameTooLong(mode, typed) : std::nullopt;
    if (!tooLong) break;
    ShowError(program.Reporter, kErrNameTooLong);
    // The next pass builds the form anew from `typed`, which keeps what was entered and opens at
    // the refused field.
    typed.Focus = *tooLong;
  }
  if (result == DialogResult::Cancel) return result;

  dirName = AsDirName(dirName);
  for (std::string& file : files) {
    file = WithoutExtension(file);
    if (result == DialogResult::Ok && !IsBlank(file)) file.insert(0, dirName);
  }
  state = typed;
  return result;
}

std::vector<std::string> NamedEvents(const StageState& state) {
  std::vector<std::string> paths(state.Files.begin(), state.Files.begin() + kMaxStageFiles);
  // Later names move up: with File 2 blank, File 1 and File 3 come out as the first and second
  // path.
  std::erase_if(paths, [](const std::string& path) { return IsBlank(path); });
  return paths;
}

// `focus` is an item number, and kOutputGroup and kCategoryDisplayGroup name the first and third
// of the items below. Moving a group means changing those constants as well.
DialogResult StageOptionsDialog(Console& console, int focus, placing::PlacingOptions& options) {
  Dialog dialog{
      .Box = {{3, 3, 23, 78}, FrameStyle::Single, Window1(console), Shadow::None},
      .HelpTopic = HelpPage{42},
      .Items = {placing::OutputGroup(6, options.Output), placing::ResultsGroup(6, "Category", options.Results),
                placing::CategoryDisplayGroup(13, options.SelectedCategories),
                placing::EqualTimesGroup(12, options.EqualTimes),
                OptionGroup{Stacked({19, 6}, {"NO                   ", "YES"}),
                            options.NewPagePerCategory,
                            FrameStyle::Single,
                            {" Categories on New Page? ", {18, 6}}},
                placing::TieRuleGroup({" Assign Placing for Ties as Follows: ", {18, 37}}, 37, options.TieRule)},
      .Buttons = OkCancelHelp(23, 10, 33, 63),
      .Captions = {{"STAGE RACE SCORING OPTIONS", {3, 27}}},
      .Afterwards = Afterwards::StayOnScreen,
      .FocusItem = focus,
  };
  return DIALBOX(console, dialog);
}

DialogResult EventNameDateDialog(Program& program, ListedEvent& event) {
  // The second caption line starts at column 22 and has 37 characters before the name, so 15 more
  // fill columns 59 to 73, and the box ends at 74.
  constexpr std::size_t kNameRoom = 15;  // Up to the column before the right frame.
  const std::string fileName = FittedName(UpCase(BaseName(event.Path, program.Shared.DirName)), kNameRoom);
  Dialog dialog{
      .Box = {{13, 19, 22, 74}, FrameStyle::Double, Window2(program.Console)},
      .Items = {Field{"Name of Event: ", {16, 38, 71}, event.EventName},
                Field{"Date: ", {19, 38, 47}, event.EventDate}},
      .Buttons = {OkButton({22, 30}), CancelButton({22, 58})},
      .Captions = Stacked(
          {13, 22}, {"Type in the name and date of the event", "associated with the following file:  " + fileName}),
  };
  return DIALBOX(program.Console, dialog);
}

bool MayReplaceEvent(Program& program, std::string_view path) {
  // Taken before the notice is drawn over the bottom row, and held until the operator has
  // answered.
  const SavedArea screen(program.Console);
  const std::string label = " Existing file: ";
  // The label's 16 characters and the closing space leave the path 17 columns less than the screen
  // is wide, so the notice stays on one row.
  ShowNotice(program.Console, label + FittedName(UpCase(path), kScreenCols - label.size() - 1) + " ", kScreenRows);
  return MayReplaceExistingFile(program.Reporter);
}

void TooFewEventsBox(const Reporter& reporter) {
  Bell(reporter.Console);
  ErrorBox(reporter, {"", "  A stage race has at least 2 races.", "    Enter the file name of each."});
}

void SameEventTwiceBox(const Reporter& reporter) {
  Bell(reporter.Console);
  ErrorBox(reporter, {"", "    The same file is named twice.", "  Each race needs a file of its own."});
}

void LaterEventBox(const Reporter& reporter, int number, std::string_view fileName, LaterEventProblem problem) {
  using enum LaterEventProblem;
  const std::string race = RaceOf(number);
  const std::string file = FileOf(fileName);
  MessageLines lines;
  // There is no default, so a new LaterEventProblem needs a case of its own here, or its box comes
  // up without text. Each case fills four rows and ends with the file.
  switch (problem) {
    case NoDescription:
      lines = {"", " The Preliminary Information file of", " " + race + " can't be found.", file};
      break;
    case DamagedDescription:
      lines = {"", " The Preliminary Information file of", " " + race + " is corrupted.", file};
      break;
    case NoEntryFile: lines = {"", " The Main Data File of " + race, " can't be found.", file}; break;
    case NoEntrants: lines = {"", " Can't find any records in the Main", " Data File of " + race + ".", file}; break;
    case Damaged: lines = {"", " The Main Data File of " + race, " is missing or corrupted.", file}; break;
    case NoTimes: lines = {"", " Nobody in " + race + " has a final", " time yet.", file}; break;
    case NoIndex:
      lines = {" The index file of " + race + " is", " missing or corrupted, and needs", " re-indexing.", file};
      break;
    case BibsNotIndexed:
      lines = {" The index file of " + race + " lacks", " some bibs, and needs re-indexing.", "", file};
      break;
  }
  Bell(reporter.Console);
  ErrorBox(reporter, lines);
}

RetryChoice IndexNotOpenedBox(const Reporter& reporter, int number, std::string_view fileName) {
  Bell(reporter.Console);
  return RetryBox(reporter, {"", " Unable to open the index file of", " " + RaceOf(number) + ".", FileOf(fileName)});
}

RetryChoice LaterFileFailedBox(const Reporter& reporter, int number, std::string_view fileName, LaterFile file,
                               ErrorNumber error) {
  const ErrorRow row = LookUpError(reporter.Variant, error);
  // The box has one row for the error's text, so the first line that isn't blank is taken. If
  // there is none, the headline is empty and the other rows keep their places.
  const auto said = std::ranges::find_if(row.Lines, [](const std::string& line) { return !IsBlank(line); });
  const std::string headline = said == row.Lines.end() ? "" : " " + STRIP(*said);
  const std::string race = RaceOf(number) + ".";
  const MessageLines lines =
      file == LaterFile::Description
          ? MessageLines{headline, " while reading the Preliminary", " Information file of " + race, FileOf(fileName)}
          : MessageLines{headline, " while reading the Main Data File", " of " + race, FileOf(fileName)};
  Bell(reporter.Console);
  // Only an error marked Retry leaves the choice to the operator. ErrorBox yields no choice, so
  // the fixed StartOver below answers for it.
  if (row.Retry) return RetryBox(reporter, lines);
  ErrorBox(reporter, lines);
  return RetryChoice::StartOver;
}

bool ScoresWithoutTimes(const Reporter& reporter, int number, std::string_view fileName,
                        std::span<const std::string> bibs) {
  return PlacesWithoutTimes(reporter, {" Typed times of " + RaceOf(number) + " have not",
                                       " reached the entrants of these bibs:", " " + BibRun(bibs), FileOf(fileName)});
}

void ProcessingFilesBox(Console& console) {
  ClearScreen(console);
  // The text is 36 characters long, exactly columns 23 to 58, so a change of wording means a
  // change of these bounds.
  WINDOW(console, {{12, 23, 12, 58}, FrameStyle::Double, console[Colour::Window2]});
  VidPrint(console, " Please Wait . . . Processing Files ", {12, 23}, Colour::Window2);
  ShowIfDue(console);
}

}  // namespace lapwell::series
