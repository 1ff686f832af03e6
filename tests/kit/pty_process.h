// A real executable on a pseudo-terminal of its own, as raw bytes in both directions.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/painter.h"

namespace lapwell {

struct Launch {
  std::string Executable;
  std::string Folder = "/";
  std::map<std::string, std::string> Environment;  // On top of PATH, a UTF-8 locale and a 256-colour TERM.
  WindowSize Size;
  bool Raw = false;  // Starts with the line discipline off, for a program that does not see to that itself.
};

// Nothing that should happen takes this long, even under the sanitizers on a busy machine.
inline constexpr Duration kTestPatience = std::chrono::seconds(30);

// Kills the process, if it is still there, at the end.
class PtyProcess {
 public:
  explicit PtyProcess(const Launch& launch);
  ~PtyProcess();

  // Writes all of `bytes`. What the process prints meanwhile is kept for Receive, so a burst cannot deadlock.
  void Send(std::string_view bytes);

  // Sleeps until there is output. Empty when the process has let go of the terminal, or after kTestPatience.
  std::string Receive();

  void Resize(WindowSize size);
  void HangUp() { master_ = Descriptor(); }

  // The status as waitpid gives it; nothing when the process outlasts kTestPatience.
  std::optional<int> AwaitEnd();

  pid_t Id() const { return process_; }
  bool HasFirstSettings() const;

 private:
  bool ReadSome();

  Descriptor master_;
  pid_t process_ = 0;
  termios firstSettings_{};
  std::string received_;
  std::optional<int> status_;
};

}  // namespace lapwell
