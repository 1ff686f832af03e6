/*
 * Checks attributes, drawing, the keyboard and the mouse, mostly through programs run on a test
 * desk of 25 rows and 80 columns, both counted from 1. A program stops when it waits for input, so
 * a test can look at the screen before it types on. Keys typed before Start wait to be read, and
 * lock and shift states change as they are read, not as they are typed.
 */
#include <gtest/gtest.h>

#include "kit/desk.h"
#include "kit/raised.h"
#include "toolkit/screen/display.h"
#include "toolkit/screen/keyboard.h"
#include "toolkit/screen/mouse.h"

namespace lapwell {
namespace {

constexpr Attr kRed{0x4F};

TEST(Attributes, JoinAndSplit) {
  // A foreground of 16 or more sets the top bit: 17 gives 0x80 + 0x01, and background 1 adds 0x10.
  EXPECT_EQ(MakeAttr(17, 1), Attr{0x91});
  EXPECT_EQ(SplitAttr(Attr{0x1F}), (ColourPair{15, 1}));
}

TEST(Display, TextRunsOnIntoTheNextRowAndIsClippedAtTheEdges) {
  Desk desk;
  desk.Start([](Program& program) {
    Console& console = program.Console;
    // The letters a and b end row 3 and c and d go on in row 4, where X replaces d but keeps its
    // attribute. Text starting left of the screen loses its first letters, but text starting past
    // column 80 or outside the rows is dropped whole.
    VidPrint(console, "abcd", {3, 79}, kRed);
    VidChars(console, "X", {4, 2});
    VidPrint(console, "left", {6, -1}, Colour::InfoLine);
    VidPrint(console, "end", {25, 80}, kRed);
    for (const Position outside : {Position{0, 1}, {26, 1}, {8, 81}}) VidPrint(console, "lost", outside, kRed);
    AttrBox(console, {24, -2, 27, 1}, kRed);
  });
  EXPECT_EQ(desk.Text(),
            "\n\n" + std::string(78, ' ') + "ab\ncX\n\nft\n" + std::string(18, '\n') + std::string(79, ' ') + "e\n");
  EXPECT_EQ((desk.Cells()[{4, 2}].Attribute), kRed);
  EXPECT_EQ((desk.Cells()[{6, 1}].Attribute), desk.Shared.Screen.ColourTable[Colour::InfoLine]);
  // Four cells come from abcd, one from the e of end, and two from the box, of which only column 1
  // in rows 24 and 25 is on the screen.
  EXPECT_EQ(std::ranges::count(desk.Cells().Cells, kRed, &Cell::Attribute), 4 + 1 + 2);
}

TEST(Display, ClearToEndSpreadsTheAttributeUnderTheCursor) {
  Desk desk;
  desk.Start([](Program& program) {
    VidPrint(program.Console, "keep gone", {24, 1}, kRed);
    VidPrint(program.Console, "gone", {25, 77}, Colour::Bold1);
    Cursor(program.Console).At = {24, 5};
    ClearToEnd(program.Console);
  });
  EXPECT_EQ(desk.Row(24) + desk.Row(25), "keep");
  EXPECT_EQ((desk.Cells()[{25, 80}].Attribute), kRed);
}

TEST(Display, ASavedAreaComesBackAlsoAfterAFailure) {
  Desk desk;
  desk.Start([](Program& program) {
    VidChars(program.Console, "before", {25, 1});
    Raised([&] {
      // Only columns 1 to 3 of rows 24 and 25 lie on the screen and are saved. The destructor puts
      // them back while the error passes through, hence bef before ING.
      const SavedArea saved(program.Console, {24, -1, 27, 3});
      VidChars(program.Console, "DURING", {25, 1});
      WaitKey(program.Console);
      Raise(kErrDiskFull);
    });
  });
  EXPECT_EQ(desk.Row(25), "DURING");
  desk.Type(" ");
  EXPECT_EQ(desk.Row(25), "befING");
  EXPECT_EQ(AreaCells({2, 1, 1, 80}), -1);
}

TEST(Console, LongWorkIsShownNowAndThenAndSnowSuppressionOnlyInColour) {
  for (const bool monochrome : {false, true}) {
    Desk desk;
    desk.Monochrome = monochrome;
    desk.Shared.Screen.SnowCheck = Snow::Suppress;
    desk.Start([](Program& program) {
      program.Console.UpToDateAt = Clock::now() + std::chrono::hours(1);
      ShowIfDue(program.Console);
      program.Console.UpToDateAt = Clock::now() - std::chrono::milliseconds(34);
      ShowIfDue(program.Console);
    });
    EXPECT_EQ(desk.Showings, 1);
    EXPECT_EQ(desk.LastShown.Synchronised, !monochrome);
  }
}

TEST(Console, TickWaitEndsAtATickAndKeepsKeys) {
  Desk desk;
  desk.Type("k");
  desk.Start([&](Program& program) {
    TickWait(program.Console, 0);
    EXPECT_EQ(desk.Slept, Duration::zero());
    TickWait(program.Console, 3);
    EXPECT_EQ(WaitKey(program.Console).Char(), 'k');
  });
  EXPECT_TRUE(desk.Ended());
  // The first tick may be partly over when the wait begins, so three ticks take more than two and
  // at most three tick lengths.
  EXPECT_GT(desk.Slept, 2 * kTick);
  EXPECT_LE(desk.Slept, 3 * kTick);
}

TEST(Keyboard, PeekingTakesNothingAndTheInsertLockTurnsWhenInsIsRead) {
  Desk desk;
  desk.Type("<Alt><F1><Ins><Shift+Enter><Alt>");
  desk.Start([](Program& program) {
    Console& console = program.Console;
    EXPECT_EQ(KeyPeek(console), KeyName::F1);
    EXPECT_EQ(WaitKey(console), KeyName::F1);
    EXPECT_FALSE(GetLockKeys(console).Insert);
    EXPECT_EQ(PollKeyOrClick(console, false).Key, KeyName::Ins);
    EXPECT_TRUE(GetLockKeys(console).Insert);
    EXPECT_EQ(WaitKey(console), KeyName::Enter);
    EXPECT_TRUE(GetShiftKeys(console).Shift());
    EXPECT_EQ(WaitKeyOrAlt(console), KeyName::AltAlone);
    EXPECT_FALSE(KeyReady(console));
    EXPECT_EQ(PollKeyOrClick(console, false).Key, KeyName::None);
  });
  EXPECT_TRUE(desk.Ended());
  EXPECT_GT(desk.Slept, Duration::zero()) << "polling must sleep";
}

TEST(Keyboard, AltIsDownOnlyWhereItsReleaseWillBeReported) {
  Desk desk;
  desk.Type("<Alt+A>");
  desk.Send({ShiftChange{{.Alt = true}}, Key{'a', 30}});
  desk.Start([](Program& program) {
    EXPECT_FALSE(AltIsDown(program.Console));
    EXPECT_EQ(ALTKEY(WaitKey(program.Console)), 'A');
    // Alt counts as down only once Alt+A has been read, and no longer after the plain a, although
    // Alt was sent as pressed before it.
    EXPECT_TRUE(AltIsDown(program.Console));
    EXPECT_EQ(ALTKEY(WaitKey(program.Console)), std::nullopt);
    EXPECT_FALSE(AltIsDown(program.Console));
  });
  EXPECT_TRUE(desk.Ended());
  EXPECT_EQ(ALTKEY({0, 28}), ' ');
  EXPECT_EQ(ALTKEY({0, 51}), std::nullopt);
}

TEST(Mouse, PressesCountOnlyWithTheMouseOnAndStayWithinTheLimit) {
  using enum MouseEvent::Action;
  Desk desk;
  desk.Start([](Program& program) {
    Console& console = program.Console;
    MouseLimit(console, {5, 10, 8, 20});
    MouseShow(console);
    const KeyOrClick click = WaitKeyOrClick(console, true);
    EXPECT_EQ(std::tuple(click.Key.Name(), click.LeftPresses, click.RightPresses), std::tuple(KeyName::None, 2, 0));
    EXPECT_EQ(MouseWhere(console), (Position{8, 12}));
    EXPECT_TRUE(MouseButtons(console).Left);
    MouseHide(console);
    EXPECT_EQ(WaitKeyOrClick(console, false).RightPresses, 0);
  });
  EXPECT_TRUE(desk.LastShown.TrackMouse);
  EXPECT_EQ(desk.LastShown.MousePointer, (Position{5, 10}));
  // Both presses arrive in one Send and are counted together. The second is at row 20, outside the
  // limit, so the pointer stops in row 8 and keeps column 12.
  desk.Send({MouseEvent{LeftDown, {6, 11}}, MouseEvent{LeftUp, {6, 11}}, MouseEvent{LeftDown, {20, 12}}});
  // After MouseHide this press neither ends the wait nor counts; the x does end it.
  desk.Send({MouseEvent{RightDown, {6, 11}}});
  EXPECT_FALSE(desk.Ended());
  EXPECT_FALSE(desk.LastShown.TrackMouse);
  desk.Type("x");
  EXPECT_TRUE(desk.Ended());
}

}  // namespace
}  // namespace lapwell
