/*
 * Runs small flows of steps on a desk and checks, through a log, which steps ran and in what
 * order. Saver is the test program: Restart leads to Save, Save fails with the next listed number
 * or starts another program, and Handle logs the fault and lets a key choose how to go on. The
 * last two tests check the block handed between programs and the replies a chooser gives its
 * callers.
 */
#include "handover/flow.h"

#include <gtest/gtest.h>

#include "kit/desk.h"
#include "toolkit/screen/keyboard.h"

namespace lapwell {
namespace {

// A program that saves and leaves. Its handler shows the number, and a key picks the step to resume at.
struct Saver {
  lapwell::Program& Program;
  // Used from the back, which is why RunSaver fills it in reverse.
  std::vector<ErrorNumber> Failures;
  std::string Log;
};

Step<Saver> Save(Saver& saver) {
  saver.Log += "save ";
  if (!saver.Failures.empty()) {
    const ErrorNumber number = saver.Failures.back();
    saver.Failures.pop_back();
    // Thrown as the standard library would throw it, so the flow has to turn it into a number; the
    // log then shows 7.
    if (number == kErrOutOfMemory) throw std::bad_alloc();
    Raise(number);
  }
  return StartProgram{ProgramName::Lapwell, ProgCode::BackFromRoster};
}

Step<Saver> Restart(Saver& saver) {
  saver.Log += "restart ";
  return Save;
}

Step<Saver> Handle(Saver& saver, const Fault<Saver>& fault) {
  saver.Log += std::to_string(static_cast<int>(fault.Number)) + (fault.IsMissingProgram() ? "(program) " : " ");
  switch (WaitKey(saver.Program.Console).Name()) {
    case KeyName::Enter: return fault.FailedStep;
    // Raise throws, so control does not run on into F9. The flow calls Handle again with the new
    // number, and the failed step is still Save.
    case KeyName::F1: Raise(kErrShortRead);
    case KeyName::F9: return EndSuite{};
    default: return Restart;
  }
}

std::string RunSaver(Desk& desk, const std::vector<ErrorNumber>& failures, std::string_view keys) {
  std::string log;
  desk.Type(keys);
  desk.Start([&](Program& program) {
    Saver saver{program, {failures.rbegin(), failures.rend()}};
    RunFlow(program, saver, {.First = Restart, .OnError = Handle});
    log = saver.Log;
  });
  EXPECT_TRUE(desk.Ended());
  return log;
}

TEST(Flow, TheHandlerRetriesOrRestartsAndSurvivesItsOwnFailure) {
  Desk desk;
  // Enter retries after 61, Esc restarts after 7, F1 makes the handler itself fail with 255 after
  // 53, and the last Enter retries the save.
  EXPECT_EQ(RunSaver(desk, {kErrDiskFull, kErrOutOfMemory, kErrFileNotFound}, "<Enter><Esc><F1><Enter>"),
            "restart save 61 save 7 restart save 53 255 save ");
  EXPECT_EQ(desk.StartedProgram, "Lapwell");
  EXPECT_EQ(desk.Shared.ProgCode, ProgCode::BackFromRoster);
}

TEST(Flow, TryingAMissingProgramAgainRepeatsOnlyItsStart) {
  Desk desk;
  desk.MissingPrograms = {"Lapwell"};
  // After Enter the log gains a second 53 with no save between, while Esc runs restart and save
  // again.
  EXPECT_EQ(RunSaver(desk, {}, "<Enter><Esc><F9>"), "restart save 53(program) 53(program) restart save 53(program) ");
  EXPECT_FALSE(desk.StartedProgram);
}

TEST(Flow, AMissingProgramGetsItsOwnBoxButAMissingFileDoesNot) {
  Desk desk;
  desk.MissingPrograms = {"Lapwell"};
  std::string log;
  desk.Start([&](Program& program) {
    Saver saver{program, {kErrFileNotFound}};
    // Handle sees just the missing file; the missing program goes to the box, and the one restart
    // in the log comes from AfterMissingProgram, as First is Save here.
    RunFlow(program, saver, {.First = Save, .OnError = Handle, .AfterMissingProgram = Restart});
    log = saver.Log;
  });
  desk.Type("<Enter><Esc><Tab><Enter>");
  EXPECT_NE(desk.Text().find("Can't find a LAPWELL program file."), std::string::npos);
  desk.MissingPrograms.clear();
  desk.Type("<Enter>");
  EXPECT_EQ(log, "save 53 save restart save ");
  EXPECT_EQ(std::pair(*desk.StartedProgram, desk.Bells), std::pair(std::string("Lapwell"), 3));
}

TEST(SharedBlock, CrossesASwitchWholeAndIsZeroAtAColdStart) {
  SharedBlock block{"C:\\" + std::string(300, 'x'), "C:\\", ProgCode::PickedForGrid, -1, 7, {}, 72, ColourSet::Colour};
  block.Screen = {.MouseOn = true, .SnowCheck = Snow::Direct};
  block.Screen.ColourTable[Colour::Spreadsheet] = Attr{0x17};
  EXPECT_EQ(UnpackSharedBlock(PackSharedBlock(block)), block);
  EXPECT_EQ(UnpackSharedBlock(""), SharedBlock{});
}

TEST(ProgCode, TheChooserKnowsItsCallerAndItsReplies) {
  // Code, caller, reply when chosen, reply when cancelled. 99 falls back to Lapwell with 1 and 2,
  // while 20 and 23 get their own code back on cancelling.
  const std::tuple<int, std::string, int, int> cases[] = {
      {1, "TimeGrid", 1, 2},    {2, "Placer", 1, 2},      {3, "CrewRank", 1, 2}, {4, "EntryForm", 1, 2},
      {5, "EvSetup", 1, 2},     {6, "EvSetup", 3, 4},     {7, "Roster", 1, 2},   {8, "Lapwell", 1, 2},
      {9, "Lapwell", 3, 4},     {10, "EvMerge", 1, 2},    {11, "EvMerge", 3, 4}, {99, "Lapwell", 1, 2},
      {20, "TimeGrid", 25, 20}, {23, "TimeGrid", 25, 23},
  };
  for (const auto& [code, caller, chosen, cancelled] : cases) {
    const ChooserVisit visit = ChooserVisitFor(static_cast<ProgCode>(code));
    EXPECT_EQ(ExecutableName(visit.Caller), caller);
    EXPECT_EQ(std::pair(static_cast<int>(visit.Chosen), static_cast<int>(visit.Cancelled)),
              std::pair(chosen, cancelled));
  }
}

}  // namespace
}  // namespace lapwell
