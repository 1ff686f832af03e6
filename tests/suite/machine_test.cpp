// The machine layer and the frame, through a real executable on a real pseudo-terminal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "kit/temp_folder.h"
#include "kit/terminal_window.h"
#include "platform/command.h"
#include "platform/key_decoder.h"

namespace lapwell {
namespace {

using testing::HasSubstr;
using testing::Not;

// Runs the probe in a terminal window of the test's own, types keys and compares what the window
// then shows. The probe keeps its name and visit count in row 1, its state in row 2, messages in
// row 3 and typed text from row 5 on, so those are the rows read here. A wait for some text comes
// before a row is read, because the program answers in its own time. The raw output is kept as
// well, for rules the picture cannot show, such as the order of the closing sequences.
const std::string kProbe = LAPWELL_PROBE_FOLDER "/Lapwell";
// The probe writes these six cells into columns 75 to 80 of row 25 on its first visit, so seeing
// them means the drawing has got as far as the last cell.
const std::string kLastCells = "╔═╗•←╝";

// Call it after the program has ended, with the output uncleared since the start. The last check
// begins where the cursor was last shown, and an output that never shows it makes substr throw.
// The order matters because a terminal keeps one keyboard stack for each of its two screens.
void ExpectTerminalAsFound(TerminalWindow& window) {
  EXPECT_TRUE(window.Process.HasFirstSettings());
  EXPECT_THAT(window.Text(), Not(HasSubstr("visit")));
  // The keyboard protocol is pushed once, and popped while the alternate screen is still there.
  const std::string& output = window.Output;
  EXPECT_EQ(output.find("\033[>27u"), output.rfind("\033[>27u"));
  EXPECT_THAT(output.substr(output.rfind("\033[?25h")),
              HasSubstr("\033[<u\033[>4m\033[?1035h\033>\033[?7h\033[?1049l"));
}

TEST(Switch, KeepsGridLockDirectoryAndKeysTypedAhead) {
  const TempFolder races;
  races.Put("Sub/EV1.PRE", "");
  TerminalWindow window({.Executable = kProbe, .Folder = races.Path()});
  window.Await(kLastCells);
  window.Output.clear();

  // The sequence for "e" is cut in two by the switch. Its first half is kept for only so long.
  const Clock::time_point halfSent = Clock::now();
  // Insert, F5 and F2 stand between ab and cd, so cd is typed ahead of the second program. The
  // closing ESC [ 1 and the later 01u make up key code 101, the letter e.
  window.Process.Send("ab\033[2~\033[15~\033OQcd\033[1");
  window.Await("abcd");
  window.Process.Send("01uf");
  window.AwaitThat("the keys after the switch", [&] { return window.Row(5).ends_with('f'); });
  // The clock starts before the first half is sent and is read after the f is seen, so it never
  // measures less than the real gap. Within the decoder's patience the halves must have been
  // joined; beyond it the row is not held to abcdef.
  const bool inTime = Clock::now() - halfSent < Patience(KeyDecoder{.Pending = "\033[1"});
  EXPECT_TRUE(window.Row(5) == "abcdef" || !inTime) << window.Row(5);
  EXPECT_EQ(window.Row(1), "Roster visit 2");
  EXPECT_EQ(window.Row(2), "code 8, insert on, in C:\\Sub");
  // A second visit does not draw the corner, so finding it here means the grid came across with
  // the switch.
  EXPECT_THAT(window.Row(25), testing::EndsWith(kLastCells));
  EXPECT_THAT(window.Output, Not(HasSubstr("\033[2J")));
  // The output was cleared before the switch, and a full repaint of 80 by 25 cells would take at
  // least 2000 bytes.
  EXPECT_LT(window.Output.size(), 300U) << "only the changed cells are sent";
}

TEST(Switch, DropsNoKeyOfALongBurst) {
  TerminalWindow window({.Executable = kProbe});
  window.Await(kLastCells);
  std::string script;
  std::string expected;
  for (int i = 0; i < 1500; ++i) {
    expected += static_cast<char>('a' + i % 23);
    // The substr gives just the letter added in this round. F2 follows rounds 99, 199 and so on up
    // to 1499, which makes 15 switches and so visit 16.
    script += "<Home>" + expected.substr(i) + (i % 100 == 99 ? "<F2>" : "");
  }
  window.Type(script + "!");
  window.Await("!");
  std::string shown;
  // The 1500 letters fill rows 5 to 22 and 60 columns of row 23. Stopping before row 25 keeps the
  // corner drawing out of the comparison.
  for (int row = 5; row < kScreenRows; ++row) shown += window.Row(row);
  EXPECT_EQ(shown, expected + "!");
  EXPECT_EQ(window.Row(1), "Roster visit 16");
}

TEST(Switch, MissingProgramIsError53AndPathIsNotSearched) {
  const TempFolder elsewhere;
  elsewhere.Put("Cloner", "#!/bin/sh\necho impostor\n", 0755);
  TerminalWindow window(
      {.Executable = kProbe, .Folder = elsewhere.Path(), .Environment = {{"PATH", elsewhere.Path()}}});
  window.Await(kLastCells);
  // The impostor lies in the working folder and on PATH, and neither may be used. After the error
  // the probe goes on obeying keys, so the b still lands beside the a.
  window.Type("a<F3>b");
  window.Await("error 53 in a start");
  window.Await("ab");
  kill(window.Process.Id(), SIGTERM);  // The signals held back for the switch must be let through again.
  window.AwaitEnd();
  ExpectTerminalAsFound(window);
}

TEST(Switch, ProgramStartedByHandGoesToTheMainMenu) {
  TerminalWindow window({.Executable = LAPWELL_PROBE_FOLDER "/Roster", .Environment = {{"LAPWELL_PARCEL", "0"}}});
  window.Await("Lapwell visit 1");
  window.Await("code 0,");
}

TEST(Terminal, IsPutBackHoweverTheProgramEnds) {
  struct Case {
    const char* Keys;
    int Signal;
    bool Succeeds;
  };
  // Fields left out are zero, so F8 and F4 are expected to fail, and their signal 0 delivers
  // nothing.
  for (const Case& ending : {Case{"<F9>", 0, true}, {"", SIGTERM}, {"", SIGINT}, {"<F8>"}, {"<F4>"}}) {
    SCOPED_TRACE(testing::Message() << ending.Keys << " signal " << ending.Signal);
    // The sanitizer's report of the crash would scroll the window.
    TerminalWindow window({.Executable = kProbe, .Environment = {{"ASAN_OPTIONS", "handle_segv=0"}}});
    window.Await(kLastCells);
    // After the switch it is the second program that ends, and it must put back settings that the
    // first one found.
    window.Type("<F2>");
    window.Await("Roster");
    EXPECT_FALSE(window.Process.HasFirstSettings());
    window.Type(ending.Keys);
    kill(window.Process.Id(), ending.Signal);
    EXPECT_EQ(window.AwaitEnd() == 0, ending.Succeeds);
    ExpectTerminalAsFound(window);
  }
}

TEST(Terminal, HangUpLeavesNoProcessBehind) {
  TerminalWindow window({.Executable = kProbe});
  window.Await(kLastCells);
  window.Process.HangUp();
  EXPECT_THAT(window.Process.AwaitEnd(), testing::Optional(testing::Ne(0)));
}

TEST(Terminal, WithoutOneOrWithBadDrivesThereIsOneLineAndAFailure) {
  // The shell takes the probe's path as its $0, and the captured output is no terminal. The 1 on
  // the second line is the exit status.
  EXPECT_EQ(RunCommand({"sh", "-c", "\"$0\" 2>&1; echo $?", kProbe}, "", kTestPatience),
            "Lapwell: this program needs a terminal for its input and output.\n1\n");

  // The value has no drive letter and equals sign in front of the folder.
  TerminalWindow window({.Executable = kProbe, .Environment = {{"LAPWELL_DRIVES", "/media/usb"}}});
  EXPECT_NE(window.AwaitEnd(), 0);
  EXPECT_THAT(window.Row(1), HasSubstr("LAPWELL_DRIVES"));
}

TEST(Terminal, SmallWindowGetsTheNoticeAndThenTheProgram) {
  TerminalWindow window({.Executable = kProbe, .Size = {24, 80}});
  window.Await("Now:    80 columns x 24 rows");
  EXPECT_THAT(window.Text(), HasSubstr("Needed: 80 columns x 25 rows"));
  window.Type("12");
  window.Resize({30, 100});
  window.Await(kLastCells);
  window.AwaitThat("the keys typed at the notice", [&] { return window.Row(5) == "12"; });
  // The program fills 80 by 25 cells, so column 81 and row 26 of the larger window must stay
  // unpainted.
  EXPECT_EQ(window.LookAt({1, 81}), TerminalWindow::Look{});
  EXPECT_EQ(window.LookAt({26, 1}), TerminalWindow::Look{});

  // Now there is something to lose, and Ctrl+C is only a key.
  window.Resize({25, 71});
  window.Await("Now:    71 columns x 25 rows");
  window.Type("<Ctrl+C>34");
  window.Resize({25, 80});
  window.Await("1234");
  window.Await(kLastCells);
  EXPECT_EQ(window.Row(1), "Lapwell visit 1");
}

TEST(Terminal, CtrlCLeavesTheFirstNotice) {
  TerminalWindow window({.Executable = kProbe, .Size = {22, 71}});
  window.Await("Ctrl+C quits");
  window.Process.Send("\x03");
  window.AwaitEnd();
  ExpectTerminalAsFound(window);
}

TEST(Terminal, ControlKeysLoneEscAndAccentsReachTheProgram) {
  TerminalWindow window({.Executable = kProbe});
  window.Await(kLastCells);
  // Each byte is paired with the character code and PC scan code that the probe reports. A
  // terminal in its usual mode would act on several of these itself, and a lone ESC could also be
  // the start of a longer sequence.
  for (const auto& [byte, shown] : {std::pair{"\x03", "3/46"},
                                    {"\x11", "17/16"},
                                    {"\x13", "19/31"},
                                    {"\x16", "22/47"},
                                    {"\x1A", "26/44"},
                                    {"\r", "13/28"},
                                    {"\x1B", "27/1"}}) {
    window.Process.Send(byte);
    window.Await(std::string("key ") + shown);
  }
  window.Output.clear();
  // Ł has a plain letter under its stroke, and the euro sign none.
  window.Type("José Łukasz€");
  window.Await("José Lukasz");
  window.AwaitThat("the bell", [&] { return window.Output.find('\a') != std::string::npos; });
  // The eleven characters of José Lukasz end in column 11, so column 12 means the euro sign left
  // nothing behind.
  window.AwaitThat("the cursor after the text", [&] { return window.Cursor() == Position{5, 12}; });
}

TEST(Terminal, ColoursAndFramesFollowTheEnvironment) {
  struct Case {
    std::map<std::string, std::string> Environment;
    TerminalWindow::Look Look;
    std::string LastCells = kLastCells;
  };
  const Case cases[] = {
      {{{"COLORTERM", "truecolor"}}, {0xFFFF55, 0x0000AA}},
      {{{"NO_COLOR", "1"}}, {}},
      {{{"TERM", "vt100"}, {"LC_ALL", "C"}}, {}, "+=+*<+"},
  };
  for (const Case& test : cases) {
    TerminalWindow window({.Executable = kProbe, .Environment = test.Environment});
    window.Await(test.LastCells);
    EXPECT_EQ(window.LookAt({1, 1}), test.Look);
    EXPECT_EQ(window.Row(1), "Lapwell visit 1") << "the last cell must not scroll the window";
  }
}

}  // namespace
}  // namespace lapwell
