/*
 * Brings the terminal up to date with the screen held in memory, at intervals during long work and
 * at once before a sleep. Each path that shows goes through ScreenToShow, which first copies the
 * pointer and the snow setting into the screen, and then stamps UpToDateAt, the time from which
 * ShowIfDue measures.
 */
#include "toolkit/screen/console.h"

namespace lapwell {
namespace {

constexpr Duration kFrame = std::chrono::milliseconds(33);

const Screen& ScreenToShow(Console& console) {
  Machine& machine = console.Machine;
  const MouseState& mouse = machine.Input.Mouse;
  machine.Screen.MousePointer = mouse.Shown ? std::optional(mouse.At) : std::nullopt;
  machine.Screen.Synchronised = console.Settings.SnowCheck == Snow::Suppress && machine.Terminal.IsColour();
  return machine.Screen;
}

}  // namespace

void ShowIfDue(Console& console) {
  if (Clock::now() - console.UpToDateAt < kFrame) return;
  console.Machine.Terminal.Show(ScreenToShow(console));
  // Read afresh, so the time spent showing does not count towards the next frame.
  console.UpToDateAt = Clock::now();
}

void WaitForEvent(Console& console) {
  console.Machine.Terminal.Wait(ScreenToShow(console), console.Machine.Input.TypedAhead);
  console.UpToDateAt = Clock::now();
}

void Pause(Console& console, Duration time) {
  // A time of zero or less returns without even showing the screen.
  if (time <= Duration::zero()) return;
  console.Machine.Terminal.Sleep(ScreenToShow(console), console.Machine.Input.TypedAhead, time);
  console.UpToDateAt = Clock::now();
}

void TickWait(Console& console, int ticks) { Pause(console, UntilTicks(Clock::now(), ticks)); }

void RetraceWait(Console& console, int retraces) { Pause(console, retraces * kRetrace); }

void Bell(Console& console) { console.Machine.Terminal.Bell(); }

}  // namespace lapwell
