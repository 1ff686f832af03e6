/*
 * Builds the filing fields and dialog, and carries an event's path between its two typed parts and
 * the shared block. The fields edit a FilingNames. RequireFileName checks that pair and
 * TakeFiling, which does no check of its own, commits it, so the check belongs first.
 */
#include "forms/filing.h"

#include <limits>

#include "toolkit/screen/display.h"
#include "toolkit/storage/files.h"
#include "toolkit/storage/paths.h"
#include "toolkit/text.h"

namespace lapwell {
namespace {

// A name or a path may be as long as the disk allows; the disk says when it is too long.
constexpr int kAnyLength = std::numeric_limits<int>::max();

}  // namespace

// The comparison is exact, case included, so a directory spelt otherwise leaves the whole path as
// the name.
std::string BaseName(std::string_view fileName, std::string_view dirName) {
  return std::string(fileName.substr(fileName.starts_with(dirName) ? dirName.size() : 0));
}

std::string AsDirName(std::string_view typed) {
  std::string directory(TrimCtl(typed, Trim::Right));
  if (!directory.empty() && !directory.ends_with('\\') && !directory.ends_with('/')) {
    // The separator follows the path's own style: "/events" gets "/" and "C:\EVENTS" gets "\". An
    // empty directory stays empty, since a separator alone would name the root.
    directory += directory.starts_with('/') ? '/' : '\\';
  }
  return directory;
}

void RequireFileName(const FilingNames& names) {
  // The extension is taken off for this test alone; the length test below needs the name as typed.
  if (IsBlank(WithoutExtension(names.Name))) Raise(kErrNoFileName);
  if (!LeavesRoomBeside(names.Name)) Raise(kErrNameTooLong);
}

void TakeFiling(SharedBlock& shared, const FilingNames& names, Extension extension) {
  // DirName comes first because FileName is put together from its finished form, which is what
  // lets BaseName cut it off again.
  shared.DirName = AsDirName(names.Directory);
  shared.FileName = shared.DirName + (extension == Extension::Cut ? WithoutExtension(names.Name) : names.Name);
}

Field FileNameField(Position at, std::string& name) {
  return {.Label = "Name of File: ", .Area = {at.Row, at.Col, at.Col + 9}, .Answer = name, .Holds = kAnyLength};
}

Field DirectoryField(Position at, std::string& directory) {
  return {
      .Label = "Drive/Directory: ", .Area = {at.Row, at.Col, at.Col + 33}, .Answer = directory, .Holds = kAnyLength};
}

Dialog FilingInformation(const Console& console, FilingNames& names, const Caption& prompt, HelpPage help) {
  return {
      .Box = {{6, 10, 19, 70}, FrameStyle::Single, Window1(console)},
      .HelpTopic = help,
      .Items = {FileNameField({10, 36}, names.Name), DirectoryField({13, 32}, names.Directory)},
      .Buttons = {OkButton({19, 12}), ViewDirectoryButton({19, 21}), CancelButton({19, 48}), HelpButton({19, 61})},
      .Captions = {{"FILING INFORMATION", {6, 30}}, prompt, {"(Use TAB to move between choices.)", {16, 23}}},
  };
}

void WaitWindow(Console& console, int top, std::string_view text) {
  WINDOW(console, {{top, 20, top + 3, 60}, FrameStyle::Double, console[Colour::Window2], Shadow::Grey});
  VidPrint(console, text, {top + 1, 24}, Colour::Window2);
  ShowIfDue(console);
}

bool MayReplaceExistingFile(const Reporter& reporter) {
  Bell(reporter.Console);
  return RetryBox(reporter,
                  {" There's an existing file by the same", " name.  If it is OK to erase the ",
                   " existing file, select CONTINUE.  To", " enter a new name, select TRY AGAIN."},
                  RetryButtons::WithContinue) == RetryChoice::Continue;
}

}  // namespace lapwell
