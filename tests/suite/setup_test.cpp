// Describing an event through the real programs, from the main menu.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/suite_window.h"

namespace lapwell {
namespace {

using testing::HasSubstr;

TEST(Suite, GoingBackFromAnAgeListAndThenDroppingCategoriesLeadsToTheSummaryPage) {
  const TempFolder races;
  SuiteWindow window(races);
  window.Type("p<Enter>HILL<Enter>Hill Run<Enter><Down><Enter>");
  window.Await("SEX categories, select one:");
  window.Type("<Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab><Shift+Tab>2<Shift+Tab><Down><Enter>");
  window.Await("RANGE");
  window.Type("<Esc>");
  window.Await("SEX categories, select one:");
  window.Type("<Esc>");
  window.Await("Do you wish to designate categories?");
  window.Type("<Up><Enter>");
  window.Await("H. Any Categories in Event?  NO");
  window.Type("<F2><F5>");
  window.Await("PRELIMINARY INFORMATION COMPLETE");
  window.Type("<Enter>");
  window.AwaitMenu();
  // No age categories, and no list.
  EXPECT_THAT(races.Get("HILL.PRE"), HasSubstr("\r\n0,0,0,0,2,0,0,0,0\r\n5,8,69\r\n"));
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

// The files that the programs see, and what they hold.
std::map<std::string, std::string> VisibleFiles(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename();
    if (!name.starts_with('.')) files[name] = folder.Get(name);
  }
  return files;
}

// Any write beyond this many bytes fails as on a full disk.
void LimitFileSize(pid_t process, rlim_t bytes) {
  const rlimit limit{bytes, RLIM_INFINITY};
  ASSERT_EQ(prlimit(process, RLIMIT_FSIZE, &limit, nullptr), 0);
}

TEST(Suite, ANewEventUnderTheNameOfTheSampleReplacesItOnlyOnceItsDescriptionIsWritten) {
  enum class Hindrance { None, FullDisk, FolderInTheWay };
  using enum Hindrance;
  const struct {
    Hindrance Kind;
    std::string_view Box;
    bool Killed;  // While the box is shown; otherwise the hindrance goes, and the save is tried again.
  } cases[] = {
      {None, "", false},
      {FullDisk, "Disk Full", false},
      {FolderInTheWay, "", false},  // The new description takes another name: what has that one is left alone.
      {FullDisk, "Disk Full", true},
  };
  for (const auto& [hindrance, box, killed] : cases) {
    SCOPED_TRACE(box);
    const TempFolder races;
    std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races.Path());
    SuiteWindow window(races);
    window.Type("p<Enter>spring<Enter>");
    window.Await("There's an existing file");
    window.Type("<Tab><Enter>Autumn 10K<Enter><Enter>");
    window.Await("SUMMARY PAGE");
    const auto sample = VisibleFiles(races);

    // The programs that the menu starts take its process over, and the work file's name is that process's own.
    const pid_t process = window.Process.Id();
    const HostPath workFile = races / ("." + std::to_string(process) + ".SPRING.PRE.wait");
    if (hindrance == FullDisk) LimitFileSize(process, 0);
    if (hindrance == FolderInTheWay) std::filesystem::create_directory(workFile);
    window.Type("<F5>");
    if (!box.empty()) {
      window.Await(box);
      EXPECT_EQ(VisibleFiles(races), sample);
      if (killed) {
        ASSERT_EQ(kill(process, SIGKILL), 0);
        std::ignore = window.AwaitEnd();
        EXPECT_EQ(VisibleFiles(races), sample);
        SuiteWindow cards(races);
        cards.Type("c");
        cards.Await("Type-in New Entries");
        cards.Type("SPRING<Enter>");
        cards.Await("7/6");
        continue;
      }
      LimitFileSize(process, RLIM_INFINITY);
      window.Type("<Enter>");
    }
    window.Await("erased with");
    window.Type("<Enter>");
    window.Await("name: SPRING.PRE.");
    window.Type("<Enter>");
    window.AwaitMenu();
    EXPECT_THAT(VisibleFiles(races), testing::ElementsAre(testing::Key("Lapwell.def"), testing::Key("SPRING.PRE")));
    EXPECT_THAT(races.Get("SPRING.PRE"), HasSubstr("Autumn 10K"));
    window.Type("<Esc><Enter>e");
    EXPECT_EQ(window.AwaitEnd(), 0);
  }
}

// A replacement of the sample that was killed while its files went: its description and sort file are gone, its
// entrants and index are left, and so is the new description, which was still to be put in place. Saving a new event
// under that name finishes the replacement, and takes nothing of the sample's but the spelling of its name.
TEST(Suite, ANewEventSavedWhereAReplacementWasKilledFinishesIt) {
  const TempFolder races;
  std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races.Path());
  std::filesystem::rename(races / "SPRING.PRE", races / ".1234567.SPRING.PRE.wait");
  SuiteWindow window(races);
  window.Type("p<Enter>spring<Enter>");
  window.Await("Teams to be scored?");
  window.Type("Autumn 10K<Enter><Enter>");
  window.Await("SUMMARY PAGE");
  window.Type("<F5>");
  window.Await("erased with");
  window.Type("<Enter>");
  window.Await("saved under the file");
  window.Type("<Enter>");
  window.AwaitMenu();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(races.Path())) {
    const std::string name = entry.path().filename();
    if (!name.ends_with(".lock")) names.push_back(name);
  }
  // Spelt as the files of the event were when it was saved, though they are gone now.
  EXPECT_THAT(names, testing::UnorderedElementsAre("Lapwell.def", "SPRING.PRE"));
  EXPECT_THAT(races.Get("SPRING.PRE"), HasSubstr("Autumn 10K"));
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

