// A printout's way from a real executable to a file, or to the spooler's commands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/temp_folder.h"
#include "kit/terminal_window.h"

namespace lapwell {
namespace {

class Printing : public testing::Test {
 protected:
  void InstallSpooler(const std::string& queueState, int lpStatus) const {
    folder_.Put("lpstat",
                "#!/bin/sh\nif [ $1 = -d ]; then echo 'system default destination: Desk'; else echo \"$2 " +
                    queueState + " requests since today\"; fi\n",
                0755);
    folder_.Put("lp", "#!/bin/sh\necho \"$@\" >arguments; cat >job; echo noise >&2; exit " + std::to_string(lpStatus),
                0755);
  }

  // What the program says about its printout.
  std::string Print(const std::string& printer) const {
    TerminalWindow window(
        {.Executable = LAPWELL_PROBE_FOLDER "/Lapwell",
         .Folder = folder_.Path(),
         .Environment = {{"LAPWELL_PRINTER", printer}, {"PATH", folder_.Path() + ":" + std::getenv("PATH")}}});
    window.Await("visit");
    window.Type("<F6>!");
    window.Await("!");
    EXPECT_THAT(window.Output, testing::Not(testing::HasSubstr("noise")));
    return window.Row(3);
  }

  static std::string Page(char digit) {
    std::string page;
    for (int line = 0; line < 66; ++line) page += "José " + std::string(75, digit) + "\r\n";
    return page;
  }

  TempFolder folder_;
};

TEST_F(Printing, AppendsPlainLinesToAFile) {
  folder_.Put("paper", "earlier\r\n");
  EXPECT_EQ(Print("./paper"), "printed");
  EXPECT_EQ(folder_.Get("paper"), "earlier\r\n" + Page('1') + Page('2') + Page('3'));
  EXPECT_EQ(Print(folder_ / "new"), "printed");

  EXPECT_EQ(Print(folder_ / "nowhere/paper"), "printer not ready");
  EXPECT_EQ(Print("/dev/no-such-printer"), "printer not ready");
  EXPECT_EQ(Print("/dev/full"), "printer fault");
}

TEST_F(Printing, GivesTheSpoolerOnePageForEachSheet) {
  InstallSpooler("accepting", 0);
  EXPECT_EQ(Print(""), "printed");
  EXPECT_EQ(folder_.Get("job"), Page('1') + "\f" + Page('2') + "\f" + Page('3'));
  EXPECT_EQ(folder_.Get("arguments"), "-t Lapwell -o cpi=12 -o lpi=7\n");

  EXPECT_EQ(Print("Hall; exit 1"), "printed") << "no shell reads the name";
  EXPECT_THAT(folder_.Get("arguments"), testing::EndsWith("-d Hall; exit 1\n"));
}

TEST_F(Printing, TellsOfAQueueThatRefusesAndAJobThatFails) {
  InstallSpooler("not accepting", 0);
  EXPECT_EQ(Print(""), "printer not ready");
  InstallSpooler("accepting", 1);
  EXPECT_EQ(Print(""), "printer fault");
}

}  // namespace
}  // namespace lapwell
