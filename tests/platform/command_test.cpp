/*
 * Runs real programs and checks that failure, absence or overrunning the time limit yields
 * nullopt.
 */
#include "platform/command.h"

#include <gtest/gtest.h>

namespace lapwell {
namespace {

using namespace std::chrono_literals;

TEST(Command, GivesItsOutputOnlyWhenItSucceeds) {
  // More than a pipe usually buffers, so input and output must move side by side or cat would
  // block.
  const std::string large(300000, 'x');
  EXPECT_EQ(RunCommand({"cat"}, large, 30s), large);
  EXPECT_EQ(RunCommand({"false"}, "", 30s), std::nullopt);
  EXPECT_EQ(RunCommand({"no-such-command"}, "", 30s), std::nullopt);
  EXPECT_EQ(RunCommand({"sleep", "1000"}, "", 10ms), std::nullopt) << "a spooler that hangs must not hold the keyboard";
}

}  // namespace
}  // namespace lapwell