// A field filled to its width, left and come back to, takes no character more: Right has nowhere to go.
TEST(Suite, TheNameAndTheDateOfAnEventHoldTheirWidths) {
  const TempFolder races;
  SuiteWindow window(races);
  window.Type("p<Enter>HILL<Enter>");
  window.Await("Teams to be scored?");
  const std::string name = "Hill Run of the Thirty-Four Letter";
  ASSERT_EQ(name.size(), 34U);
  window.Type(name + "<Tab><Shift+Tab><Right><Left>-<Tab>30/05/26<Tab><Shift+Tab><Right><Left>7<Enter><Enter>");
  window.Await("SUMMARY PAGE");
  window.Type("<F5>");
  window.Await("saved under the file");
  window.Type("<Enter>");
  window.AwaitMenu();
  EXPECT_THAT(races.Get("HILL.PRE"), HasSubstr(",\"Hill Run of the Thirty-Four Lette-\",\"30/05/27\","));
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

// Makes a file refuse deletion, or lets it be deleted again. Whether the file system and the user allow it.
bool SetUndeletable(const HostPath& path, bool undeletable) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  int flags = 0;
  bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
  flags = undeletable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
  close(file);
  return done;
}

// The hidden files that say that a replacement of the sample is to be finished.
std::vector<std::string> Marks(const TempFolder& folder) {
  std::vector<std::string> marks;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename();
    if (name.starts_with('.') && name.ends_with(".SPRING.PRE.wait")) marks.push_back(name);
  }
  return marks;
}

