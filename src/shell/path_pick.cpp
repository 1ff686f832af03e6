/*
 * Runs the file chooser as a chain of steps, each returning the step to run next, until
 * StartCaller returns the program to start. Start resets the choice, ReadDirectory fills the
 * screen, and KeyLoop waits for input that leads to the name field, a list, a button or a way out.
 * Browsing changes the current drive and directory in Program.Disks, and StartCaller puts them
 * back. HandleError decides by the failed step how to go on, so it matters which functions are
 * returned as steps and which are simply called.
 */
#include "shell/path_pick.h"

#include "handover/flow.h"
#include "shell/chooser_lists.h"
#include "shell/chooser_paths.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/mouse.h"
#include "toolkit/storage/directories.h"
#include "toolkit/storage/paths.h"
#include "toolkit/text.h"

namespace lapwell::shell {
namespace {

struct Chooser {
  // Must stay the first member: the snapshots below are initialised from it, in the order of
  // declaration.
  lapwell::Program& Program;

  // As the caller left them. They outlast a reply that could not be delivered.
  const SharedBlock Given = Program.Shared;
  const Disks DisksAsFound = Program.Disks;
  const CellBuffer CallerScreen = ScreenSave(Program.Console);

  std::string NameText;
  bool NameIsListed = false;  // NameText came from the Files list, and not from the keyboard.
  ChooserFocus Focus = ChooserFocus::Name;
  std::vector<DirEntry> Dirs;
  std::string TypedPath;  // With a wildcard, while it is being followed.
};

using Next = Step<Chooser>;

Next KeyLoop(Chooser& chooser);

// Ways out.

Next StartCaller(Chooser& chooser, ProgCode reply) {
  Program& program = chooser.Program;
  program.Disks.Drive = chooser.DisksAsFound.Drive;
  program.Disks.Directories = chooser.DisksAsFound.Directories;
  // The extension goes first, so that a name such as *.X becomes * and is then cleared too.
  program.Shared.FileName = WithoutExtension(program.Shared.FileName);
  if (program.Shared.FileName == "*") program.Shared.FileName.clear();
  Cursor(program.Console).Visible = false;
  return StartProgram{ChooserVisitFor(chooser.Given.ProgCode).Caller, reply};
}

// An empty name or a wildcard replies Cancelled, a name with [ in it replies with the code the
// chooser was given, and any other becomes the current event and replies Chosen. Other steps
// return this one rather than call it, so that HandleError can recognise it as the failed step.
Next ReturnChoice(Chooser& chooser) {
  Program& program = chooser.Program;
  const std::string& name = chooser.NameText;
  const ChooserVisit visit = ChooserVisitFor(chooser.Given.ProgCode);
  const bool nothing = name.empty() || HasWildcard(name);
  const bool driveEntry = !nothing && name.find('[') != std::string::npos;
  std::optional<FilingNames> event;
  // Done while Disks still stands where the operator browsed to, because StartCaller moves it
  // back. A listed name belongs to the current directory as it is; a typed one is resolved and
  // checked.
  if (!nothing && !driveEntry) {
    event = chooser.NameIsListed ? FilingNames{name, CurrentPath(program.Disks)} : TypedEvent(program.Disks, name);
    // Raised before the caller's screen comes back, so that the chooser is still there to correct
    // the name in.
    if (!chooser.NameIsListed && !CanNameEvent(event->Name)) Raise(kErrBadFileName);
  }

  ScreenRestore(program.Console, chooser.CallerScreen);
  if (nothing) return StartCaller(chooser, visit.Cancelled);
  if (driveEntry) return StartCaller(chooser, chooser.Given.ProgCode);
  TakeFiling(program.Shared, *event, Extension::Cut);
  return StartCaller(chooser, visit.Chosen);
}

Next ChooseNothing(Chooser& chooser) {
  chooser.NameText.clear();
  return ReturnChoice;
}

// Moving between directories.

Next ReadDirectory(Chooser& chooser) {
  const Disks& disks = chooser.Program.Disks;
  const std::string_view wildcard = HasWildcard(chooser.NameText) ? chooser.NameText : kStartWildcard;
  chooser.Dirs = ListDirsAndDrives(disks);
  DrawChooser(chooser.Program.Console, CurrentPath(disks), ListFiles(disks, wildcard, ReadOnlyFiles::Listed),
              chooser.Dirs);
  chooser.Focus = ChooserFocus::Name;
  return KeyLoop;
}

// A directory that cannot be entered is passed over without a word.
Next EnterTypedDirectory(Chooser& chooser, std::optional<char> drive) {
  const std::string& path = chooser.TypedPath;
  const PathParts parts = SplitPath(path);
  Disks& disks = chooser.Program.Disks;
  const bool namesDirectory = parts.Name != path && !path.starts_with('/');
  // Without a drive the directory is looked for on the current one. HandleError relies on this to
  // go on after a drive that failed.
  if (namesDirectory) GoTo(disks, drive.value_or(CurrentDrive(disks)), parts.Directory);
  if (HasWildcard(parts.Name)) chooser.NameText = parts.Name;
  return ReadDirectory;
}

Next FollowTypedPath(Chooser& chooser) {
  const std::string drive = SplitPath(chooser.TypedPath).Drive;
  if (drive.empty()) return EnterTypedDirectory(chooser, std::nullopt);
  RequireDrive(chooser.Program.Disks, drive[0]);
  return EnterTypedDirectory(chooser, drive[0]);
}

Next FollowWildcard(Chooser& chooser, std::string_view text) {
  // Kept in the Chooser because a step is handed nothing else, and FollowTypedPath has to be a
  // step for HandleError to recognise it.
  chooser.TypedPath = OnDrive(chooser.Program.Disks, text);
  return FollowTypedPath;
}

// The name field and the lists.

void MoveFocus(Chooser& chooser, int by) {
  constexpr int kParts = static_cast<int>(ChooserFocus::Help) + 1;
  // Counts on Help being the last part. Adding kParts keeps a move back from part 0 from going
  // negative, so it wraps round to Help.
  chooser.Focus = static_cast<ChooserFocus>((static_cast<int>(chooser.Focus) + by + kParts) % kParts);
}

Next HandleKey(Chooser& chooser, Key key);

Next EditName(Chooser& chooser, Key firstKey) {
  Console& console = chooser.Program.Console;
  // The first key already counts as input: a character replaces the old name, while Backspace
  // keeps the name and takes off its last character. A name of one character stays whole.
  std::string text(1, firstKey.Char());
  if (firstKey == KeyName::Backspace) {
    text = chooser.NameText;
    if (text.size() > 1) text.pop_back();
  }
  text = UpCase(STRIP(text));

  DrawName(console, "", Colour::Window1);
  SetInsertLock(console, false);
  // Only a longer name than the field can scroll, and only that one needs the marks beside the field.
  constexpr int kWidth = 47;
  const Key exitKey = FieldEdit(console, kNameAt, text,
                                {.Width = kWidth,
                                 .Attribute = console[Colour::Window1Bold],
                                 .Mask = CharMask::Word,
                                 .StartPos = static_cast<int>(text.size()) + 1,
                                 .UpperCase = true,
                                 .TabExits = true,
                                 .ExtKeyExits = true,
                                 .ScrollMarks = std::ssize(text) > kWidth});
  if (exitKey == KeyName::Esc) return ChooseNothing;
  if (text.ends_with('\\') || text.ends_with('/')) text += kStartWildcard;
  if (HasWildcard(text)) return FollowWildcard(chooser, text);

  chooser.NameText = text;
  chooser.NameIsListed = false;
  if (exitKey == KeyName::Enter) return ReturnChoice;
  // Any other key that ends the editing does what it does outside the field, and the name waits there.
  DrawName(console, text, Colour::Window1Bold);
  return HandleKey(chooser, exitKey);
}

// Serves Enter and the second click on a button. On a list it accepts the name in the field, since
// a list is opened with Space, Down or a click.
Next Press(Chooser& chooser) {
  const ChooserFocus focus = chooser.Focus;
  if (focus == ChooserFocus::Name && chooser.NameText.find('*') != std::string::npos) {
    return FollowWildcard(chooser, chooser.NameText);
  }
  if (focus != ChooserFocus::Help) return focus == ChooserFocus::Cancel ? ChooseNothing : ReturnChoice;
  ChooserHelp(chooser.Program.Console);
  return KeyLoop;
}

Next BrowseFiles(Chooser& chooser);
Next BrowseDirs(Chooser& chooser);

// A click enters a list at once, but presses only a button that has the focus already.
Next Click(Chooser& chooser, ChooserFocus part) {
  const bool again = std::exchange(chooser.Focus, part) == part;
  ShowFocus(chooser.Program.Console, part, chooser.NameText);
  if (part == ChooserFocus::Files) return BrowseFiles;
  if (part == ChooserFocus::Dirs) return BrowseDirs;
  return again && part != ChooserFocus::Name ? Press : KeyLoop;
}

Next BrowseFiles(Chooser& chooser) {
  Console& console = chooser.Program.Console;
  std::string& name = chooser.NameText;
  const std::string_view wildcard = name.find('*') != std::string::npos ? name : kStartWildcard;
  // Leaves out read-only files, which ReadDirectory does show, so the opened list can be shorter
  // than the drawn one.
  const std::vector<std::string> files = ListFiles(chooser.Program.Disks, wildcard, ReadOnlyFiles::LeftOut);
  if (files.empty()) {
    name.clear();
    return KeyLoop;
  }

  const CellBuffer before = ScreenSave(console);
  const ListResult result = FileListBox(console, files);
  if (result.Exit == ListExit::Cancelled) {
    ScreenRestore(console, before);
    DrawName(console, name, Colour::Window1);
    return KeyLoop;
  }
  // Every exit but Cancelled takes the highlighted file, so Tab or a click elsewhere also leaves
  // it in the name field.
  name = files[result.Item];
  chooser.NameIsListed = true;
  if (result.Exit == ListExit::Picked) return ReturnChoice;
  if (result.Exit == ListExit::Clicked) return Click(chooser, result.ClickedPart);
  MoveFocus(chooser, result.Exit == ListExit::Tab ? 1 : -1);
  return KeyLoop;
}

Next BrowseDirs(Chooser& chooser) {
  Console& console = chooser.Program.Console;
  const CellBuffer before = ScreenSave(console);
  const ListResult result = DirListBox(console, chooser.Dirs);
  // Put back before the result is acted on, because a click may lead to the other list, which
  // saves the screen anew.
  ScreenRestore(console, before);
  if (result.Exit == ListExit::Clicked) return Click(chooser, result.ClickedPart);
  // Enter is called, and the index used, only when an entry was picked. If Enter fails, KeyLoop
  // goes on with the same directory list.
  const bool entered = result.Exit == ListExit::Picked && Enter(chooser.Program.Disks, chooser.Dirs[result.Item]);
  return entered ? ReadDirectory : KeyLoop;
}

Next HandleKey(Chooser& chooser, Key key) {
  using enum ChooserFocus;
  switch (key.Name()) {
    case KeyName::Esc: return ChooseNothing;
    case KeyName::Enter: return Press;
    case KeyName::F1: ChooserHelp(chooser.Program.Console); return KeyLoop;
    case KeyName::CtrlI:
    case KeyName::Tab: MoveFocus(chooser, 1); return KeyLoop;
    case KeyName::ShiftTab: MoveFocus(chooser, -1); return KeyLoop;
    default: break;
  }
  const bool opensList = key == KeyName::Space || key == KeyName::Down;
  // Comes after the switch, so that Enter, Esc and Tab act as commands and are not typed. With the
  // focus on the name, only keys without a character get as far as the Alt letters.
  if (chooser.Focus == Name && key.Ascii != 0) return EditName(chooser, key);
  if (chooser.Focus == Files && opensList) return BrowseFiles;
  if (chooser.Focus == Dirs && opensList) return BrowseDirs;

  const std::optional<char> letter = ALTKEY(key);
  if (letter == 'N') chooser.Focus = Name;
  if (letter == 'F') chooser.Focus = Files;
  if (letter == 'D') chooser.Focus = Dirs;
  return KeyLoop;
}

Next KeyLoop(Chooser& chooser) {
  Console& console = chooser.Program.Console;
  if (chooser.Focus == ChooserFocus::Name) DrawName(console, chooser.NameText, Colour::Window1Bold);
  ShowFocus(console, chooser.Focus, chooser.NameText);

  const KeyOrClick input = WaitKeyOrClick(console, console.Settings.MouseOn);
  const std::optional<ChooserFocus> clicked = input.LeftPresses > 0 ? ChooserPartAt(MouseWhere(console)) : std::nullopt;
  return clicked ? Click(chooser, *clicked) : HandleKey(chooser, input.Key);
}

// A drive whose folder has gone says so over the empty chooser, as it does when it is chosen in the list, rather than
// list nothing.
Next ReadFirstDirectory(Chooser& chooser) {
  const Disks& disks = chooser.Program.Disks;
  DrawChooser(chooser.Program.Console, CurrentPath(disks), {}, {});
  RequireDrive(disks, CurrentDrive(disks));
  return ReadDirectory;
}

Next Start(Chooser& chooser) {
  Program& program = chooser.Program;
  // Read before the block is put back, so after a choice that never arrived the chooser opens in
  // the directory that the block then names.
  GoToDirName(program.Disks, program.Shared.DirName);
  // After Start Over the block holds a choice that never arrived.
  program.Shared = chooser.Given;
  chooser.NameText = kStartWildcard;
  return ReadFirstDirectory;
}

// Try Again gives up the change of drive that failed, and goes on with the rest.
Next HandleError(Chooser& chooser, const Fault<Chooser>& fault) {
  Program& program = chooser.Program;
  const RetryChoice choice = ShowError(program.Reporter, fault.Number);
  // A name that no file can have stays in its field, to be put right.
  if (fault.Number == kErrBadFileName && fault.FailedStep == Next(ReturnChoice)) return KeyLoop;
  if (choice == RetryChoice::TryAgain) {
    // The step checks the current drive, so the drive found at the beginning is selected before it
    // runs again.
    if (fault.FailedStep == Next(ReadFirstDirectory)) {
      SelectDrive(program.Disks, chooser.DisksAsFound.Drive);
      return ReadFirstDirectory;
    }
    return fault.FailedStep == Next(FollowTypedPath) ? EnterTypedDirectory(chooser, std::nullopt) : KeyLoop;
  }
  ClearScreen(program.Console);
  WaitWindow(program.Console, 12);
  return StartCaller(chooser, chooser.Given.ProgCode);
}

}  // namespace

void RunPathPick(Program& program) {
  // Built once, outside the flow, so that Start can run again without taking fresh snapshots.
  Chooser chooser{program};
  RunFlow(program, chooser, {.First = Start, .OnError = HandleError, .AfterMissingProgram = Start});
}

}  // namespace lapwell::shell
