#include "series/cloner.h"

#include <string>
#include <vector>

#include "event/bib_index.h"
#include "event/data_files.h"
#include "event/drafts.h"
#include "event/event_file.h"
#include "event/event_hold.h"
#include "event/open_event.h"
#include "event/replacement.h"
#include "forms/owed_marks.h"
#include "forms/replacement_boxes.h"
#include "forms/status.h"
#include "handover/flow.h"
#include "series/event_copy.h"
#include "series/stage_dialogs.h"
#include "toolkit/screen/display.h"
#include "toolkit/storage/files.h"

namespace lapwell::series {
namespace {

constexpr StartProgram kStartOver{ProgramName::EvMerge, ProgCode::BackFromSeries};

struct NewEvent {
  ListedEvent Listed;
  int Number = 0;         // In the series, so from 2.
  bool Replaces = false;  // Something of an event of that name was there.
  bool Placing = false;   // Once its old files are being deleted, only its draft can make it whole again.
  bool Placed = false;
  PendingFile Mark;  // Of a replacement under way: its description, which tells any later save to finish the erase.

  std::string Draft() const { return DraftName(Listed.Path); }
};

// Each step may be taken again from its start.
struct Cloning {
  lapwell::Program& Program;
  CopyList List;
  Event Source;
  std::vector<NewEvent> Events;
  std::vector<EventHold> Holds;  // The first event to read, and the others to make.

  const std::string& SourcePath() const { return List.front().Path; }
};

Step<Cloning> Finish(Cloning& cloning) {
  cloning.Program.Shared.FileName = cloning.List.back().Path;
  Check(FileKillIfThere(cloning.Program.Disks, kCopyListFile));
  return StartProgram{ProgramName::Lapwell, ProgCode::BackFromSeries};
}

EventSettings SettingsOf(const Cloning& cloning, const NewEvent& event) {
  EventSettings settings = cloning.Source.Settings;
  settings.EventName = event.Listed.EventName;
  settings.EventDate = event.Listed.EventDate;
  return settings;
}

void MarkPlaced(const Disks& disks, NewEvent& event) {
  event.Placed = true;
  event.Mark = {};
  ForgetCutReplacement(disks, event.Listed.Path);
}

// One event at a time, so that a stop leaves at most one of them between its old files and its new ones. An old event
// is replaced as setup replaces one: its new description is marked on the disk before the first of its files goes.
Step<Cloning> PlaceEvents(Cloning& cloning) {
  const Disks& disks = cloning.Program.Disks;
  for (NewEvent& event : cloning.Events) {
    if (event.Placed) continue;
    if (event.Replaces && !event.Mark.Held) {
      event.Mark = WritePendingEventFile(disks, event.Listed.Path, SettingsOf(cloning, event));
    }
    event.Placing = true;
    PutDraftInPlace(disks, event.Listed.Path);
    MarkPlaced(disks, event);
  }
  return Finish;
}

Step<Cloning> CopyEntryFiles(Cloning& cloning) {
  Program& program = cloning.Program;
  for (const NewEvent& event : std::span(cloning.Events).subspan(1)) {
    ShowNotice(program.Console, " FINAL COPY #" + std::to_string(event.Number), Position{2, 1});
    Check(FileCopy(program.Disks, cloning.Events.front().Draft(), event.Draft()));
  }
  return PlaceEvents;
}

// The source's index fits every new event, because each has the same entrants in the same records.
Step<Cloning> CopyIndexes(Cloning& cloning) {
  Program& program = cloning.Program;
  for (const NewEvent& event : cloning.Events) {
    ShowNotice(program.Console, " DUPLICATING #" + std::to_string(event.Number), Position{2, 1});
    Check(FileCopy(program.Disks, BibIndexName(cloning.SourcePath(), 1), BibIndexName(event.Draft(), 1)));
  }
  ClearStatusLine(program.Console);
  return CopyEntryFiles;
}

Step<Cloning> MakeFirstEntryFile(Cloning& cloning) {
  Console& console = cloning.Program.Console;
  ClearScreen(console);
  ShowNotice(console, "    CREATING FILES    ", 9);
  CopyEntries(cloning.Program.Disks, cloning.SourcePath(), cloning.Events.front().Draft(), cloning.Source.Layout,
              StartProgress(console, "FILING: "));
  ClearStatusLine(console);
  return CopyIndexes;
}

Step<Cloning> WriteDescriptions(Cloning& cloning) {
  for (const NewEvent& event : cloning.Events) {
    WriteEventFile(cloning.Program.Disks, event.Draft(), SettingsOf(cloning, event));
  }
  return MakeFirstEntryFile;
}

Step<Cloning> ReadOrder(Cloning& cloning) {
  Program& program = cloning.Program;
  ReadCopyListFile(program.Disks, cloning.List);
  if (NamesOneEventTwice(program.Disks, cloning.List)) {
    SameEventTwiceBox(program.Reporter);
    return kStartOver;
  }
  cloning.Holds.resize(cloning.List.size());
  cloning.Source = OpenEvent(cloning.Holds[0], program.Disks, cloning.List.front().Path, EventUse::Read);
  for (std::size_t i = 1; i < cloning.List.size(); ++i) {
    // An event that is there is made anew under its own spelling, so that none of its files is left beside the new.
    std::string& path = cloning.List[i].Path;
    path = EventSpelling(program.Disks, path);
    HoldEvent(cloning.Holds[i], program.Disks, path, EventUse::Change);
  }
  program.Shared.FileName = cloning.SourcePath();

  cloning.Events.clear();
  for (int i = 1; i < std::ssize(cloning.List); ++i) {
    cloning.Events.push_back({cloning.List[i], i + 1, EventExists(program.Disks, cloning.List[i].Path)});
  }
  return WriteDescriptions;
}

// Giving up leaves the list, from which EvMerge fills its dialog again.
Step<Cloning> HandleError(Cloning& cloning, const Fault<Cloning>& fault) {
  const bool cutOff = fault.Number == kErrFileCorrupt && fault.FailedStep == ReadOrder;
  const RetryChoice choice = ShowFailure(cloning.Program, cutOff ? kErrEventFileCorrupt : fault.Number, fault.File);
  if (choice == RetryChoice::TryAgain) return fault.FailedStep;
  const Disks& disks = cloning.Program.Disks;
  bool partlyErased = false;
  for (NewEvent& event : cloning.Events) {
    EventHold& hold = cloning.Holds[event.Number - 1];
    if (!event.Placing) {
      DiscardDraft(disks, event.Listed.Path);
      if (!event.Replaces) ForgetEvent(hold, disks);
    } else if (!event.Placed) {
      // The old files may be partly gone, and the draft can still make the event whole.
      try {
        PutDraftInPlace(disks, event.Listed.Path);
        MarkPlaced(disks, event);
      } catch (const Failure&) {
        // An event that was new may go altogether. What is left of an old one waits, with the mark, for the next save
        // of a new event under its name, in setup or here, to finish the erase.
        if (event.Replaces) {
          partlyErased = GiveUpReplacement(disks, event.Listed.Path, event.Mark) == GivenUp::PartlyErased;
          DiscardDraft(disks, event.Listed.Path);
        } else {
          DiscardEvent(disks, event.Listed.Path);
          ForgetEvent(hold, disks);
        }
      }
    }
  }
  if (partlyErased) OldEventPartlyErasedMessage(cloning.Program.Reporter);
  return kStartOver;
}

}  // namespace

void RunCloner(Program& program) {
  Cloning cloning{program};
  RunFlow(program, cloning, {.First = ReadOrder, .OnError = HandleError});
}

}  // namespace lapwell::series