// The sample's entrants refuse deletion, so that its replacement is given up once its description has gone. A second
// save under the name then fails on a full disk. The mark of the first stays: no program opens what is left, and the
// next new event under the name erases it rather than take the sample's runners for its own.
TEST(Suite, AReplacementGivenUpTwiceIsFinishedByTheNextNewEventUnderTheName) {
  const TempFolder races;
  std::filesystem::copy(LAPWELL_EXAMPLES_FOLDER, races.Path());
  if (!SetUndeletable(races / "SPRING", true)) {
    GTEST_SKIP() << "needs a file system and a user that can make a file undeletable";
  }
  // However the test ends, the folder can go.
  const std::unique_ptr<const TempFolder, void (*)(const TempFolder*)> deletable(
      &races, [](const TempFolder* folder) { SetUndeletable(*folder / "SPRING", false); });
  {
    SuiteWindow window(races);
    window.Type("p<Enter>spring<Enter>");
    window.Await("There's an existing file");
    window.Type("<Tab><Enter>Autumn 10K<Enter><Enter>");
    window.Await("SUMMARY PAGE");
    window.Type("<F5>");
    window.Await("Access Denied");
    window.Type("<Tab><Enter>");
    window.Await("The old event is partly erased");
    window.Type("<Enter>");
    window.Await("FILING INFORMATION");
    ASSERT_THAT(Marks(races), testing::SizeIs(1));

    LimitFileSize(window.Process.Id(), 50);
    window.Type("<Enter>");
    window.Await("Teams to be scored?");
    window.Type("NEWRACE2<Enter><Enter>");
    window.Await("SUMMARY PAGE");
    window.Type("<F5>");
    window.Await("Disk Full");
    window.Type("<Tab><Enter>");
    window.Await("The old event is partly erased");
    EXPECT_THAT(Marks(races), testing::SizeIs(1));
    LimitFileSize(window.Process.Id(), RLIM_INFINITY);
    window.Type("<Enter><Esc><Esc><Enter>");
    window.AwaitMenu();

    // Card entry, time entry and placing.
    const std::pair<std::string_view, std::string_view> programs[] = {
        {"c", "Type-in New Entries"}, {"s", "SPREADSHEET ENTRY"}, {"f", "Enter file name:"}};
    for (const auto& [keys, screen] : programs) {
      SCOPED_TRACE(keys);
      window.Type(keys);
      window.Await(screen);
      window.Await("< Help >");
      // On the name that setup left, with the modes of time entry at hand.
      if (keys == "s") {
        window.Type("<Down>");
        window.Await("(•) Time Entry");
      }
      window.Type("<Enter>");
      window.Await("File not found");
      window.Type("<Enter><Esc>");
      if (keys != "f") {
        window.Await("Return to Main Menu?");
        window.Type("<Enter>");
      }
      window.AwaitMenu();
    }
    window.Type("<Esc><Enter>e");
    EXPECT_EQ(window.AwaitEnd(), 0);
  }
  ASSERT_TRUE(SetUndeletable(races / "SPRING", false));

  SuiteWindow window(races);
  window.Type("p<Enter>SPRING<Enter>");
  window.Await("Teams to be scored?");
  window.Type("NEWRACE2<Enter><Enter>");
  window.Await("SUMMARY PAGE");
  window.Type("<F5>");
  window.Await("erased with");
  window.Type("<Enter>");
  window.Await("saved under the file");
  window.Type("<Enter>");
  window.AwaitMenu();
  EXPECT_THAT(VisibleFiles(races), testing::ElementsAre(testing::Key("Lapwell.def"), testing::Key("SPRING.PRE")));
  EXPECT_THAT(Marks(races), testing::IsEmpty());
  window.Type("cSPRING<Enter>");
  window.Await("EVENT: NEWRACE2");
  EXPECT_THAT(window.Text(), testing::Not(HasSubstr("7/6")));
  window.Type("<Esc>");
  window.Await("Return to Main Menu?");
  window.Type("<Enter>");
  window.AwaitMenu();
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

// The chooser gives a name longer than the name field, which shows it whole by scrolling; the name typed over it is the
// one that the new event takes, and the longer one's event stays as it was.
TEST(Suite, ANameTypedOverALongerPickedOneIsTheNameUsed) {
  const TempFolder races;
  for (const char* extension : {"", ".PRE", ".dx1"}) {
    std::filesystem::copy(std::filesystem::path(LAPWELL_EXAMPLES_FOLDER) / (std::string("SPRING") + extension),
                          races / (std::string("SPRINGRACE") + extension));
  }
  const std::vector<std::string> files{"SPRINGRACE", "SPRINGRACE.PRE", "SPRINGRACE.dx1"};
  std::vector<std::string> before;
  for (const std::string& name : files) before.push_back(races.Get(name));
  SuiteWindow window(races);
  window.Type("n");
  window.Await("Name of File: │");
  window.Type("<Tab><Tab><Tab><Enter>");
  window.Await("Dirs/Drives");
  window.Type("<Tab> <Enter>");
  window.AwaitMenu();
  window.Type("p<Enter>");
  window.Await("Name of File: │◄RINGRACE │");
  window.Type("SPRINGRA<Enter>");
  window.Await("Teams to be scored?");
  window.Type("Autumn 10K<Enter><Enter><F5>");
  window.Await("saved under the file");
  window.Type("<Enter>");
  window.AwaitMenu();
  EXPECT_THAT(races.Get("SPRINGRA.PRE"), HasSubstr("Autumn 10K"));
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(races.Get(files[i]), before[i]) << files[i];
  window.Type("<Esc><Enter>e");
  EXPECT_EQ(window.AwaitEnd(), 0);
}

}  // namespace
}  // namespace lapwell
