#include "forms/owed_marks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "event/index_owed.h"
#include "event/mark_failures.h"
#include "event/merge_owed.h"
#include "event/times_owed.h"
#include "forms/file_names.h"
#include "toolkit/storage/name_marks.h"
#include "toolkit/storage/paths.h"
#include "toolkit/widgets/dialog.h"

namespace lapwell {
namespace {

// What the box says of a kind of mark.
struct MarkWords {
  std::string_view End;        // How the mark's name ends.
  std::string_view What;       // What it notes: a sentence.
  std::string_view WithoutIt;  // What going on without it means, to end the sentence "Set aside, it is kept, but".
};

// What a line of these boxes holds after its two leading blanks.
constexpr std::size_t kLineRoom = 36;

// A row for each kind of mark that the opening of an event pays (src/event/open_event.cpp).
constexpr MarkWords kMarkWords[] = {
    {kIndexOwedEnd, "It notes that the index of bibs is to be made anew from the entrants.",
     "the index of bibs may not lead to every entrant until it is made anew."},
    {kTimesOwedEnd, "It notes times saved on cards that the time files still lack.",
     "times saved on cards before may not have reached the time files."},
    {kMergeOwedEnd, "It notes time files whose times the entrants still lack.",
     "times typed before may not have reached their entrants."},
};

// For a kind of mark that has no row of its own.
constexpr MarkWords kAnyMark{"", "It notes what the files of the event still owe each other.",
                             "what it notes may not have reached them."};

const MarkWords& WordsFor(std::string_view mark) {
  const auto found =
      std::ranges::find_if(kMarkWords, [&](const MarkWords& words) { return mark.ends_with(words.End); });
  return found == std::end(kMarkWords) ? kAnyMark : *found;
}

// The text in lines of at most kLineRoom, each after two blanks, broken between words.
std::vector<std::string> Wrapped(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > kLineRoom) lines.push_back("  " + std::exchange(line, ""));
    line += (line.empty() ? "" : " ") + std::string(word);
    at = end + 1;
  }
  if (!line.empty()) lines.push_back("  " + line);
  return lines;
}

std::string NameOnItsLine(const Disks& disks, std::string_view file) {
  return "  " + FittedName(LastName(SpeltAsOnDisk(disks, file)), kLineRoom);
}

// True for Set Aside. Esc goes back.
bool SetAsideChosen(const Reporter& reporter, const std::vector<std::string>& lines) {
  constexpr DialogResult kGoBack{3};
  constexpr DialogResult kSetAside{4};
  const Rect usual = reporter.Variant.RetryInterior;
  const int top = usual.Bottom - static_cast<int>(lines.size()) - 3;
  Dialog dialog{.Box = {{top, usual.Left, usual.Bottom, usual.Right}, FrameStyle::Single, Window2(reporter.Console)},
                .Buttons = {{"Go Back", {usual.Bottom, 26}, kGoBack}, {"Set Aside", {usual.Bottom, 41}, kSetAside}},
                .Captions = Stacked({top + 1, 22}, lines),
                .IgnoresMouse = true};
  return DIALBOX(reporter.Console, dialog) == kSetAside;
}

RetryChoice UnreadableMarkBox(const Program& program, std::string_view mark) {
  const MarkWords& words = WordsFor(mark);
  std::vector<std::string> lines{NameOnItsLine(program.Disks, mark)};
  for (std::string& line : Wrapped("cannot be read. " + std::string(words.What) + " Set aside, it is kept, but " +
                                   std::string(words.WithoutIt))) {
    lines.push_back(std::move(line));
  }
  if (!SetAsideChosen(program.Reporter, lines)) return RetryChoice::StartOver;
  Check(SetFileAside(program.Disks, mark).Code);
  return RetryChoice::TryAgain;
}

RetryChoice TimesWaitBox(const Program& program, std::string_view file) {
  const MessageLines lines{"  Times saved before wait for a file",
                           "  that takes no changes now:", NameOnItsLine(program.Disks, file),
                           "  The event opens once it takes them."};
  if (program.Reporter.Variant.OffersRetry) return RetryBox(program.Reporter, lines);
  ErrorBox(program.Reporter, lines);
  return RetryChoice::Continue;
}

}  // namespace

RetryChoice ShowFailure(const Program& program, ErrorNumber number, std::string_view file) {
  if (number != kErrMarkUnreadable && number != kErrTimesWait) return ShowError(program.Reporter, number);
  Bell(program.Reporter.Console);
  return number == kErrMarkUnreadable ? UnreadableMarkBox(program, file) : TimesWaitBox(program, file);
}

}  // namespace lapwell
