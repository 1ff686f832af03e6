// The changes that the suite makes to the terminal, and their undoing: at the end, on a signal and on a crash. There
// is one terminal, so this state belongs to the process.
#pragma once

#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/terminal_traits.h"

namespace lapwell {

// Whether standard input and output are a terminal.
bool HaveTerminal();

// Switches the terminal to the suite's modes. Returns its first settings, for the programs that follow.
std::string ClaimTerminal(Dialect dialect);

// Takes over the undoing from the program before, which left the terminal in those modes.
void InheritTerminal(Dialect dialect, const std::string& firstSettings);

// Puts the terminal back as it was found. Does nothing the second time. Safe in a signal handler.
void ReleaseTerminal();

// Releases the terminal and ends the program at once, with the files as last written.
[[noreturn]] void AbandonTerminal();

// A descriptor that becomes readable when one of the signals that end the program is held back and waiting.
Descriptor WatchEndingSignals();

// The ending signal that waits on `watch`, taken; nothing when none does.
std::optional<int> TakeEndingSignal(const Descriptor& watch);

// Releases the terminal and ends the program as `signal` would have.
[[noreturn]] void EndBySignal(int signal);

// Holds back, or lets through again, the signals that end the program. They are held across a switch, since for a
// moment there is no handler to put the terminal back.
void HoldEndingSignals(bool hold);

}  // namespace lapwell
