/*
 * Checks how paths are taken apart, how each drive keeps a current directory of its own, and which
 * drives answer. The path tests are plain tables of text in and text out. The others run on disks
 * in memory and go step by step, each step resting on the directory, drive or folder that the one
 * before it left.
 */
#include "toolkit/storage/directories.h"

#include <gtest/gtest.h>

#include "kit/memory_files.h"
#include "toolkit/storage/paths.h"

namespace lapwell {
namespace {

TEST(Paths, SplitIntoDriveDirectoryAndName) {
  // C:\EV1 and C:EV1 come out the same, so the parts no longer tell an absolute path from a
  // relative one.
  const std::pair<const char*, PathParts> cases[] = {
      {"C:\\RACES\\EV1", {"C", "\\RACES", "EV1"}},
      {" C:\\A\\B\\EV1", {"C", "\\A\\B", "EV1"}},
      {"C:\\EV1", {"C", "", "EV1"}},
      {"C:EV1", {"C", "", "EV1"}},
      {"RACES\\EV1", {"", "\\RACES", "EV1"}},
      {"EV1", {"", "", "EV1"}},
      {"\\RACES\\", {"", "\\RACES", ""}},
      {"d:a/b/*.PRE", {"d", "\\a\\b", "*.PRE"}},
  };
  for (const auto& [path, parts] : cases) EXPECT_EQ(SplitPath(path), parts) << path;
}

TEST(Paths, OnlyTheBaseNameLosesItsExtension) {
  // The cut is at the first dot of the base name, so EV1.A.B leaves EV1, but a dot that starts the
  // name stays.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\SPRING.26\\EV1.PRE", "C:\\SPRING.26\\EV1"},
      {"../spring.26/EV1", "../spring.26/EV1"},
      {"C:EV1.A.B", "C:EV1"},
      {"C:\\.EV1", "C:\\.EV1"},
      {"", ""},
  };
  for (const auto& [path, cut] : cases) EXPECT_EQ(WithoutExtension(path), cut);
}

TEST(Directories, EachDriveHasACurrentOneInTheHostsSpelling) {
  MemoryDisks disks;
  disks.Files->Put("/races/Spring 26/Relay/EV1", "");
  EXPECT_EQ(ChangeDirectory(disks, "spring 26/RELAY"), FileCode::Ok);
  EXPECT_EQ(CurrentDirectory(disks), "Spring 26\\Relay");
  for (const char* bad : {"", "EV1", "missing"}) EXPECT_EQ(ChangeDirectory(disks, bad), FileCode::PathNotFound);
  EXPECT_EQ(ChangeDirectory(disks, ".."), FileCode::Ok);

  // This host path lies on D, so D's current directory changes while C stays the current drive.
  EXPECT_EQ(ChangeDirectory(disks, "/programs"), FileCode::Ok);
  EXPECT_EQ(std::pair(CurrentDrive(disks), CurrentDirectory(disks)), std::pair('C', std::string("Spring 26")));
  SelectDrive(disks, 'd');
  SelectDrive(disks, 'e');
  EXPECT_EQ(std::pair(CurrentDrive(disks), CurrentDirectory(disks)), std::pair('D', std::string("programs")));
}

TEST(Directories, DrivesExistUpToTheHighestButAnswerOnlyWithAFolder) {
  MemoryDisks disks;
  // F is the highest drive mapped, so B and E exist without a folder and G does not exist.
  disks.Roots = MapDrives("/races", "A=/media/usb:F=/programs").value();
  EXPECT_EQ(DriveKind(disks, 'b'), Medium::Removable);
  EXPECT_EQ(DriveKind(disks, 'E'), Medium::Fixed);
  EXPECT_EQ(DriveKind(disks, 'G'), std::nullopt);
  EXPECT_EQ(DriveDirectory(disks, 'E'), DriveTest::NoAnswer);
  EXPECT_EQ(DriveDirectory(disks, 'G'), DriveTest::NoSuchDrive);
  EXPECT_EQ(DriveDirectory(disks, 'A'), DriveTest::NoAnswer);
  disks.Files->MakeFolder("/media/usb");
  EXPECT_EQ(DriveDirectory(disks, 'a'), DriveTest::Ready);
}

}  // namespace
}  // namespace lapwell
