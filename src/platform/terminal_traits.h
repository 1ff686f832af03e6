// What the environment says about the terminal.
#pragma once

#include <functional>
#include <string>

namespace lapwell {

// Families of terminals that give the same sequence different meanings.
enum class Dialect { Xterm, Rxvt, LinuxConsole };

enum class ColourDepth { Monochrome, Sixteen, Indexed, Direct };

struct TerminalTraits {
  Dialect Family = Dialect::Xterm;
  ColourDepth Colours = ColourDepth::Indexed;
  bool Utf8 = true;
};

// The value of an environment variable; empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

TerminalTraits DetectTraits(const Environment& environment);

}  // namespace lapwell
