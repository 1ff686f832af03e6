// A printout from a real executable through a real spooler, to a printer that makes PDF files. The test starts a
// scheduler of its own, with its own socket, and is skipped on a machine without the spooler and that printer. A
// scheduler that does not start, answer or stop fails the test in bounded time.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kit/temp_folder.h"
#include "kit/terminal_window.h"
#include "platform/command.h"

namespace lapwell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kScheduler = "/usr/sbin/cupsd";
constexpr const char* kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPdfModel = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

class PrintQueue : public testing::Test {
 protected:
  void SetUp() override {
    const passwd* spooler = getpwnam("lp");
    if (geteuid() != 0 || spooler == nullptr || !fs::exists(kScheduler) || !fs::exists(kPdfBackend) ||
        !fs::exists(kPdfModel)) {
      GTEST_SKIP() << "needs root, a print spooler and its PDF printer";
    }
    WriteSettings(*spooler);
    setenv("CUPS_SERVER", Socket().c_str(), 1);
    StartScheduler();
    ASSERT_TRUE(AwaitSpooler({"lpstat", "-r"}, "scheduler is running"));
    ASSERT_TRUE(Spool({"lpadmin", "-p", "Desk", "-E", "-v", "cups-pdf:/", "-P", kPdfModel}));
    ASSERT_TRUE(Spool({"lpadmin", "-d", "Desk"}));
  }

  // The scheduler works as `spooler`, which must reach its folders.
  void WriteSettings(const passwd& spooler) const {
    fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    for (const char* name : {"spool", "cache", "state"}) {
      fs::create_directories(folder_ / name);
      chown((folder_ / name).c_str(), spooler.pw_uid, spooler.pw_gid);
    }
    const std::pair<const char*, std::string> files[] = {{"ServerRoot", folder_ / "conf"},
                                                         {"RequestRoot", folder_ / "spool"},
                                                         {"TempDir", folder_ / "spool"},
                                                         {"CacheDir", folder_ / "cache"},
                                                         {"StateDir", folder_ / "state"},
                                                         {"PageLog", folder_ / "page_log"},
                                                         {"ErrorLog", folder_ / "error_log"},
                                                         {"AccessLog", folder_ / "access_log"},
                                                         {"User", spooler.pw_name},
                                                         {"SystemGroup", "root"},
                                                         {"Sandboxing", "Relaxed"}};
    std::string lines;
    for (const auto& [directive, value] : files) lines += std::string(directive) + " " + value + "\n";
    folder_.Put("conf/cups-files.conf", lines);
    folder_.Put("conf/cupsd.conf", "Listen " + Socket() +
                                       "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n");
  }

  void StartScheduler() {
    const std::vector<std::string> words{
        kScheduler, "-f", "-c", folder_ / "conf/cupsd.conf", "-s", folder_ / "conf/cups-files.conf"};
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    // Away from the test's output, which the test runner reads to its end.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_addopen(&files, descriptor, "/dev/null", O_RDWR, 0);
    }
    pid_t scheduler = 0;
    if (posix_spawn(&scheduler, kScheduler, &files, nullptr, arguments.data(), environ) == 0) scheduler_ = scheduler;
    posix_spawn_file_actions_destroy(&files);
  }

  // Whether the scheduler is still there; one that has ended is forgotten.
  bool SchedulerRuns() {
    if (scheduler_ && waitpid(*scheduler_, nullptr, WNOHANG) != 0) scheduler_.reset();
    return scheduler_.has_value();
  }

  // One that does not stop when asked is killed.
  void StopScheduler() {
    if (!scheduler_) return;
    kill(*scheduler_, SIGTERM);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         SchedulerRuns() && std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(50ms);
    }
    if (!scheduler_) return;
    kill(*scheduler_, SIGKILL);
    waitpid(*scheduler_, nullptr, 0);
    scheduler_.reset();
  }

  void TearDown() override {
    StopScheduler();
    unsetenv("CUPS_SERVER");
    RemovePrintedFiles();
  }

  // The PDF printer puts its files in the home folder of the one who printed.
  void RemovePrintedFiles() const {
    const passwd* printer = getpwuid(geteuid());
    std::error_code error;
    if (printer == nullptr) return;
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(printer->pw_dir) / "PDF", error)) {
      if (file.path().filename().string().starts_with("Lapwell-job_") && file.last_write_time(error) >= started_) {
        fs::remove(file.path(), error);
      }
    }
  }

  std::string Socket() const { return folder_ / "cups.sock"; }

  static std::optional<std::string> Spool(const std::vector<std::string>& words) { return RunCommand(words, "", 10s); }

  // Asks the spooler again until its answer holds `text`, while the scheduler runs.
  bool AwaitSpooler(const std::vector<std::string>& words, const std::string& text) {
    for (const auto deadline = std::chrono::steady_clock::now() + kTestPatience;
         SchedulerRuns() && std::chrono::steady_clock::now() < deadline;) {
      if (Spool(words).value_or("").find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  // What the program says about its printout of three full pages.
  std::string Print(const std::string& printer = "") const {
    TerminalWindow window({.Executable = LAPWELL_PROBE_FOLDER "/Lapwell",
                           .Folder = folder_.Path(),
                           .Environment = {{"LAPWELL_PRINTER", printer}, {"CUPS_SERVER", Socket()}}});
    window.Await("visit");
    window.Type("<F6>!");
    window.Await("!");
    return window.Row(3);
  }

  TempFolder folder_;
  std::optional<pid_t> scheduler_;
  fs::file_time_type started_ = fs::file_time_type::clock::now();
};

TEST_F(PrintQueue, PrintsOnePageToASheetWhereTheQueueIsReady) {
  EXPECT_EQ(Print(), "printed");
  ASSERT_TRUE(AwaitSpooler({"lpstat", "-W", "completed", "-o", "Desk"}, "Desk-1 "));
  EXPECT_THAT(folder_.Get("page_log"), testing::HasSubstr(" total 3 "));
}

TEST_F(PrintQueue, AQueueThatIsStoppedRefusesOrIsMissingIsNotReady) {
  const std::vector<std::string> changes[] = {
      {"cupsdisable", "Desk"}, {"cupsenable", "Desk"}, {"cupsreject", "Desk"}, {"cupsaccept", "Desk"}};
  ASSERT_TRUE(Spool(changes[0]));
  EXPECT_EQ(Print(), "printer not ready") << "stopped";
  ASSERT_TRUE(Spool(changes[1]) && Spool(changes[2]));
  EXPECT_EQ(Print(), "printer not ready") << "rejecting";
  ASSERT_TRUE(Spool(changes[3]));
  EXPECT_EQ(Print("Missing"), "printer not ready") << "missing";
  EXPECT_EQ(Spool({"lpstat", "-W", "all", "-o"}).value_or("?"), "") << "no job was queued";
}

}  // namespace
}  // namespace lapwell
