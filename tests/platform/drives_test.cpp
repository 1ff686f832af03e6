/*
 * Checks the way between drive-letter paths and host paths in both directions. MapDrives turns a
 * setting into a host folder per letter, Locate follows a DOS-style path through those folders to
 * a file kept in memory, and AsDrivePath turns a host path back into a drive path.
 */
#include "platform/drives.h"

#include <gtest/gtest.h>

#include "kit/memory_files.h"
#include "platform/code_page.h"

namespace lapwell {
namespace {

TEST(Drives, TheSettingMapsAndRemapsLetters) {
  EXPECT_EQ(MapDrives("/races", ""), (DriveMap{"", "", "/races", "/"}));
  // Slots run from A, and a relative folder is taken under the first argument, so F=old becomes
  // /races/old. D=/srv replaces the default root, and the unnamed E stays empty.
  EXPECT_EQ(MapDrives("/races", "a=/media/usb:F=old:D=/srv"),
            (DriveMap{"/media/usb", "", "/races", "/srv", "", "/races/old"}));
  for (const char* nonsense : {"/media/usb", "A", "1=/media", "AB=/media"}) EXPECT_FALSE(MapDrives("/races", nonsense));
}

TEST(Drives, PathsLeadToTheHostsFiles) {
  MemoryDisks disks;
  disks.Roots = MapDrives("/races", "A=/media/usb").value();
  // D starts at the host's root, so with this current folder D:kim\ev3 means /home/kim/ev3.
  disks.Directories['D' - 'A'] = "home";
  // ev2 and EV2 differ by case alone: an exact spelling wins, and Ev2, which matches neither,
  // leads to EV2.
  for (const char* file : {"/races/EV1.PRE", "/races/Spring 26.x/ev2", "/races/Spring 26.x/EV2", "/races/Zürich/a",
                           "/races/Łódź/a", "/home/kim/ev3"}) {
    disks.Files->Put(file, "");
  }
  const std::pair<std::string, std::string> found[] = {
      {"ev1.pre", "/races/EV1.PRE"},
      {"c:\\New.PRE", "/races/New.PRE"},
      {"SPRING 26.X\\ev2", "/races/Spring 26.x/ev2"},
      {"C:/spring 26.x//EV2", "/races/Spring 26.x/EV2"},
      {"spring 26.x\\Ev2", "/races/Spring 26.x/EV2"},
      {"..\\..\\.\\EV1.PRE", "/races/EV1.PRE"},
      {"Z\x9ARICH\\A", "/races/Zürich/a"},
      {ImportText("Łódź/a"), "/races/Łódź/a"},
      {"D:kim\\ev3", "/home/kim/ev3"},
      {"D:\\races\\ev1.pre", "/races/EV1.PRE"},
      {"/home/KIM\\EV3", "/home/kim/ev3"},
  };
  for (const auto& [path, hostPath] : found) EXPECT_EQ(Locate(disks, path).Value.Path(), hostPath);

  // The explicit length 9 keeps the NUL inside the path, which would otherwise end at the existing
  // EV1.PRE.
  const std::pair<std::string, FileCode> refused[] = {
      {"", FileCode::PathNotFound},
      {"nowhere\\ev1", FileCode::PathNotFound},
      {"EV1.PRE\\ev1", FileCode::PathNotFound},
      {std::string("EV1.PRE\0x", 9), FileCode::PathNotFound},
      {"A:\\ev1", FileCode::NotReady},
      {"B:ev1", FileCode::NotReady},
      {"E:ev1", FileCode::InvalidDrive},
      {"?:ev1", FileCode::InvalidDrive},
  };
  for (const auto& [path, code] : refused) EXPECT_EQ(Locate(disks, path).Code, code) << path;
}

TEST(Drives, AHostPathBelongsToTheNearestDrive) {
  const MemoryDisks disks;
  EXPECT_EQ(AsDrivePath(disks, "/races/2026/ev1"), "C:\\2026\\ev1");
  EXPECT_EQ(AsDrivePath(disks, "/races"), "C:\\");
  // Folder names are compared whole: /races2 merely begins like /races, so it falls to D.
  EXPECT_EQ(AsDrivePath(disks, "/races2/"), "D:\\races2\\");
  EXPECT_EQ(AsDrivePath(disks, "\\races"), "\\races");
}

}  // namespace
}  // namespace lapwell
