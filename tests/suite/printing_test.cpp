// A printout's way from a real executable to a file, or to the spooler's commands.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "kit/temp_folder.h"
#include "kit/terminal_window.h"

namespace lapwell {
namespace {

class Printing : public testing::Test {
 protected:
  // `printerState` and `acceptState` are what the spooler says of its queue; no state at all is a queue that is not
  // there.
  void InstallSpooler(const std::string& printerState, const std::string& acceptState, int lpStatus) const {
    // Placed ahead of the case, this makes lpstat fail without saying a word. In the other states
    // the -p answer has a second line with the word ready, even for a disabled queue, so that word
    // alone proves nothing.
    const std::string missing = printerState.empty() ? "exit 1; " : "";
    folder_.Put("lpstat",
                "#!/bin/sh\n" + missing +
                    "case $1 in\n"
                    "  -d) echo 'system default destination: Desk';;\n"
                    "  -p) echo \"printer $2 " +
                    printerState +
                    " since today\"; echo '\tready since today';;\n"
                    "  -a) echo \"$2 " +
                    acceptState +
                    " requests since today\";;\n"
                    "esac\n",
                0755);
    // The noise on the error output would spoil the screen if it got through, which Print checks.
    folder_.Put("lp", "#!/bin/sh\necho \"$@\" >arguments; cat >job; echo noise >&2; exit " + std::to_string(lpStatus),
                0755);
  }

  // What the program says about its printout. With a `fileLimit`, no file can grow beyond that many bytes.
  std::string Print(const std::string& printer, std::optional<rlim_t> fileLimit = std::nullopt) const {
    rlimit earlier{};
    getrlimit(RLIMIT_FSIZE, &earlier);
    if (fileLimit) {
      // Only the soft limit is lowered, so the earlier one can be set again.
      const rlimit limit{*fileLimit, earlier.rlim_max};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    TerminalWindow window(
        {.Executable = LAPWELL_PROBE_FOLDER "/Lapwell",
         .Folder = folder_.Path(),
         .Environment = {{"LAPWELL_PRINTER", printer}, {"PATH", folder_.Path() + ":" + std::getenv("PATH")}}});
    // The program has inherited the limit when it was started. Lifting it here keeps it from the
    // test's own files.
    setrlimit(RLIMIT_FSIZE, &earlier);
    window.Await("visit");
    // Keys are obeyed in order, so once the exclamation mark is echoed, row 3 holds the final
    // verdict.
    window.Type("<F6>!");
    window.Await("!");
    EXPECT_THAT(window.Output, testing::Not(testing::HasSubstr("noise")));
    return window.Row(3);
  }

  static std::string Page(char digit) {
    std::string page;
    // Each line is 80 columns wide but 83 bytes long, as é takes two bytes and the line end two
    // more. A page is therefore 5478 bytes.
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
  // This device opens but refuses every write, so the failure comes after the readiness check.
  EXPECT_EQ(Print("/dev/full"), "printer fault");
}

TEST_F(Printing, AFileThatFillsUpIsLeftAsItWasAndTriedAgainPrintsOnce) {
  folder_.Put("paper", "earlier\r\n");
  // The earlier 9 bytes and one page make 5487, and a second page would make 10965, so the limit
  // of 8000 strikes within the second page. What was already written must be taken back, or the
  // next try would print it twice.
  EXPECT_EQ(Print("./paper", 8000), "printer fault");
  EXPECT_EQ(folder_.Get("paper"), "earlier\r\n");
  EXPECT_EQ(Print("./paper"), "printed");
  EXPECT_EQ(folder_.Get("paper"), "earlier\r\n" + Page('1') + Page('2') + Page('3'));
}

TEST_F(Printing, GivesTheSpoolerOnePageForEachSheetWithinMargins) {
  InstallSpooler("is idle.  enabled", "accepting", 0);
  EXPECT_EQ(Print(""), "printed");
  // The form feed stands between pages and not after the last, which could bring out an empty
  // sheet.
  EXPECT_EQ(folder_.Get("job"), Page('1') + "\f" + Page('2') + "\f" + Page('3'));
  // At 12 characters and 7 lines to the inch, 80 columns by 66 lines take about 6.7 by 9.4 inches.
  // With margins of 36 points, half an inch on each side, that fits Letter and A4 paper.
  EXPECT_EQ(folder_.Get("arguments"),
            "-t Lapwell -o cpi=12 -o lpi=7 -o page-left=36 -o page-right=36 -o page-top=36 -o page-bottom=36\n");

  EXPECT_EQ(Print("Hall; exit 1"), "printed") << "no shell reads the name";
  EXPECT_THAT(folder_.Get("arguments"), testing::EndsWith("-d Hall; exit 1\n"));
}

TEST_F(Printing, AQueueThatIsStoppedRefusesOrIsMissingIsNotReady) {
  const struct {
    const char* Printer;
    const char* Accept;
  } queues[] = {{"disabled", "accepting"}, {"is idle.  enabled", "not accepting"}, {"", ""}};
  for (const auto& queue : queues) {
    InstallSpooler(queue.Printer, queue.Accept, 0);
    EXPECT_EQ(Print(""), "printer not ready") << queue.Printer << ", " << queue.Accept;
    // The lp script creates this file whenever it runs, so its absence shows that lp was not
    // called.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "job")) << "no job waits in the queue";
  }
}

TEST_F(Printing, TellsOfAJobThatFails) {
  // A queue busy with another job still counts as ready, so the fault must come from the exit
  // status of lp.
  InstallSpooler("now printing Desk-3.  enabled", "accepting", 1);
  EXPECT_EQ(Print(""), "printer fault");
}

}  // namespace
}  // namespace lapwell
