#include "platform/print_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/memory_files.h"

namespace lapwell {
namespace {

constexpr const char* kPaper = "/races/paper";
constexpr const char* kJob = "RUNNER 12  KIM\r\n";

// A job that fails at any file call leaves the file as it was, so that trying again prints it once.
TEST(AppendJobToFile, AFailedJobTakesBackWhatItAdded) {
  for (const std::optional<std::string>& before :
       {std::optional<std::string>("earlier\r\n"), std::optional<std::string>()}) {
    ForEachFileFault([&](const FileFault& fault) {
      MemoryFiles files;
      files.MakeFolder("/races");
      if (before) files.Put(kPaper, *before);
      files.Inject(fault);
      const bool printed = AppendJobToFile(files, kPaper, kJob);
      const bool struck = files.FaultStruck();
      EXPECT_TRUE(!files.FaultMattered() || !printed) << "fault after " << fault.After;
      EXPECT_EQ(files.OpenFiles(), 0);
      files.Heal();
      // A disk that stays dead cannot be put right, but one that fails once can.
      if (!printed && !fault.Lasting) {
        EXPECT_EQ(files.Get(kPaper), before) << "fault after " << fault.After;
        EXPECT_TRUE(AppendJobToFile(files, kPaper, kJob));
      }
      if (printed || !fault.Lasting) {
        files.Stop(Crash::PowerCut);
        EXPECT_EQ(files.Get(kPaper), before.value_or("") + kJob) << "fault after " << fault.After;
      }
      return struck;
    });
  }
}

TEST(AppendJobToFile, AFileInAFolderThatIsNotThereIsNotMade) {
  MemoryFiles files;
  EXPECT_FALSE(AppendJobToFile(files, kPaper, kJob));
  EXPECT_EQ(files.AllFiles().size(), 0U);
}

}  // namespace
}  // namespace lapwell
