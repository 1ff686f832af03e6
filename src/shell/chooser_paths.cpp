/*
 * Works out which drive, directory and event a typed text means, and makes drives and directories
 * current. Text passes through OnDrive first, which turns a path beginning with '/' into a drive
 * path where it can; what still begins with '/' lies on no drive. GoTo does the moves into a
 * directory, for names from the shared block and for entries of the list alike.
 */
#include "shell/chooser_paths.h"

#include <algorithm>

#include "platform/code_page.h"
#include "toolkit/storage/directories.h"
#include "toolkit/storage/paths.h"

namespace lapwell::shell {
namespace {

std::string DirectoryOf(const Disks& disks, std::string_view path) {
  std::string written(path.substr(0, path.size() - LastName(path).size()));
  // Tested before the slashes are turned round, or a path on no drive would pass for one from the
  // current drive's root.
  if (written.starts_with('/')) return written;
  if (const PathParts parts = SplitPath(path); !parts.Drive.empty()) return parts.Drive + ':' + parts.Directory;

  std::ranges::replace(written, '/', '\\');
  if (written.starts_with('\\')) return std::string{CurrentDrive(disks), ':'} + written;
  return AsDirName(CurrentPath(disks)) + written;
}

}  // namespace

std::string CurrentPath(const Disks& disks) {
  return std::string{CurrentDrive(disks), ':', '\\'} + CurrentDirectory(disks);
}

std::string OnDrive(const Disks& disks, std::string_view path) {
  if (!path.starts_with('/')) return std::string(path);
  const std::string_view name = LastName(path);
  // Only the folder is looked up, as the file itself may not exist yet. Its name is put back as
  // typed.
  const FileResult<Location> folder = Locate(disks, path.substr(0, path.size() - name.size()));
  if (folder.Failed()) return AsDrivePath(disks, path);
  return AsDrivePath(disks, JoinHostPath(ImportText(folder.Value.Path()), name));
}

FilingNames TypedEvent(const Disks& disks, std::string_view text) {
  const std::string path = OnDrive(disks, text);
  return {.Name = WithoutExtension(LastName(path)), .Directory = AsDirName(DirectoryOf(disks, path))};
}

void RequireDrive(const Disks& disks, char letter) {
  DriveTest test = DriveDirectory(disks, letter);
  // The disk that the suite runs from may only have been asleep.
  if (test != DriveTest::Ready && letter == 'C') test = DriveDirectory(disks, letter);
  switch (test) {
    case DriveTest::Ready: break;
    case DriveTest::NoAnswer: Raise(kErrDeviceFault);
    case DriveTest::NotReady: Raise(kErrDiskNotReady);
    // As the file calls have it: a letter that names no drive is a path that leads nowhere.
    case DriveTest::NoSuchDrive: Raise(kErrPathNotFound);
  }
}

bool GoTo(Disks& disks, char drive, std::string_view directory) {
  // The directory is changed before the drive is selected, so a failure leaves the current drive
  // as it was.
  if (ChangeDirectory(disks, std::string{drive, ':', '\\'}.append(directory)) != FileCode::Ok) return false;
  SelectDrive(disks, drive);
  return true;
}

void GoToDirName(Disks& disks, std::string_view dirName) {
  const std::string path = OnDrive(disks, dirName);
  if (path.starts_with('/')) return;
  const PathParts parts = SplitPath(path);
  const char drive = parts.Drive.empty() ? CurrentDrive(disks) : parts.Drive[0];
  if (parts.Directory.empty()) return SelectDrive(disks, drive);
  GoTo(disks, drive, parts.Directory);
}

bool Enter(Disks& disks, const DirEntry& entry) {
  if (!entry.Drive) return GoTo(disks, CurrentDrive(disks), CurrentDirectory(disks) + '\\' + entry.Name);
  // Raises for a drive that does not answer, before GoTo could turn that into a mere false.
  RequireDrive(disks, *entry.Drive);
  return GoTo(disks, *entry.Drive, "");
}

}  // namespace lapwell::shell
