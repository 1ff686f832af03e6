// A round trip through a pseudo-terminal, with no terminal emulator to slow it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "kit/pty_process.h"

namespace lapwell {

// Sends the keys and takes output until it holds `sign`. Returns the number of bytes.
inline std::size_t Exchange(PtyProcess& process, std::string_view keys, std::string_view sign) {
  process.Send(keys);
  std::string answer;
  while (answer.find(sign) == std::string::npos) {
    const std::string more = process.Receive();
    if (more.empty()) throw std::runtime_error("no answer");
    answer += more;
  }
  return answer.size();
}

}  // namespace lapwell
