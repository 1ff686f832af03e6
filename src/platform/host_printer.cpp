#include "platform/host_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>

#include "platform/code_page.h"
#include "platform/command.h"
#include "platform/descriptor.h"
#include "platform/print_file.h"

namespace lapwell {
namespace {

using namespace std::chrono_literals;

std::string LinesOf(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += ExportText(line) + "\r\n";
  return text;
}

// Takes the plain lines, as a printer with endless paper would.
class FilePrinter final : public Printer {
 public:
  FilePrinter(std::string path, FileCalls& files) : path_(std::move(path)), files_(files) {}

  bool IsReady() override {
    if (struct stat facts{}; stat(path_.c_str(), &facts) == 0) {
      return !S_ISDIR(facts.st_mode) && access(path_.c_str(), W_OK) == 0;
    }
    return errno == ENOENT && !IsDevice() && access(path_.substr(0, path_.rfind('/') + 1).c_str(), W_OK) == 0;
  }

  bool Print(const PrintJob& job) override {
    std::string text;
    for (const PrintedPage& page : job.Pages) text += LinesOf(page);
    if (IsFile()) return AppendJobToFile(files_, path_, text);

    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    Descriptor device(open(path_.c_str(), flags));
    if (!device.IsOpen() || !WriteAll(device.Number(), text)) return false;
    const bool synced = fsync(device.Number()) == 0 || errno == EINVAL;  // A device has nothing to sync.
    return close(device.Release()) == 0 && synced;
  }

  // A file yet to be made counts, unless it would be a device that is unplugged.
  bool IsFile() const override {
    struct stat facts {};
    if (stat(path_.c_str(), &facts) == 0) return S_ISREG(facts.st_mode);
    return !IsDevice();
  }

 private:
  // A device that is not there is unplugged, and must not be made into a file.
  bool IsDevice() const { return path_.starts_with("/dev/"); }

  std::string path_;
  FileCalls& files_;
};

std::span<const std::string> WithoutFilling(std::span<const std::string> page) {
  while (!page.empty() && page.back().find_first_not_of(' ') == std::string::npos) page = page.first(page.size() - 1);
  return page;
}

// The pitch at which `lines` fit the nine and a half inches that both A4 and Letter offer.
int LinesPerInch(int lines) { return std::max(6, (2 * lines + 18) / 19); }

// Prints each report page on a sheet of its own.
class QueuePrinter final : public Printer {
 public:
  explicit QueuePrinter(std::string queue) : queue_(std::move(queue)) {}

  bool IsReady() override {
    const std::string queue = queue_.empty() ? DefaultQueue() : queue_;
    return !queue.empty() && IsStarted(queue) && IsAccepting(queue);
  }

  bool Print(const PrintJob& job) override {
    std::string text;
    int longestPage = job.LinesPerPage;
    for (const PrintedPage& page : job.Pages) {
      const std::span<const std::string> lines = WithoutFilling(page);
      if (lines.empty()) continue;
      text += (text.empty() ? "" : "\f") + LinesOf(lines);
      longestPage = std::max(longestPage, static_cast<int>(lines.size()));
    }
    if (text.empty()) return true;
    // A stopped queue would take the job and keep it, and the operator would wait for nothing.
    if (!IsReady()) return false;

    const int pitch = LinesPerInch(job.LinesPerPage > 0 ? longestPage : 0);
    std::vector<std::string> command{"lp", "-t", "Lapwell", "-o", "cpi=12", "-o", "lpi=" + std::to_string(pitch)};
    for (const char* edge : {"left", "right", "top", "bottom"}) {
      command.insert(command.end(), {"-o", "page-" + std::string(edge) + "=" + std::to_string(kMarginPoints)});
    }
    if (!queue_.empty()) command.insert(command.end(), {"-d", queue_});
    return RunCommand(command, text, kJobLimit).has_value();
  }

 private:
  static constexpr Duration kQueryLimit = 3s;
  static constexpr Duration kJobLimit = 30s;
  static constexpr int kMarginPoints = 36;  // Half an inch, where no printer prints.

  static std::string Query(const std::vector<std::string>& command) {
    return RunCommand(command, "", kQueryLimit).value_or("");
  }

  // "printer NAME is idle.  enabled since ...", or "printer NAME disabled since ..." for a queue that was stopped by
  // hand or stopped itself when its printer failed.
  static bool IsStarted(const std::string& queue) {
    const std::string answer = Query({"lpstat", "-p", queue});
    return answer.substr(0, answer.find('\n')).find(" enabled since ") != std::string::npos;
  }

  // "NAME accepting requests since ..." or "NAME not accepting requests since ...".
  static bool IsAccepting(const std::string& queue) {
    const std::string answer = Query({"lpstat", "-a", queue});
    return answer.find(" accepting") != std::string::npos && answer.find(" not accepting") == std::string::npos;
  }

  // The answer is "system default destination: NAME" or "no system default destination".
  static std::string DefaultQueue() {
    constexpr std::string_view kLead = "system default destination: ";
    const std::string answer = Query({"lpstat", "-d"});
    if (!answer.starts_with(kLead)) return "";
    return answer.substr(kLead.size(), answer.find_first_of("/\n") - kLead.size());
  }

  std::string queue_;
};

}  // namespace

std::unique_ptr<Printer> OpenHostPrinter(const std::string& setting, FileCalls& files) {
  if (setting.find('/') != std::string::npos) return std::make_unique<FilePrinter>(setting, files);
  return std::make_unique<QueuePrinter>(setting);
}

}  // namespace lapwell
