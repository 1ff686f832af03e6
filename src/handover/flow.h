// The frame that every program runs in. A program is a set of named steps, each a function that returns the next, and
// one error handler that picks the step to resume at:
//
//   Step<Listing> AskOptions(Listing& listing) {
//     if (OptionsDialog(listing) == DialogResult::Ok) return List;
//     return StartProgram{ProgramName::Lapwell, ProgCode::BackFromRoster};
//   }
//
//   Step<Listing> HandleError(Listing& listing, const Fault<Listing>& fault) {
//     return ShowError(listing.Reporter, fault.Number) == RetryChoice::TryAgain ? fault.FailedStep : AskOptions;
//   }
//
//   RunFlow(program, listing, {.First = AskOptions, .OnError = HandleError, .AfterMissingProgram = AskOptions});
//
// A failure leaves its step at once, closing the step's files on the way. What must outlast it, such as anything that
// the operator has typed, belongs in the state.
#pragma once

#include <new>
#include <optional>
#include <string>
#include <variant>

#include "handover/program.h"
#include "toolkit/failure.h"

namespace lapwell {

// The step that hands over to another program.
struct StartProgram {
  ProgramName Name = ProgramName::Lapwell;
  std::optional<ProgCode> Code;  // Without one, ProgCode stays as it is.
  bool operator==(const StartProgram&) const = default;
};

// The step that ends the suite.
struct EndSuite {
  bool operator==(const EndSuite&) const = default;
};

template <class State>
struct Step {
  using Function = Step (*)(State&);

  Step(Function function) : What(function) {}
  Step(StartProgram start) : What(start) {}
  Step(EndSuite end) : What(end) {}
  bool operator==(const Step&) const = default;

  std::variant<Function, StartProgram, EndSuite> What;
};

template <class State>
struct Fault {
  ErrorNumber Number;
  Step<State> FailedStep;  // The handler returns this to try again.
  std::string File;        // The file that the failure names, if any.

  // Whether another program had been asked for.
  bool ChainPending() const { return std::holds_alternative<StartProgram>(FailedStep.What); }
  bool IsMissingProgram() const { return ChainPending() && Number == kErrFileNotFound; }
};

template <class State>
struct Flow {
  Step<State> First;

  // A failure inside the handler comes to the handler in turn, with the same failed step.
  Step<State> (*OnError)(State&, const Fault<State>&);

  // A program that cannot be started gets the MissingProgramBox, whose Start Over leads to this step. Without one, that
  // failure comes to the handler like any other.
  std::optional<Step<State>> AfterMissingProgram;
};

// Stores the code and switches; raises kErrFileNotFound when the program is missing. Steps return a StartProgram
// instead of calling this.
void HandOver(Program& program, const StartProgram& start);

// Runs steps until one has handed over or ended the suite.
template <class State>
void RunFlow(Program& program, State& state, const Flow<State>& flow) {
  Step<State> step = flow.First;
  std::optional<Failure> failure;
  for (;;) {
    try {
      if (failure) {
        Failure raised = *std::exchange(failure, std::nullopt);
        const Fault<State> fault{raised.Number, step, std::move(raised.File)};
        if (!fault.IsMissingProgram() || !flow.AfterMissingProgram) {
          step = flow.OnError(state, fault);
        } else if (MissingProgramBox(program.Reporter) == RetryChoice::StartOver) {
          step = *flow.AfterMissingProgram;
        }
      } else if (const auto* function = std::get_if<typename Step<State>::Function>(&step.What)) {
        step = (*function)(state);
      } else {
        if (const auto* start = std::get_if<StartProgram>(&step.What)) HandOver(program, *start);
        return;
      }
    } catch (const Failure& raised) {
      failure = raised;
    } catch (const std::bad_alloc&) {
      failure = Failure(kErrOutOfMemory);
    }
  }
}

}  // namespace lapwell
