/*
 * Checks who may hold an event at the same time, with separate EventHold objects standing for
 * separate programs on one set of in-memory disks. Take turns a refusal into its error number and
 * a success into nullopt, so what one hold is granted or refused shows what the other still has.
 */
#include "event/event_hold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/memory_files.h"
#include "kit/raised.h"

namespace lapwell {
namespace {

class EventHolds : public testing::Test {
 protected:
  EventHolds() { disks_.Files->Put("/races/EV1.PRE", ""); }

  std::optional<ErrorNumber> Take(EventHold& hold, EventUse use, const char* name = "EV1") {
    return Raised([&] { HoldEvent(hold, disks_, name, use); });
  }

  MemoryDisks disks_;
};

TEST_F(EventHolds, AChangingProgramHasTheEventAloneAndReadersShareIt) {
  using enum EventUse;
  struct Case {
    EventUse First, Second;
    bool SecondRefused;
  };
  for (const Case& c :
       {Case{Change, Change, true}, Case{Change, Read, true}, Case{Read, Change, true}, Case{Read, Read, false}}) {
    SCOPED_TRACE(testing::Message() << (c.First == Change) << (c.Second == Change));
    // Made anew in each pass: the second hold still has the event at the end, and the next case
    // can take it only if destroying a hold lets go.
    EventHold first, second;
    ASSERT_EQ(Take(first, c.First), std::nullopt);
    EXPECT_EQ(Take(second, c.Second, "ev1"), c.SecondRefused ? std::optional(kErrEventInUse) : std::nullopt);
    EXPECT_EQ(second.Lock.Open == nullptr, c.SecondRefused);

    ReleaseEvent(first);
    EXPECT_EQ(Take(second, c.Second), std::nullopt);
  }
}

TEST_F(EventHolds, AProgramMovesFromOneEventToAnotherAndFromReadingToChanging) {
  disks_.Files->Put("/races/EV2.PRE", "");
  EventHold hold, other;
  ASSERT_EQ(Take(hold, EventUse::Read), std::nullopt);
  ASSERT_EQ(Take(hold, EventUse::Change), std::nullopt);
  // Refusing a reader shows that the hold really moved from reading to changing.
  EXPECT_EQ(Take(other, EventUse::Read), kErrEventInUse);

  // A refusal keeps the event that the program had.
  ASSERT_EQ(Take(other, EventUse::Change, "EV2"), std::nullopt);
  EXPECT_EQ(Take(hold, EventUse::Change, "EV2"), kErrEventInUse);
  EXPECT_EQ(Take(other, EventUse::Read), kErrEventInUse);

  // Taking another event lets go of the first.
  ReleaseEvent(other);
  ASSERT_EQ(Take(hold, EventUse::Change, "EV2"), std::nullopt);
  EXPECT_EQ(Take(other, EventUse::Change), std::nullopt);
  EXPECT_EQ(disks_.Files->OpenFiles(), 0);  // The marks are no files of the event's.
}

TEST_F(EventHolds, AFolderThatTakesNoNewFileKeepsNobodyOut) {
  // One open goes by and the next one fails, and the event is then taken with no lock open. A
  // fault at the first open, as further down, is raised instead.
  disks_.Files->Inject({.After = 1, .Only = FileCall::Open, .Code = FileCode::WriteProtected});
  EventHold hold;
  EXPECT_EQ(Take(hold, EventUse::Change), std::nullopt);
  EXPECT_EQ(hold.Lock.Open, nullptr);

  disks_.Files->Inject({.Only = FileCall::Open, .Code = FileCode::DeviceFault});
  EXPECT_EQ(Take(hold, EventUse::Read, "EV9"), FileError(FileCode::DeviceFault));
}

TEST_F(EventHolds, ANameWithoutAFileHoldsNothingAndLeavesNoMark) {
  // As a program names an event when its name box was left empty.
  for (const char* name : {"C:\\", "/races/"}) {
    SCOPED_TRACE(name);
    EventHold hold;
    EXPECT_EQ(Take(hold, EventUse::Change, name), std::nullopt);
    EXPECT_EQ(hold.Lock.Open, nullptr);
    // A mark's name is a dot, the event's name and .lock, so an empty name would leave this one.
    EXPECT_FALSE(disks_.Files->Get("/races/..lock").has_value());
  }
}

}  // namespace
}  // namespace lapwell
