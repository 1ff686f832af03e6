/*
 * Runs a program on its own thread against a fake terminal and lets the test and the program take
 * strict turns. Start, Send and HangUp pass the turn to the program and get it back when it waits
 * for input or ends. Because just one side runs at a time, the key queue and flags they share need
 * no lock; the mutex guards the turn itself.
 */
#include "kit/desk.h"

#include <stdexcept>

#include "kit/key_script.h"
#include "kit/screen_text.h"
#include "toolkit/screen/cells.h"
#include "toolkit/widgets/help.h"

namespace lapwell {
namespace {

// Thrown from Wait to unwind a screen that will get no more keys.
struct DeskClosed {};

// Every element has an attribute of its own, so that a test can tell which one a cell was drawn in.
SharedBlock WarmSharedBlock() {
  SharedBlock shared{.ProgCode = ProgCode::FromMenu, .LinesPerPage = 66, .ColourSet = ColourSet::Colour};
  shared.Screen.SnowCheck = Snow::Direct;
  int attr = 0x10;
  for (Attr& entry : shared.Screen.ColourTable.Entries) entry = static_cast<Attr>(attr += 3);
  return shared;
}

}  // namespace

// machine_ is built from disks_, so disks_ must stay declared before it.
Desk::Desk() : Shared(WarmSharedBlock()), machine_{*this, Printer, disks_} {
  machine_.Switch = [this](std::string_view name, std::string_view) {
    if (MissingPrograms.contains(name)) return false;
    StartedProgram = name;
    return true;
  };
}

Desk::~Desk() {
  if (Ended()) return;
  // Set before the turn passes, so that Wait wakes, throws and lets the thread end; a thread must
  // be joined before its object is destroyed.
  closing_ = true;
  GiveTurn(Turn::Screen);
  thread_.join();
}

void Desk::Start(std::function<void(Program&)> body, ProgramName name) {
  if (!Ended()) throw std::logic_error("the screen before has not ended");
  StartedProgram.reset();
  finished_ = false;
  thread_ = std::thread([this, name, run = std::move(body)] {
    AwaitTurn(Turn::Screen);
    Program program(name, machine_, Shared);
    try {
      run(program);
    } catch (...) {
      // An exception leaving the thread would end the whole test process, so it is carried over to
      // LetScreenRun.
      thrown_ = std::current_exception();
    }
    Shared = UnpackSharedBlock(PackSharedBlock(program.Shared));
    // Must be set before the turn goes back, since LetScreenRun reads it to decide whether to
    // join.
    finished_ = true;
    GiveTurn(Turn::Test);
  });
  LetScreenRun();
}

void Desk::HangUp() {
  if (Ended()) return;
  hungUp_ = true;
  try {
    LetScreenRun();
  } catch (const DeskClosed&) {
  }
  hungUp_ = false;
}

void Desk::Type(std::string_view script) { Send(KeyEvents(script)); }

void Desk::Send(const EventQueue& events) {
  typed_.insert(typed_.end(), events.begin(), events.end());
  if (!Ended()) LetScreenRun();
}

std::string Desk::Text() const { return ScreenText(Cells()); }

std::string Desk::Row(int row) const { return RowText(Cells(), row); }

void Desk::InstallHelp() {
  std::string bytes;
  for (int number = 1; number <= 50; ++number) {
    CellBuffer page;
    BufChars(page, "HELP PAGE " + std::to_string(number) + ".", {1, 1});
    bytes += HelpPageBytes(page);
  }
  Files().Put("/programs/" + std::string(kHelpFile), bytes);
}

void Desk::Show(const Screen& screen) {
  LastShown = screen;
  ++Showings;
}

void Desk::Poll(EventQueue& events) {
  events.insert(events.end(), typed_.begin(), typed_.end());
  typed_.clear();
}

void Desk::Wait(const Screen& screen, EventQueue& events) {
  Show(screen);
  while (typed_.empty() || hungUp_) {
    if (hungUp_) {
      try {
        // Cleared as it is called, so the same write cannot run twice.
        if (lastWrite_) std::exchange(lastWrite_, nullptr)();
      } catch (...) {  // NOLINT(bugprone-empty-catch): as on the real machine, the program ends either way.
      }
      throw DeskClosed();
    }
    if (closing_) throw DeskClosed();
    GiveTurn(Turn::Test);
    AwaitTurn(Turn::Screen);
  }
  Poll(events);
}

void Desk::Sleep(const Screen& screen, EventQueue& events, Duration time) {
  Show(screen);
  Slept += time;
  if (DuringSleep) {
    for (const InputEvent& event : DuringSleep()) typed_.push_back(event);
  }
  Poll(events);
}

void Desk::GiveTurn(Turn turn) {
  const std::lock_guard lock(mutex_);
  turn_ = turn;
  turnChanged_.notify_all();
}

void Desk::AwaitTurn(Turn turn) {
  std::unique_lock lock(mutex_);
  // The condition also covers spurious wake-ups and a turn given before this wait began.
  turnChanged_.wait(lock, [&] { return turn_ == turn; });
}

void Desk::LetScreenRun() {
  GiveTurn(Turn::Screen);
  AwaitTurn(Turn::Test);
  // Joining first makes Ended() true by the time an exception comes out.
  if (finished_) thread_.join();
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

}  // namespace lapwell
