// What the operator is asked and told before a series is scored or its events are made.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "handover/program.h"
#include "placing/options.h"
#include "series/handover_files.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell::series {

// In the order of the menu.
enum class Mode { Scoring, Creation, Leave };

DialogResult StageMenu(Console& console, Mode& mode);

// The stage file dialog's items, in scoring mode.
inline constexpr int kNameField = 1;
inline constexpr int kFirstFileField = 3;

// Gives Ok, kViewDirectory or Cancel, which changes nothing. Ok is refused, with its box, while a file's name is too
// long for the files beside it. On Ok each file that is named has DirName in front; for a visit to the directory they
// stay bare names, to be found wherever the operator ends up. The dialog stays on the screen.
DialogResult StageFileDialog(Program& program, Mode mode, StageState& state);

// The files that are named, in order; blank fields are passed over.
std::vector<std::string> NamedEvents(const StageState& state);

// The options dialog's groups, in the order of Tab.
inline constexpr int kOutputGroup = 1;
inline constexpr int kCategoryDisplayGroup = 3;

DialogResult StageOptionsDialog(Console& console, int focus, placing::PlacingOptions& options);

// Asks for the name and date of an event that is to be made.
DialogResult EventNameDateDialog(Program& program, ListedEvent& event);

// The existing-file box, with the event named under it.
bool MayReplaceEvent(Program& program, std::string_view path);

// Why a later event of a series cannot be added.
enum class LaterEventProblem {
  NoDescription,
  DamagedDescription,
  NoEntryFile,
  NoEntrants,
  Damaged,
  NoTimes,
  NoIndex,
  BibsNotIndexed,
};

// These ring the bell.
void TooFewEventsBox(const Reporter& reporter);

// Each of these names the event by its number in the series, and the file concerned by `fileName`, whose last part it
// shows as it stands, cut at its start where it would run over the frame.
void LaterEventBox(const Reporter& reporter, int number, std::string_view fileName, LaterEventProblem problem);

// For an index that could not be opened.
RetryChoice IndexNotOpenedBox(const Reporter& reporter, int number, std::string_view fileName);

// A later event's file that is read whole before the event is added.
enum class LaterFile { Description, Entries };

// For a call on that file that failed with `error`: what the error says, and a RetryBox where the operator may put it
// right, otherwise a box with Continue, which gives StartOver.
RetryChoice LaterFileFailedBox(const Reporter& reporter, int number, std::string_view fileName, LaterFile file,
                               ErrorNumber error);

// Names also the bibs whose typed times have not reached their entrants. True when the operator scores the series
// without them.
bool ScoresWithoutTimes(const Reporter& reporter, int number, std::string_view fileName,
                        std::span<const std::string> bibs);
void SameEventTwiceBox(const Reporter& reporter);

// Clears the screen, and stays on it while Cloner starts.
void ProcessingFilesBox(Console& console);

}  // namespace lapwell::series
