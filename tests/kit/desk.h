// A whole machine inside the test, for running any screen or program on a script of keys:
//
//   Desk desk;
//   desk.Start([&](Program& program) { answer = SomeDialog(program.Console); });
//   desk.Type("12<Tab>KIM");
//   EXPECT_THAT(desk.Text(), HasSubstr("KIM"));
//   desk.Type("<F7>");
//   EXPECT_TRUE(desk.Ended());
//
// The screen runs on a thread of its own, but only during Start and Type, which return when it waits for a key that has
// not been typed, or has ended. Whatever it throws comes out of them. One that still waits at the end is unwound.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "handover/program.h"
#include "kit/memory_files.h"

namespace lapwell {

struct FakePrinter final : Printer {
  bool IsReady() override { return Ready; }
  bool Print(const PrintJob& job) override {
    if (!Fails) Jobs.push_back(job);
    return !Fails;
  }

  bool IsFile() const override { return File; }

  bool Ready = true;
  bool Fails = false;
  bool File = false;
  std::vector<PrintJob> Jobs;
};

class Desk : private Terminal {
 public:
  Desk();
  ~Desk() override;

  // Runs `body` as a program that is handed Shared.
  void Start(std::function<void(Program&)> body, ProgramName name = ProgramName::Lapwell);

  // Keys typed before Start are typed ahead.
  void Type(std::string_view script);
  void Send(const EventQueue& events);

  bool Ended() const { return !thread_.joinable(); }

  // Ends the screen as a hang-up would, where it waits: it makes its last write, if it has one, and stops.
  void HangUp();

  const CellBuffer& Cells() const { return machine_.Screen.Cells; }
  const TextCursor& Cursor() const { return machine_.Screen.Cursor; }
  std::string Text() const;
  std::string Row(int row) const;

  MemoryFiles& Files() const { return *disks_.Files; }
  lapwell::Disks& Disks() { return machine_.Disks; }

  // Puts a help file beside the programs, whose page n says only "HELP PAGE n."
  void InstallHelp();

  // For the test to set.
  SharedBlock Shared;  // Afterwards, as the program left it.
  bool Monochrome = false;
  std::set<std::string, std::less<>> MissingPrograms;
  FakePrinter Printer;
  std::function<EventQueue()> DuringSleep;  // What arrives each time that the screen sleeps.

  // For the test to read.
  std::optional<std::string> StartedProgram;
  Screen LastShown;
  int Showings = 0;
  int Bells = 0;
  Duration Slept{};  // No real time passes.

 private:
  void Show(const Screen& screen) override;
  void Poll(EventQueue& events) override;
  void Wait(const Screen& screen, EventQueue& events) override;
  void Sleep(const Screen& screen, EventQueue& events, Duration time) override;
  void Bell() override { ++Bells; }
  bool IsColour() const override { return !Monochrome; }
  void SetLastWrite(std::function<void()> write) override { lastWrite_ = std::move(write); }

  enum class Turn { Test, Screen };
  void GiveTurn(Turn turn);
  void AwaitTurn(Turn turn);
  void LetScreenRun();

  MemoryDisks disks_;
  Machine machine_;
  EventQueue typed_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Turn turn_ = Turn::Test;
  bool finished_ = false;
  bool closing_ = false;
  bool hungUp_ = false;
  std::function<void()> lastWrite_;
  std::exception_ptr thrown_;
};

}  // namespace lapwell
