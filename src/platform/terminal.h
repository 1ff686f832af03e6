// The seam between the programs and the operator's terminal. Tests put a scripted one in its place.
#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/input.h"

namespace lapwell {

// No call fails. When the terminal goes away, the call does not return.
class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual void Show(const Screen& screen) = 0;

  // Appends the events that have arrived, without waiting.
  virtual void Poll(EventQueue& events) = 0;

  // Shows the screen and sleeps until it has appended at least one event.
  virtual void Wait(const Screen& screen, EventQueue& events) = 0;

  // Shows the screen and sleeps for the whole of `time`, appending the events that arrive meanwhile.
  virtual void Sleep(const Screen& screen, EventQueue& events, Duration time) = 0;

  // Rings when the screen is next shown.
  virtual void Bell() = 0;

  virtual bool IsColour() const = 0;

  // What the program must write before it ends because the terminal went away, the end of input came, or a hang-up or
  // SIGTERM told it to end; an empty function for nothing. It runs inside the call that finds that out, or at the next
  // call, and must not use the terminal. What it raises is dropped.
  virtual void SetLastWrite(std::function<void()> write) = 0;
};

}  // namespace lapwell
