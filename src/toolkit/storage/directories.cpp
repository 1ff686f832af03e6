/*
 * Keeps the current drive, and a current directory for each drive, in Disks. The tables are
 * indexed by a letter's distance from 'A', so 'C' is entry 2. A letter from the caller is
 * therefore put in upper case and checked with DriveExists before it is used.
 */
#include "toolkit/storage/directories.h"

#include "toolkit/text.h"

namespace lapwell {

const std::string& CurrentDirectory(const Disks& disks) { return disks.Directories[disks.Drive - 'A']; }

void SelectDrive(Disks& disks, char letter) {
  if (DriveExists(disks, UpCase(letter))) disks.Drive = UpCase(letter);
}

FileCode ChangeDirectory(Disks& disks, std::string_view directory) {
  const FileResult<Location> at = Locate(disks, AsDrivePath(disks, directory));
  if (at.Failed()) return at.Code;
  // A location without a drive has no entry in Directories that could be changed.
  if (at.Value.Drive == 0 || !at.Value.Facts || !at.Value.Facts->IsFolder) return FileCode::PathNotFound;
  // A folder that cannot be read would be a dead end.
  if (const FileCode code = disks.Calls.List(at.Value.Path()).Code; code != FileCode::Ok) return code;
  // Reached only after every check, so a failure leaves the old directory in force.
  disks.Directories[at.Value.Drive - 'A'] = at.Value.FromRoot;
  return FileCode::Ok;
}

DriveTest DriveDirectory(const Disks& disks, char letter) {
  if (!DriveExists(disks, UpCase(letter))) return DriveTest::NoSuchDrive;
  const HostPath& root = disks.Roots[UpCase(letter) - 'A'];
  if (root.empty()) return DriveTest::NoAnswer;
  const FileResult<FileFacts> facts = disks.Calls.Stat(root);
  // Told apart before the general test, which would otherwise report it as NoAnswer.
  if (facts.Code == FileCode::NotReady) return DriveTest::NotReady;
  return !facts.Failed() && facts.Value.IsFolder ? DriveTest::Ready : DriveTest::NoAnswer;
}

std::optional<Medium> DriveKind(const Disks& disks, char letter) {
  if (!DriveExists(disks, UpCase(letter))) return std::nullopt;
  // Judged by the letter alone, without asking the device: A and B are removable, and the rest
  // fixed.
  return UpCase(letter) < 'C' ? Medium::Removable : Medium::Fixed;
}

}  // namespace lapwell
