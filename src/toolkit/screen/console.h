// The screen and keyboard as every screen routine is handed them, and the moments at which the terminal is brought up
// to date.
#pragma once

#include "platform/clock.h"
#include "platform/machine.h"
#include "toolkit/screen/colours.h"

namespace lapwell {

enum class Snow {
  Suppress,  // A colour terminal is asked to show each update only when it is complete.
  Direct,
};

// The operator's choices that drawing depends on.
struct ScreenSettings {
  lapwell::ColourTable ColourTable;
  bool MouseOn = false;
  Snow SnowCheck = Snow::Suppress;
  bool operator==(const ScreenSettings&) const = default;
};

struct Console {
  lapwell::Machine& Machine;
  const ScreenSettings& Settings;
  Clock::time_point UpToDateAt = Clock::now();

  Attr operator[](Colour element) const { return Settings.ColourTable[element]; }
};

// For long work: shows the screen, unless it was up to date within the last thirtieth of a second.
void ShowIfDue(Console& console);

// Shows the screen and sleeps until another event has been typed ahead.
void WaitForEvent(Console& console);

// Shows the screen and sleeps. Keys typed meanwhile are kept.
void Pause(Console& console, Duration time);

// Sleeps until the system tick count has changed `ticks` times, so one tick may be almost no time.
void TickWait(Console& console, int ticks);

void RetraceWait(Console& console, int retraces);

void Bell(Console& console);

}  // namespace lapwell
